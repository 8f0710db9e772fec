#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "bake/pictures/Picture.h"

namespace Bake {

class Job;

/// A vector drawing that can be rasterised at any size. One thread uses it at a time.
class Svg {
public:
    /// Throws when the text is no SVG document or does not give its size.
    explicit Svg(std::string_view text) : Svg(text, "") {}
    /// The drawing in a file. It may refer to files in its own folder and below, which become inputs of the job too.
    static Svg Load(Job& job, const std::string& path);

    double Width() const { return _width; }
    double Height() const { return _height; }
    /// An attribute of the root element; empty when it has none of that name.
    std::string Attribute(const std::string& name) const;

    /// At `scale` pixels to the unit.
    Picture Render(double scale) const;
    /// Stretched to that many pixels.
    Picture Render(int width, int height) const;

private:
    Svg(std::string_view text, const std::string& file);

    std::shared_ptr<void> _handle;
    std::string _rootTag;
    double _width = 0, _height = 0;
};

}  // namespace Bake
