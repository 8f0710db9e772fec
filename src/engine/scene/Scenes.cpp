/*
 * Makes nodes from baked data and switches scenes through a queue of requests. `Advance` works on
 * the front request only: it reads the content, and activates it in the same call for `Load` or a
 * later one for `LoadAsync`. A held request therefore also holds up those behind it.
 */
#include "engine/scene/Scenes.h"

#include "engine/assets/AssetSource.h"
#include "engine/scene/SceneBuilder.h"

namespace Engine {
namespace {

std::string ScenePath(const std::string& name) {
    return "scenes/" + name;
}

}  // namespace

std::shared_ptr<Template> Template::Load(AssetSource& source, const std::string& path) {
    const auto text = source.ReadText(path + ".nodes");
    return text ? std::make_shared<Template>(Value::FromJson(*text)) : nullptr;
}

Node& Template::Instantiate(Node* parent) const {
    SceneBuilder builder(_nodes, parent, {});
    return builder.Wake();
}

void Template::Check(std::function<bool(std::string_view)> knowsText) const {
    // The builder is never woken, so its destructor discards the nodes on return.
    const SceneBuilder builder(_nodes, nullptr, std::move(knowsText));
}

std::shared_ptr<Template> Scenes::Nodes(const std::string& name) {
    return Resources().Load<Template>(ScenePath(name));
}

void Scenes::Load(const std::string& name, LoadMode mode) {
    // With progress already at 0.9, the first `Advance` does not stop after reading.
    if (const auto request = LoadAsync(name, mode)) request->progress = 0.9f;
}

std::shared_ptr<SceneRequest> Scenes::LoadAsync(const std::string& name, LoadMode mode) {
    if (!Resources().Has(ScenePath(name) + ".nodes")) {
        Console::Error("There is no scene named '" + name + "'");
        return nullptr;
    }
    return _requests.emplace_back(std::make_shared<SceneRequest>(SceneRequest{name, mode}));
}

void Scenes::Advance() {
    if (_requests.empty()) return;
    const std::shared_ptr<SceneRequest> request = _requests.front();
    if (!request->content) {
        request->content = Nodes(request->name);
        if (request->content) Read.Raise(request->name, *request->content);
    }
    // A progress of 0 becomes 0.9 and the call ends here; the next call finds 0.9 and goes on if
    // activation is allowed.
    if (std::exchange(request->progress, 0.9f) < 0.9f || !request->mayActivate) return;
    // Removed before activation, so a scene that fails is not tried again. The local pointer keeps
    // the request alive.
    _requests.pop_front();
    if (request->content) Console::Guard([&] { Activate(*request); });
    request->content.reset();
    request->progress = 1;
    request->isDone = true;
}

void Scenes::Activate(SceneRequest& request) {
    const bool replaces = request.mode == LoadMode::Single || _loaded.empty();
    if (request.mode == LoadMode::Single) {
        DestroyNodes();
        for (const std::string& name : std::exchange(_loaded, {})) Unloaded.Raise(name);
    }
    // The names are set before the nodes are made, so creation steps already see the new active
    // scene.
    _loaded.push_back(request.name);
    if (replaces) _active = request.name;
    request.content->Instantiate();
    if (replaces) ActiveChanged.Raise(request.name);
    Loaded.Raise(request.name);
}

void Scenes::DestroyNodes() {
    const auto& children = World::Root().Children();
    // Works on a copy, since destroying nodes can change the list of children.
    for (const Ref<Node>& node : std::vector<Ref<Node>>(children.begin(), children.end()))
        if (node && !node->_persistent) node->Destroy();
}

}  // namespace Engine
