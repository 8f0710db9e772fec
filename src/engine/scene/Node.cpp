/*
 * Keeps the tree of nodes with their active state, transforms and components. Changes to the tree
 * update links and flags first; component steps run afterwards, through weak handles, since a step
 * may destroy other objects. Activation flows down from the parent and ends in Component::Refresh.
 * World matrices are only marked stale by a move and are rebuilt when read. Changes to the tree,
 * layers or active state raise the world's tree version. Destroyed nodes leave the tree at once
 * and go to the world's list.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/Console.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/WidgetRect.h"
#include "engine/scene/World.h"

namespace Engine {

DESCRIBE(Node, Object) {
    MEMBERS(SetActive, IsActiveSelf);
}

namespace {

// A handle reads as null once its component has expired, so the loops over it can skip what an
// earlier step destroyed.
std::vector<Ref<Component>> Handles(const std::vector<Component*>& components) {
    return {components.begin(), components.end()};
}

}  // namespace

Node::~Node() {
    for (Node* child : _children) delete child;
    for (Component* component : _components) delete component;
}

// The node is left inactive whatever its parent's state, so components can be attached and filled
// before RefreshActive lets their steps run. A null parent means the world's root, and the layer
// is inherited.
Node& Node::CreateAsleep(std::string name, Node* parent) {
    if (parent && !parent->IsAlive()) ThrowEmptyRef();
    Node& node = *new Node();
    node._name = std::move(name);
    node._parent = parent ? parent : &World::Root();
    node._layer = node._parent->_layer;
    node._parent->_children.push_back(&node);
    ++World::Current()._treeVersion;
    return node;
}

Node& Node::Create(std::string name, Node* parent) {
    Node& node = CreateAsleep(std::move(name), parent);
    node.RefreshActive();
    return node;
}

Node& Node::Clone(Node* parent) {
    CloneMap map;
    std::vector<std::pair<Component*, Component*>> pairs;
    const auto copyTree = [&](const auto& self, Node& from, Node* under) -> Node& {
        // Taken before the copy joins the tree: when a node is cloned under itself, the copy would
        // otherwise be among the children to copy.
        const std::vector<Node*> children = from._children;
        Node& to = CreateAsleep(from._name, under);
        map.clones[&from] = &to;
        to._tag = from._tag;
        to._layer = from._layer;
        to._activeSelf = from._activeSelf;
        to._position = from._position;
        to._rotation = from._rotation;
        to._scale = from._scale;
        for (Component* component : from._components) {
            const auto create = component->Reflect().type->create;
            if (!create) continue;
            Component& copy = to.Attach(static_cast<Component*>(create()));
            map.clones[component] = &copy;
            pairs.emplace_back(&copy, component);
        }
        for (Node* child : children) self(self, *child, &to);
        return to;
    };
    Node& clone = copyTree(copyTree, *this, parent);
    // Fields are copied only when the whole tree exists, so that a reference from the first child
    // to the last already has its clone in the map.
    for (const auto& [to, from] : pairs) to->Reflect().type->Clone(to->Reflect().address, from->Reflect().address, map);
    for (const auto& [to, from] : pairs)
        if (to == to->_node->_rect) to->_node->_rect->Lay();
    clone.RefreshActive();
    return clone;
}

void Node::Destroy() {
    if (_dying) return;
    // The marks come first, so Refresh finds the components below no longer awake and runs the
    // disable steps that are due. The destroy steps follow in a second pass, after all of those.
    MarkDying();
    const auto components = Handles(ComponentsBelow(true));
    for (const auto& component : components)
        if (component) component->Refresh();
    for (const auto& component : components)
        if (component) component->RunLastSteps();
    // One of those steps may have destroyed a node above, and this one with it.
    if (!IsAlive()) return;
    std::erase(_parent->_children, this);
    ExpireTree();
    ++World::Current()._treeVersion;
    World::Current()._destroyed.emplace_back(this);
}

void Node::MarkDying() {
    _dying = true;
    _active = false;
    for (Component* component : _components) component->_dying = true;
    for (Node* child : _children) child->MarkDying();
}

void Node::ExpireTree() {
    Expire();
    for (Component* component : _components) component->Expire();
    for (Node* child : _children) child->ExpireTree();
}

void Node::KeepAcrossScenes() {
    SetParent(nullptr, true);
    // SetParent clears this flag when it moves the node, so it is set afterwards.
    _persistent = true;
}

std::string Node::Path() const {
    return (Parent() ? Parent()->Path() : "") + "/" + _name;
}

void Node::SetLayer(int layer) {
    if (std::exchange(_layer, layer) != layer) ++World::Current()._treeVersion;
}

void Node::SetLayerInTree(int layer) {
    SetLayer(layer);
    for (Node* child : _children) child->SetLayerInTree(layer);
}

void Node::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) RefreshActive();
}

// The whole subtree changes state before the first step runs, so that every step sees it as it will be.
void Node::RefreshActive() {
    std::vector<Ref<Component>> changed;
    MarkActive(changed);
    for (const auto& component : changed)
        if (component) component->Refresh();
}

void Node::MarkActive(std::vector<Ref<Component>>& changed) {
    const bool active = _activeSelf && !_dying && _parent->_active;
    // A node whose state stays the same ends the descent, as nothing below it can change either.
    // Switching on a parent thus leaves a child with _activeSelf false, and all below that child,
    // untouched.
    if (std::exchange(_active, active) == active) return;
    ++World::Current()._treeVersion;
    changed.insert(changed.end(), _components.begin(), _components.end());
    for (Node* child : _children) child->MarkActive(changed);
}

Node* Node::Parent() const {
    // The world's root is hidden: a node directly below it reports null, which also ends Path.
    return _parent && _parent->_parent ? _parent : nullptr;
}

void Node::SetParent(Node* parent, bool keepWorld) {
    if (!parent) parent = &World::Root();
    if (parent == _parent || _dying || parent->_dying) return;
    if (parent->IsWithin(this)) throw std::logic_error(Path() + " cannot be put below itself");
    // Read while the old parent still applies; after the move these would give the new place.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    std::erase(_parent->_children, this);
    _parent = parent;
    _persistent = false;
    parent->_children.push_back(this);
    ++World::Current()._treeVersion;
    MarkMoved();
    if (_rect) {
        const Vec2 size = _rect->Size();
        _rect->Lay();
        if (keepWorld) _rect->SetSize(size);
    }
    if (keepWorld) {
        const Vec3 parentScale = parent->WorldScale();
        // A node of world scale 2 put under a parent of scale 4 gets 0.5. If an axis of the parent
        // is 0 there is no such quotient, and the local scale stays.
        if (parentScale.x * parentScale.y * parentScale.z != 0) SetLocalScale(scale / parentScale);
        SetRotation(rotation);
        SetPosition(position);
    }
    for (const auto& component : Handles(ComponentsBelow(true)))
        if (component && component->_created) component->OnParentChanged();
    RefreshActive();
}

int Node::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = _parent->_children;
    if (std::erase(siblings, this) == 0) return;
    // The index counts the siblings without this node. In A, B, C, moving A to 1 gives B, A, C;
    // moving it to 3 is clamped to 2 and gives B, C, A.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    ++World::Current()._treeVersion;
}

bool Node::IsWithin(const Node* ancestor) const {
    return this == ancestor || (_parent && _parent->IsWithin(ancestor));
}

Node* Node::Find(std::string_view path) {
    if (path.empty()) return this;
    if (path.starts_with('/')) return World::Root().Find(path.substr(1));
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash),
                           rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    if (name == ".") return Find(rest);
    if (name == "..") return _parent ? _parent->Find(rest) : nullptr;
    // Siblings may share a name: if the first match lacks the rest of the path, the next is tried.
    for (Node* child : _children)
        if (Node* found = child->_name == name ? child->Find(rest) : nullptr) return found;
    return nullptr;
}

Node* Node::FindBelow(std::string_view name) const {
    std::vector<Node*> queue = _children;
    // The queue grows while it is read, one level after another, which makes the first match the
    // nearest.
    for (size_t i = 0; i < queue.size(); ++i) {
        if (queue[i]->_name == name) return queue[i];
        queue.insert(queue.end(), queue[i]->_children.begin(), queue[i]->_children.end());
    }
    return nullptr;
}

void Node::SetLocalPosition(Vec3 position) {
    if (std::exchange(_position, position) == position) return;
    MarkMoved();
    if (_rect) _rect->FollowNode();
}

void Node::SetLocalRotation(const Quat& rotation) {
    if (std::exchange(_rotation, rotation) != rotation) MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
    if (std::exchange(_scale, scale) != scale) MarkMoved();
}

Quat Node::Rotation() const {
    return _parent ? _parent->Rotation() * _rotation : _rotation;
}

Vec3 Node::WorldScale() const {
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(_parent->ToLocal(position));
}

void Node::SetRotation(const Quat& rotation) {
    SetLocalRotation(glm::normalize(glm::conjugate(_parent->Rotation()) * rotation));
}

// Below a stale node every node is stale.
void Node::MarkMoved() {
    if (std::exchange(_worldIsStale, true)) return;
    for (Node* child : _children) child->MarkMoved();
}

const Mat4& Node::WorldMatrix() const {
    if (!_worldIsStale) return _world;
    Mat4 local = glm::mat4_cast(_rotation);
    // Scale acts first, then rotation, then translation: for an unrotated node at x 1 with scale
    // 2, the local point x 1 lands at x 3.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= _scale[axis];
    local[3] = Vec4(_position, 1);
    // Asking the parent first freshens the nodes above, so no node is fresh below a stale one.
    // MarkMoved relies on that to stop early.
    _world = _parent ? _parent->WorldMatrix() * local : local;
    _worldIsStale = false;
    ++_matrixVersion;
    return _world;
}

uint32_t Node::MatrixVersion() const {
    // Moves raise the count only when the matrix is rebuilt, so it is rebuilt here first; several
    // moves between two reads count once.
    WorldMatrix();
    return _matrixVersion;
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    const glm::mat3 axes(WorldMatrix());
    // A node scaled to nothing has no inverse.
    if (!std::isnormal(glm::determinant(axes))) return Vec3(0);
    return glm::inverse(axes) * (worldPoint - Position());
}

Component& Node::Attach(Component* component) {
    component->_node = this;
    // A component attached to a dying node is never awake, so its creation step does not run.
    component->_dying = _dying;
    _components.push_back(component);
    if (auto* rect = dynamic_cast<WidgetRect*>(component)) _rect = rect;
    ++World::Current()._treeVersion;
    return *component;  // NOLINT(clang-analyzer-core.uninitialized.UndefReturn): it was followed above
}

Component& Node::Add(Component* component) {
    Attach(component);
    if (component == _rect) _rect->Lay();
    component->Refresh();
    return *component;
}

std::vector<Component*> Node::ComponentsBelow(bool inactiveToo) const {
    std::vector<Component*> all;
    CollectComponents(all, inactiveToo);
    return all;
}

void Node::CollectComponents(std::vector<Component*>& all, bool inactiveToo) const {
    all.insert(all.end(), _components.begin(), _components.end());
    for (const Node* child : _children)
        if (inactiveToo || child->_activeSelf) child->CollectComponents(all, inactiveToo);
}

int Layers::Index(std::string_view name) {
    static std::vector<std::string> names{"Default"};
    const auto index = std::find(names.begin(), names.end(), name) - names.begin();
    // Reached only by an unknown name when indices 0 to 31 are taken; known names are still found.
    if (index == 32) throw std::length_error("There are only 32 layers");
    if (index == std::ssize(names)) names.emplace_back(name);
    return static_cast<int>(index);
}

}  // namespace Engine
