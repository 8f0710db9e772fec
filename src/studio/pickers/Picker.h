#pragma once

#include "avatar/CellGrid.h"
#include "core/Singletons.h"
#include "data/Enumerations.h"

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
    /// The lock and advertisement marks. Nothing that is free, opened by an advertisement or in a package shows them.
    void SetLockMarks(bool isLocked, bool showAD);
    /// A tap on a locked cell opens the store in place of using the item.
    bool OpenStoreIfLocked() const;

    Ref<Node> _uiGroup;
    Ref<Node> _lockImage, _adImage;
};

/// The obtain kinds that stay closed to the player: nothing hands them out here.
inline bool IsLockedPurchase(PurchaseType type) {
    return type != PurchaseType::Free && type != PurchaseType::AD && type != PurchaseType::Package;
}

/// A row that is new, or was granted on this very day.
template <class Row>
bool IsFresh(const Row& row) {
    return row.IsNew() || row.IsNew_FirstLoginCheck();
}

}  // namespace Lumo
