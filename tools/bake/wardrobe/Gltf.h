#pragma once

#include <string>
#include <vector>

#include "bake/wardrobe/Item.h"

/// Writes binary glTF files.
namespace Bake::Wardrobe {

/// A motion, sampled at even steps.
struct Clip {
    /// Local values of one bone, one for each sample; either list may be empty.
    struct Track {
        std::string bone;
        std::vector<Quat> rotations{};
        std::vector<Vec3> translations{};
    };

    std::string name;
    bool loop = false;
    float samplesPerSecond = 30;
    std::vector<Track> tracks{};
};

/// The skeleton with its dummy points and colliders, and any clips.
std::string RigGlb(const Doll& doll, const std::vector<Clip>& clips = {});

/// The item with its texture and a copy of the bones it needs.
std::string ItemGlb(const Item& item);
/// Equal for two items only if their files would be, and far quicker to make, since nothing is drawn.
std::string Fingerprint(const Item& item);

}  // namespace Bake::Wardrobe
