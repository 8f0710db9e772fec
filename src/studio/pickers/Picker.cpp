/*
 * Sets a cell's lock marks and, on a tap, reads the lock mark back to choose the store or the
 * item.
 */
#include "studio/pickers/Picker.h"

#include "unlocks/store/StorePopup.h"

namespace Lumo {

void PickerCell::SetLockMarks(bool isLocked, bool showAD) {
    _lockImage->SetActive(isLocked);
    _adImage->SetActive(showAD);
}

bool PickerCell::OpenStoreIfLocked() const {
    if (!_lockImage->IsActiveSelf()) return false;
    if (const auto store = StorePopup::Instance()) store->OpenPop();
    return true;
}

}  // namespace Lumo
