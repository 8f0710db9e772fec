/*
 * Looks in a list of earlier finds before searching the node, with one such list per node in a
 * global map.
 */
#include "core/ComponentCacher.h"

#include <unordered_map>

namespace Lumo {
namespace {

struct Cache {
    Ref<Node> node;
    std::vector<Ref<Component>> components;
};

std::unordered_map<const Node*, Cache> _caches;

}  // namespace

Component* ComponentCacher::Find(Node& node, ObjectTest accepts) {
    const auto known = _caches.find(&node);
    // A new node can reuse a dead one's address, so the entry counts only while its reference
    // still holds.
    if (known != _caches.end() && known->second.node) return FindIn(known->second.components, node, accepts);
    std::erase_if(_caches, [](const auto& entry) { return !entry.second.node; });
    return FindIn((_caches[&node] = {&node}).components, node, accepts);
}

Component* ComponentCacher::FindIn(std::vector<Ref<Component>>& cache, const Node& node, ObjectTest accepts) {
    for (Component* component : cache)
        if (component && accepts(component)) return component;
    // Only finds are remembered; a failed lookup searches the node again next time.
    for (Component* component : node.Components())
        if (accepts(component)) return cache.emplace_back(component);
    return nullptr;
}

void ComponentCacher::ClearGlobalCache() {
    _caches.clear();
}

size_t ComponentCacher::CachedNodeCount() {
    return _caches.size();
}

}  // namespace Lumo
