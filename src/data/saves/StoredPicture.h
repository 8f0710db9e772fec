#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "data/Enumerations.h"
#include "engine/Math.h"

namespace Engine {
struct Sprite;
struct ReadContext;
class Value;
}  // namespace Engine

namespace Lumo {

/// A picture file that is not read until somebody asks for it, so that start-up reads none. Copies share the picture.
class StoredPicture {
public:
    /// No picture.
    StoredPicture() = default;
    /// With `requiredSize`, in pixels, a picture of any other size counts as none.
    explicit StoredPicture(std::filesystem::path file, std::optional<glm::ivec2> requiredSize = {});
    explicit StoredPicture(std::shared_ptr<Engine::Sprite> sprite);

    /// Null when the file is missing or damaged.
    std::shared_ptr<Engine::Sprite> Get() const;

    /// In a save file it keeps its record's place as an empty object: the pixels have their own file, so what stands
    /// there is never read.
    void Read(const Engine::Value&, const Engine::ReadContext&) {}
    Engine::Value Write() const;

private:
    struct State;
    std::shared_ptr<State> _state;
};

/// Where the pictures that belong to the save records lie, and how the records read and delete their thumbnails. All
/// are PNG files in the data folder; the capture service writes them.
struct PictureFiles {
    /// The folder of the thumbnails and custom backgrounds.
    static std::filesystem::path Folder();
    static std::filesystem::path Character(Gender gender, int slot);
    static std::filesystem::path Decoration(int index);
    static std::filesystem::path CustomBG(int index);
    static std::filesystem::path Profile();

    /// A saved character's or a studio setup's thumbnail; none when its file is missing or damaged.
    static StoredPicture GetCharacterImage(Gender gender, int slot) { return StoredPicture(Character(gender, slot)); }
    static StoredPicture GetScreenShotImage(int index) { return StoredPicture(Decoration(index)); }
    /// Nothing when there is no such file.
    static void RemoveCharacterImage(Gender gender, int slot);
    static void RemoveScreenShotImage(int index);
};

}  // namespace Lumo
