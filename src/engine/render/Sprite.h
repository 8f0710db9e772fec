#pragma once

#include <memory>
#include <string>

#include "engine/Math.h"

namespace Engine {

class AssetSource;
class Bitmap;
class Texture;

/// A rectangle of a texture with a natural size; many share one atlas.
struct Sprite {
    /// The file `<path>.sprite`, or else the whole of `<path>.png`; null when neither can be read.
    static std::shared_ptr<Sprite> Load(AssetSource& source, const std::string& path);
    /// The whole picture at one pixel a unit; null for no texture.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture);
    static std::shared_ptr<Sprite> FromBitmap(Bitmap bitmap);

    /// The texture coordinate of a point given from (0, 0) at the sprite's lower left to (1, 1) at its upper right.
    Vec2 UvAt(Vec2 fraction) const { return uvLowerLeft + (uvUpperRight - uvLowerLeft) * fraction; }
    bool IsSliced() const { return slice != Vec4(0); }

    /// The last part of the asset's path.
    std::string name;
    std::shared_ptr<Texture> texture;
    /// In canvas units.
    Vec2 size;
    /// The edges that keep their size when stretched: left, bottom, right, top, in canvas units.
    Vec4 slice;
    Vec2 uvLowerLeft{0, 1}, uvUpperRight{1, 0};
};

}  // namespace Engine
