#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Census.h"
#include "engine/Math.h"
#include "engine/reflect/Object.h"

namespace Engine {

class Component;
class WidgetRect;

/// A scene object: a named place in the tree, with a transform and components. The tree owns it.
class Node final : public Object, public Counted<Node> {
public:
    /// An active, empty node under `parent`, or at the root of the active scene.
    static Node& Create(std::string name, Node* parent = nullptr);
    /// A copy of this subtree's described fields, under `parent` with the same local transform.
    /// References into the subtree lead into the copy.
    Node& Clone(Node* parent = nullptr);
    /// Takes effect at once; the memory stays until the end of the frame.
    void Destroy();
    /// Moves it to the root, where scene loads leave it alone.
    void KeepAcrossScenes();
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "/Hub/MainPage/Play".
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// An index from `Layers`; cameras draw by layer.
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    void SetLayerInTree(int layer);

    bool IsActiveSelf() const { return _activeSelf; }
    /// This node and every node above it are active.
    bool IsActive() const { return _active; }
    void SetActive(bool active);

    /// Null at the root.
    Node* Parent() const;
    /// With `keepWorld` it stays where it is in the world; without, its local values stay.
    void SetParent(Node* parent, bool keepWorld = false);
    /// In drawing order. Copy it before a loop that changes the tree.
    const std::vector<Node*>& Children() const { return _children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToFront() { SetSiblingIndex(static_cast<int>(_parent->_children.size())); }
    /// True for the node itself as well.
    bool IsWithin(const Node* ancestor) const;
    /// By a path of names from here ("Panel/Title", "../Bar") or from the root ("/Hub").
    Node* Find(std::string_view path);
    /// The nearest node of that name below this one.
    Node* FindBelow(std::string_view name) const;

    Vec3 LocalPosition() const { return _position; }
    Quat LocalRotation() const { return _rotation; }
    Vec3 LocalEuler() const { return ToEuler(_rotation); }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The product of the scales down to this node.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(const Quat& rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }

    const Mat4& WorldMatrix() const;
    /// Grows whenever the world matrix changes, so that what is derived from it can be kept.
    uint32_t MatrixVersion() const;
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// The anchored rectangle of a widget; null on other nodes.
    WidgetRect* GetRect() const { return _rect; }

    /// Adds a component; on an active node its creation and enable steps run before this returns.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(new T()));
    }
    const std::vector<Component*>& Components() const { return _components; }

    /// The first component that is a `T`, which may be an interface. Null when there is none.
    template <class T>
    T* Get() const {
        for (auto* component : Dependent<T>(_components))
            if (auto* found = dynamic_cast<T*>(component)) return found;
        return nullptr;
    }
    /// The same, on this node or the nearest one above.
    template <class T>
    T* GetAbove() const {
        if (T* found = Get<T>()) return found;
        return Parent() ? Parent()->GetAbove<T>() : nullptr;
    }
    /// Every `T` on this node and below it, in tree order. Children that are switched off are passed over unless asked.
    template <class T>
    std::vector<T*> GetAllBelow(bool inactiveToo = false) const {
        std::vector<T*> all;
        for (auto* component : Dependent<T>(ComponentsBelow(inactiveToo)))
            if (auto* found = dynamic_cast<T*>(component)) all.push_back(found);
        return all;
    }
    template <class T>
    T* GetBelow(bool inactiveToo = false) const {
        const std::vector<T*> all = GetAllBelow<T>(inactiveToo);
        return all.empty() ? nullptr : all.front();
    }

private:
    friend class Component;
    friend class SceneBuilder;
    friend class WidgetRect;
    friend class World;
    friend class Scenes;

    // Puts off the casts above until `Component` is complete.
    template <class T, class List>
    static List Dependent(List&& list) {
        return std::forward<List>(list);
    }

    Node() = default;
    static Node& CreateAsleep(std::string name, Node* parent);
    Component& Add(Component* component);
    Component& Attach(Component* component);
    std::vector<Component*> ComponentsBelow(bool inactiveToo) const;
    void CollectComponents(std::vector<Component*>& all, bool inactiveToo) const;
    void RefreshActive();
    void MarkActive(std::vector<Ref<Component>>& changed);
    void MarkMoved();
    void MarkDying();
    void ExpireTree();

    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _activeSelf = true;
    bool _active = false;
    bool _persistent = false;
    bool _dying = false;
    Node* _parent = nullptr;
    std::vector<Node*> _children;
    std::vector<Component*> _components;
    WidgetRect* _rect = nullptr;

    Vec3 _position{0};
    Quat _rotation{1, 0, 0, 0};
    Vec3 _scale{1};
    mutable Mat4 _world{1};
    mutable bool _worldIsStale = true;
    mutable uint32_t _matrixVersion = 0;

    REFLECTED(Node)
};

/// The named layers that cameras draw by. "Default" is 0; any other name gets the next of 32 indices on first use.
namespace Layers {
int Index(std::string_view name);
}

}  // namespace Engine
