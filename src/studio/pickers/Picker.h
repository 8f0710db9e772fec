#pragma once

#include "avatar/CellGrid.h"
#include "core/Singletons.h"

namespace Lumo {

/// One of the studio's grids of `T`. It is hidden until it is first loaded. `Self` is the class that derives from it.
template <class Self, class T>
class Picker : public SceneSingleton<Self, CellGrid<T>> {
protected:
    void OnCreated() override {
        SceneSingleton<Self, CellGrid<T>>::OnCreated();
        this->DisAppearAction();
    }
    float CellHeightAtIndex(int) const override { return _baseHeight; }

    float _baseHeight = 100;
};

/// One view of a picker's row. It serves many items in turn, so it sets every mark for each.
class PickerCell : public CommonBehaviour {
public:
    void EnableUI(bool enable) { _uiGroup->SetActive(enable); }

protected:
    Ref<Node> _uiGroup;
};

/// A row that is new, or was granted on this very day.
template <class Row>
bool IsFresh(const Row& row) {
    return row.IsNew() || row.IsNew_FirstLoginCheck();
}

}  // namespace Lumo
