#pragma once

#include <string>
#include <vector>

#include "bake/wardrobe/Item.h"

namespace Bake::Wardrobe {

/// An item's panels, packed into one texture.
class Atlas {
public:
    explicit Atlas(std::vector<Panel> panels);

    bool Blinks() const;
    /// Where a vertex's place on its panel lies in the texture.
    Vec2 Place(const Vertex& vertex) const;
    /// The texture as a PNG file; `closed` picks the drawings for a blink.
    std::string Draw(bool closed) const;

private:
    void Pack();
    glm::ivec2 SizeOf(size_t panel) const;

    /// Below 1 when the panels would be too much at their own size.
    float _scale = 1;
    std::vector<Panel> _panels;
    std::vector<glm::ivec2> _corners;
    glm::ivec2 _size{0};
};

}  // namespace Bake::Wardrobe
