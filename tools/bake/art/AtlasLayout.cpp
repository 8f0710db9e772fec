/*
 * Packs rectangles, tallest first, in rows called shelves, whose length ShelfLength sets once, and
 * opens another page when the next shelf no longer fits.
 */
#include "bake/art/AtlasLayout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Bake {

namespace {

/// With its margins, and a multiple of four so that smaller mipmap levels keep the sprites apart.
int Padded(int length) {
    // A length of 30 needs 38 with its margins and takes 40.
    return (length + 2 * AtlasLayout::Margin + 3) / 4 * 4;
}

/// The shelf length that makes the page roughly square.
int ShelfLength(const std::vector<AtlasLayout::Size>& sizes) {
    double area = 0;
    int widest = 0;
    for (const auto& size : sizes) {
        area += Padded(size.width) * Padded(size.height);
        widest = std::max(widest, Padded(size.width));
    }
    // Four sprites of 56 by 56 take 64 by 64 each: the root of the area is 128, the length 147, so
    // two share a shelf.
    return std::min(std::max(int(std::sqrt(area) * 1.15), widest), AtlasLayout::PageSide);
}

}  // namespace

AtlasLayout::AtlasLayout(const std::vector<Size>& sizes) : places(sizes.size()) {
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a].height > sizes[b].height; });

    const int shelfLength = ShelfLength(sizes);
    int x = 0, y = 0;
    for (const size_t i : order) {
        const int width = Padded(sizes[i].width), height = Padded(sizes[i].height);
        if (!pages.empty() && x + width > shelfLength) {
            x = 0;
            // The first rectangle of a shelf is its tallest, so the page's height so far is where
            // the next shelf starts.
            y = pages.back().height;
        }
        if (pages.empty() || y + height > PageSide) {
            pages.emplace_back();
            x = y = 0;
        }
        places[i] = {int(pages.size()) - 1, x + Margin, y + Margin};
        x += width;
        pages.back() = {std::max(pages.back().width, x), std::max(pages.back().height, y + height)};
    }
}

}  // namespace Bake
