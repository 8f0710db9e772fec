#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/motions/Poser.h"
#include "bake/wardrobe/Gltf.h"

namespace Bake::Motions {

/// All the motions of one doll: the one source of its clips, their paths and their rows in the table AvatarAnimation.
class Repertoire {
public:
    /// Reads the doll's file in `folder`, and "shared.yaml" beside it.
    Repertoire(const Wardrobe::Doll& doll, const std::filesystem::path& folder);

    const std::vector<Motion>& Motions() const { return _motions; }
    /// Solves the motion at even steps from its start to its end.
    Wardrobe::Clip Bake(const Motion& motion) const;
    /// The rows of the studio's motions, as CSV with its two heading lines.
    std::string Table() const;

    static std::string ClipPath(const Motion& motion);
    static std::string ThumbnailPath(const Motion& motion);

private:
    bool _female;
    RestPositions _rest;
    std::vector<Motion> _motions;
};

}  // namespace Bake::Motions
