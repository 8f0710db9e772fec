/*
 * Walks a scene's node data, gathers the names of its sprites and models, loads them and queues
 * their textures. Names go into sets first, so one used by several nodes is loaded and queued once
 * per call. The loaded assets stay in one shared store, to which further calls add and which LetGo
 * empties.
 */
#include "core/scene/ScenePictures.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "core/scene/IPopUp.h"
#include "engine/assets/AssetSource.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/render/PictureLoader.h"
#include "engine/render/model/Model.h"

namespace Lumo {
namespace {

/// Whether scene data's key names a pop-up's class.
bool IsPopUpClass(const std::string& key) {
    // Telling a pop-up takes an instance for the cast, so the answer is kept and a key is looked
    // up and created at most once. A type that is not found gives a null object, which is
    // remembered as false.
    static std::map<std::string, bool> known;
    if (key.empty() || !std::isupper(static_cast<unsigned char>(key[0]))) return false;
    if (const auto found = known.find(key); found != known.end()) return found->second;
    const TypeInfo* type = TypeInfo::Find(key);
    const std::unique_ptr<Object> object(type && type->create ? type->create() : nullptr);
    return known[key] = dynamic_cast<IPopUpBase*>(object.get()) != nullptr;
}

struct Held {
    std::vector<std::shared_ptr<Sprite>> sprites;
    std::vector<std::shared_ptr<Model>> models;
};

Held& TheHeld() {
    static Held held;
    return held;
}

void Queue(const std::shared_ptr<Texture>& texture, bool reduced, bool first) {
    if (first) {
        PictureLoader::AddNext(texture, reduced);
    } else {
        PictureLoader::Add(texture, reduced);
    }
}

}  // namespace

void ScenePictures::SendAhead(const Template& scene, bool first, std::span<const std::string_view> passOver) {
    std::set<std::string> sprites, models;
    const auto collect = [&](const Value& value, auto& self) -> void {
        if (value.IsText() && (value.Key() == "sprite" || value.Key() == "texture")) sprites.insert(value.AsText());
        if (value.IsText() && value.Key() == "model") models.insert(value.AsText());
        for (const Value& item : value.Items()) self(item, self);
    };
    const auto visit = [&](const Value& node, auto& self) -> void {
        if (const Value* name = node.Find("name");
            name && name->IsText() && std::ranges::count(passOver, name->AsText()))
            return;
        // Looks at all keys before anything is collected, because the pop-up's class may stand
        // after a key that names a picture. Leaving here also skips the node's children.
        for (const Value& item : node.Items())
            if (IsPopUpClass(item.Key())) return;
        for (const Value& item : node.Items()) {
            if (item.Key() != "children") {
                // Searches this value to any depth for picture names, while children go back
                // through visit, so that the rules for skipping a node apply to each of them.
                collect(item, collect);
                continue;
            }
            for (const Value& child : item.Items()) self(child, self);
        }
    };
    for (const Value& root : scene.Nodes().Items()) visit(root, visit);
    Held& held = TheHeld();
    for (const std::string& name : sprites) {
        std::shared_ptr<Sprite> sprite = Resources().Load<Sprite>(name);
        if (!sprite || !sprite->texture) continue;
        Queue(sprite->texture, false, first);
        held.sprites.push_back(std::move(sprite));
    }
    // A model's meshes are drawn in perspective, with their smaller levels.
    for (const std::string& name : models) {
        std::shared_ptr<Model> model = Resources().Load<Model>(name);
        if (!model) continue;
        for (const std::shared_ptr<Texture>& picture : model->Pictures()) Queue(picture, true, first);
        held.models.push_back(std::move(model));
    }
}

void ScenePictures::LetGo() {
    TheHeld() = {};
}

}  // namespace Lumo
