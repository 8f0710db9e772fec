#pragma once

#include <vector>

namespace Bake {

/// Places rectangles on as few pages as shelves allow, each with a free margin around it.
struct AtlasLayout {
    static constexpr int PageSide = 2048;
    static constexpr int Margin = 4;

    struct Size {
        int width = 0, height = 0;
    };
    struct Place {
        int page = 0, x = 0, y = 0;
    };

    explicit AtlasLayout(const std::vector<Size>& sizes);

    std::vector<Size> pages;
    /// The top left corner of each rectangle, in the order given.
    std::vector<Place> places;
};

}  // namespace Bake
