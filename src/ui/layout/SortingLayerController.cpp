/*
 * Moves drawable elements to a sorting layer and records them with the current scene. At start,
 * each element's own order is added to the highest order of that layer, which keeps the elements
 * in order among themselves. On destruction the records are taken out again by node and layer.
 */
#include "ui/layout/SortingLayerController.h"

#include "core/scene/SceneBase.h"
#include "engine/reflect/Describe.h"

namespace Lumo {

DESCRIBE(SortingLayerController, CommonBehaviour) {
    MEMBERS(_sortingLayerName, _fixLayerAndOrder, _canvas, _spriteRenderer, _particleSystemRenderer, _meshRenderer);
}

void SortingLayerController::OnStarted() {
    // A name that matches no layer falls back to Default.
    const SortingLayer layer = ParseEnum<SortingLayer>(_sortingLayerName).value_or(SortingLayer::Default);
    SceneBase* scene = SceneBase::Current();
    // Read once before the loop, so elements recorded in it do not lift the later ones: with a
    // base of 10, orders 0 and 1 become 10 and 11. Fixed elements get a base of 0 and keep their
    // order.
    const int base = scene && !_fixLayerAndOrder ? scene->GetMaxSortingOrder(static_cast<int>(layer)) : 0;
    for (Sorted* element : Elements()) {
        if (!_fixLayerAndOrder) element->SetSortingLayer(layer);
        element->SetSortingOrder(base + element->SortingOrder());
        AddSortingLayerInfo(element->GetNode(), static_cast<int>(element->GetSortingLayer()), element->SortingOrder());
    }
}

void SortingLayerController::OnDestroyed() {
    for (const Sorted* element : Elements())
        RemoveSortingLayerInfo(element->GetNode(), static_cast<int>(element->GetSortingLayer()));
}

std::vector<Sorted*> SortingLayerController::Elements() const {
    std::vector<Sorted*> elements;
    for (const auto* list : {&_canvas, &_spriteRenderer, &_particleSystemRenderer, &_meshRenderer})
        elements.insert(elements.end(), list->begin(), list->end());
    // Callers dereference the elements without a check, so empty references go first.
    std::erase(elements, nullptr);
    return elements;
}

void SortingLayerController::AddSortingLayerInfo(const Node& obj, int sortingLayerID, int sortingOrder) {
    if (SceneBase* scene = SceneBase::Current()) scene->AddSortingLayerAndOrder(obj, sortingLayerID, sortingOrder);
}

void SortingLayerController::RemoveSortingLayerInfo(const Node& obj, int sortingLayerID) {
    if (SceneBase* scene = SceneBase::Current()) scene->RemoveSortingLayerAndOrder(obj, sortingLayerID);
}

}  // namespace Lumo
