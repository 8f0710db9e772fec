/*
 * Builds the paths of the picture files and loads a picture the first time it is wanted. A
 * StoredPicture holds a shared state with either a file still to be read or a finished sprite. Get
 * turns the first into the second once, and the copies that share the state see the result.
 */
#include "data/saves/StoredPicture.h"

#include <fmt/format.h>

#include "data/saves/OffLineDataUtility.h"
#include "engine/reflect/Value.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "platform/Files.h"

namespace Lumo {
namespace {

std::shared_ptr<Engine::Sprite> ReadSprite(const std::filesystem::path& file,
                                           const std::optional<glm::ivec2>& requiredSize) {
    const std::optional<Platform::Bytes> bytes = Platform::Files::Read(file);
    if (!bytes) return nullptr;
    // Compared before decoding, so a picture of the wrong size is dropped without the cost of
    // Decode.
    if (requiredSize && Engine::Bitmap::Measure(Platform::AsText(*bytes)) != requiredSize) return nullptr;
    std::optional<Engine::Bitmap> bitmap = Engine::Bitmap::Decode(Platform::AsText(*bytes));
    return bitmap ? Engine::Sprite::FromBitmap(std::move(*bitmap)) : nullptr;
}

}  // namespace

std::filesystem::path PictureFiles::Folder() {
    return OffLineDataUtility::FullPath("/LocalScreenShot");
}

std::filesystem::path PictureFiles::Character(Gender gender, int slot) {
    // The gender is part of the name because both genders may use the same slot number.
    return Folder() / fmt::format("Character_{}{}.png", Engine::EnumName(gender), slot);
}

std::filesystem::path PictureFiles::Decoration(int index) {
    // The spelling is part of the names on disk; with another one, thumbnails already stored would
    // not be found.
    return Folder() / fmt::format("ScreendShot_{}.png", index);
}

std::filesystem::path PictureFiles::CustomBG(int index) {
    return Folder() / "CustomBG" / fmt::format("CustomBG_{}.png", index);
}

std::filesystem::path PictureFiles::Profile() {
    return OffLineDataUtility::FullPath("/Profile/Profile.png");
}

void PictureFiles::RemoveCharacterImage(Gender gender, int slot) {
    Platform::Files::Delete(Character(gender, slot));
}

void PictureFiles::RemoveScreenShotImage(int index) {
    Platform::Files::Delete(Decoration(index));
}

struct StoredPicture::State {
    /// Empty once it has been read.
    std::filesystem::path File;
    // Applies only to reading from File; a sprite handed over directly is not measured.
    std::optional<glm::ivec2> RequiredSize;
    std::shared_ptr<Engine::Sprite> Picture;
};

StoredPicture::StoredPicture(std::filesystem::path file, std::optional<glm::ivec2> requiredSize)
    : _state(std::make_shared<State>(State{std::move(file), std::move(requiredSize)})) {}

StoredPicture::StoredPicture(std::shared_ptr<Engine::Sprite> sprite)
    : _state(std::make_shared<State>(State{.Picture = std::move(sprite)})) {}

std::shared_ptr<Engine::Sprite> StoredPicture::Get() const {
    if (!_state) return nullptr;
    // The exchange empties File before the read, so a failed read is not repeated: Get keeps
    // giving null even if the file appears later. A new StoredPicture is needed to read it again.
    if (!_state->File.empty()) _state->Picture = ReadSprite(std::exchange(_state->File, {}), _state->RequiredSize);
    return _state->Picture;
}

Engine::Value StoredPicture::Write() const {
    return Engine::Value::Map();
}

}  // namespace Lumo
