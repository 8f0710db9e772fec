#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bake/wardrobe/Recipe.h"
#include "bake/wardrobe/kit/Shapes.h"

namespace Bake::Wardrobe {

/// A node of the rig: a bone, a dummy point or a collider. None is turned at rest.
struct Joint {
    std::string name;
    std::string parent;
    /// Where it rests, in the doll's space.
    Vec3 at{};
    /// Above 0 for a collider.
    float radius = 0;
    /// The other end of a capsule collider, in the doll's space, and its radius there.
    std::optional<Vec3> to{};
    float endRadius = 0;
};

/// One gender's skeleton and measures, from which every item of that gender is built.
class Doll {
public:
    /// Reads `body.yaml` in the gender's folder.
    explicit Doll(const std::filesystem::path& folder);

    bool IsFemale() const { return _female; }
    /// "f" or "m", which starts the names of this doll's files.
    std::string Letter() const { return _female ? "f" : "m"; }
    /// The whole description, for the body's cross-sections.
    const Recipe& Description() const { return _description; }

    /// Parents come before their children.
    const std::vector<Joint>& Joints() const { return _joints; }
    const Joint* Find(const std::string& name) const;
    /// Where a joint rests; throws for one that the rig lacks.
    Vec3 At(const std::string& name) const;

    /// The seam at which the face's neck meets the top: sixteen vertices, the first at the back.
    Ring NeckRing() const;

private:
    Recipe _description;
    bool _female;
    std::vector<Joint> _joints;
};

}  // namespace Bake::Wardrobe
