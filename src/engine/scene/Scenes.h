#pragma once

#include <deque>

#include "engine/reflect/Enum.h"
#include "engine/scene/Event.h"
#include "engine/scene/World.h"

namespace Engine {

class AssetSource;

/// A baked tree of nodes, from which copies are made: a template ("templates/...") or a scene ("scenes/...").
class Template {
public:
    /// `nodes` is a list from `SceneCompiler`.
    explicit Template(Value nodes) : _nodes(std::move(nodes)) {}
    /// Reads `path` + ".nodes", which holds that list as JSON.
    static std::shared_ptr<Template> Load(AssetSource& source, const std::string& path);

    /// Builds every node, sets their references, then runs the creation steps. Returns the first root.
    Node& Instantiate(Node* parent = nullptr) const;
    /// Builds and discards it without running a step. Throws `DataError` for whatever it names that does not exist.
    void Check(std::function<bool(std::string_view)> knowsText) const;
    /// The baked list of nodes, as `SceneCompiler` made it.
    const Value& Nodes() const { return _nodes; }

private:
    Value _nodes;
};

enum class LoadMode { Single, Additive };
DESCRIBE_ENUM(LoadMode, Single, Additive)

/// A scene on its way in.
struct SceneRequest {
    std::string name;
    LoadMode mode = LoadMode::Single;
    /// While false, the load waits at a progress of 0.9.
    bool mayActivate = true;
    float progress = 0;
    bool isDone = false;
    std::shared_ptr<Template> content;
};

/// Loads scenes by name: `World::Use<Scenes>()`. The switch itself happens between two frames, in this order: the old
/// nodes are destroyed, `Unloaded`, the new nodes are created, `ActiveChanged`, `Loaded`. `Read` comes earlier, in
/// the frame that reads the scene, while a held load waits.
class Scenes : public System {
public:
    /// Switches before the next frame. An unknown name is written to the console.
    void Load(const std::string& name, LoadMode mode = LoadMode::Single);
    /// Reads the scene in the next frame and switches in a later one. Null for an unknown name.
    std::shared_ptr<SceneRequest> LoadAsync(const std::string& name, LoadMode mode = LoadMode::Single);

    const std::string& ActiveName() const { return _active; }
    /// A scene's baked nodes, read without loading it; null for an unknown name.
    static std::shared_ptr<Template> Nodes(const std::string& name);

    Event<const std::string&> Loaded;
    Event<const std::string&> Unloaded;
    Event<const std::string&> ActiveChanged;
    /// A scene's nodes have been read, and are yet to be made.
    Event<const std::string&, const Template&> Read;

private:
    friend class World;
    void Advance();
    static void DestroyNodes();
    void Activate(SceneRequest& request);

    std::deque<std::shared_ptr<SceneRequest>> _requests;
    std::vector<std::string> _loaded;
    std::string _active;
};

}  // namespace Engine
