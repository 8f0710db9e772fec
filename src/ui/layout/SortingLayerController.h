#pragma once

#include "core/CommonBehaviour.h"
#include "engine/render/Drawable.h"

namespace Lumo {

/// Lifts canvases and renderers onto a sorting layer, above whatever the scene already shows there.
class SortingLayerController : public CommonBehaviour {
public:
    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    /// The elements keep their layers and orders, which are only recorded.
    bool FixLayerAndOrder() const { return _fixLayerAndOrder; }

    static void AddSortingLayerInfo(const Node& obj, int sortingLayerID, int sortingOrder);
    static void RemoveSortingLayerInfo(const Node& obj, int sortingLayerID);

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    std::vector<Sorted*> Elements() const;

    std::string _sortingLayerName = "Forward";
    bool _fixLayerAndOrder = false;
    std::vector<Ref<Sorted>> _canvas, _spriteRenderer, _particleSystemRenderer, _meshRenderer;

    REFLECTED(SortingLayerController)
};

}  // namespace Lumo
