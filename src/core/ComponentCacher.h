#pragma once

#include "core/Lumo.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Component.h"

namespace Lumo {

/// Remembers which components were looked up on which node. It forgets nodes that are destroyed.
class ComponentCacher {
public:
    template <class T>
    static T* GetComponent(Node& node) {
        return dynamic_cast<T*>(Find(node, IsA<T>));
    }
    template <class T>
    static T* GetComponentGlobalCache(Node& node) {
        return GetComponent<T>(node);
    }
    template <class T>
    static T* GetComponentGlobalCache(const Component& component) {
        return GetComponent<T>(component.GetNode());
    }
    static void ClearGlobalCache();
    static size_t CachedNodeCount();

    static Component* Find(Node& node, ObjectTest accepts);
    /// Looks in `cache`, then on `node`; what it finds there joins the cache.
    static Component* FindIn(std::vector<Ref<Component>>& cache, const Node& node, ObjectTest accepts);
};

}  // namespace Lumo
