#include "core/scene/ScenePictures.h"

#include <cctype>
#include <map>
#include <set>

#include "core/scene/IPopUp.h"
#include "engine/assets/AssetSource.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/render/PictureLoader.h"

namespace Lumo {
namespace {

/// Whether scene data's key names a pop-up's class.
bool IsPopUpClass(const std::string& key) {
    static std::map<std::string, bool> known;
    if (key.empty() || !std::isupper(static_cast<unsigned char>(key[0]))) return false;
    if (const auto found = known.find(key); found != known.end()) return found->second;
    const TypeInfo* type = TypeInfo::Find(key);
    const std::unique_ptr<Object> object(type && type->create ? type->create() : nullptr);
    return known[key] = dynamic_cast<IPopUpBase*>(object.get()) != nullptr;
}

std::vector<std::shared_ptr<Sprite>>& Held() {
    static std::vector<std::shared_ptr<Sprite>> held;
    return held;
}

}  // namespace

void ScenePictures::SendAhead(const Template& scene, bool first) {
    std::set<std::string> named;
    const auto collect = [&](const Value& value, auto& self) -> void {
        if (value.IsText() && (value.Key() == "sprite" || value.Key() == "texture")) named.insert(value.AsText());
        for (const Value& item : value.Items()) self(item, self);
    };
    const auto visit = [&](const Value& node, auto& self) -> void {
        for (const Value& item : node.Items())
            if (IsPopUpClass(item.Key())) return;
        for (const Value& item : node.Items()) {
            if (item.Key() != "children") {
                collect(item, collect);
                continue;
            }
            for (const Value& child : item.Items()) self(child, self);
        }
    };
    for (const Value& root : scene.Nodes().Items()) visit(root, visit);
    for (const std::string& name : named) {
        std::shared_ptr<Sprite> sprite = Resources().Load<Sprite>(name);
        if (!sprite || !sprite->texture) continue;
        if (first) {
            PictureLoader::AddNext(sprite->texture);
        } else {
            PictureLoader::Add(sprite->texture);
        }
        Held().push_back(std::move(sprite));
    }
}

void ScenePictures::LetGo() {
    Held().clear();
}

}  // namespace Lumo
