/*
 * Builds sprites over shared textures: `FromTexture` shows the whole picture, and `Load` starts
 * from that and narrows it by an optional JSON description.
 */
#include "engine/render/Sprite.h"

#include "engine/assets/AssetSource.h"
#include "engine/reflect/Coding.h"
#include "engine/render/Texture.h"

namespace Engine {

std::shared_ptr<Sprite> Sprite::Load(AssetSource& source, const std::string& path) {
    const Value file = Value::FromJson(source.ReadText(path + ".sprite").value_or("{}"));
    auto sprite = FromTexture(source.Load<Texture>(file["texture"].IsNull() ? path : file["texture"].AsText()));
    if (!sprite) return nullptr;

    const Vec2 whole = sprite->size;
    Rect pixels{0, 0, whole.x, whole.y};
    float scale = 1;
    if (const Value* rect = file.Find("rect")) Read(pixels, *rect);
    if (const Value* given = file.Find("scale")) Read(scale, *given);
    if (const Value* slice = file.Find("slice")) Read(sprite->slice, *slice);
    // Asked this way round so that a NaN is refused too; `scale` divides below.
    if (!(scale > 0 && pixels.width > 0 && pixels.height > 0)) return nullptr;

    sprite->name = path.substr(path.rfind('/') + 1);
    sprite->size = pixels.Size() / scale;
    // Rows count from the top, so the lower edge has the larger y: in a 100 x 100 texture, a 50 x
    // 30 rect at (0, 20) runs from (0, 0.5) to (0.5, 0.2).
    sprite->uvLowerLeft = Vec2(pixels.x, pixels.Max().y) / whole;
    sprite->uvUpperRight = Vec2(pixels.Max().x, pixels.y) / whole;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture) {
    if (!texture) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->size = {texture->Width(), texture->Height()};
    sprite->texture = std::move(texture);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromBitmap(Bitmap bitmap) {
    return FromTexture(Texture::FromBitmap(std::move(bitmap)));
}

}  // namespace Engine
