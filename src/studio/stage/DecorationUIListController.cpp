/*
 * Keeps the list of items on the stage and decides whether and where a new one goes. Both
 * AddUIItem overloads pass through Admit, which may refuse, and then Place, which takes a widget
 * from the pool, fills it, lists it and shows it. A saved item brings its own position, scale and
 * text; a new one gets a computed position.
 */
#include "studio/stage/DecorationUIListController.h"

#include "data/text/LanguageUtility.h"
#include "engine/reflect/Describe.h"
#include "studio/DecorationItemUtility.h"
#include "studio/stage/DecorationUIItemController.h"
#include "ui/drag/DragMoveDecorationObject.h"
#include "ui/messages/MessageBoxUtility.h"

namespace Lumo {

DESCRIBE(DecorationUIListController, CommonBehaviour) {
    MEMBERS(_objectParent, _objectMaxCount, _createPosition);
}

void DecorationUIListController::AddUIItem(int itemIndex) {
    if (const DecorationItemCSVData* row = Admit(itemIndex)) Place(*row, std::nullopt);
}

void DecorationUIListController::AddUIItem(int itemIndex, Vec3 position, Vec3 scale, const std::string& text) {
    const DecorationItemCSVData* row = Admit(itemIndex);
    if (!row) return;
    DecorationUIItemController& item = Place(*row, position);
    item.DragMoveObject->GetNode().SetLocalScale(scale);
    if (row->ItemType == DecorationItemType::Speech_Bubble) item.SetSpeechBubbleText(text);
}

const DecorationItemCSVData* DecorationUIListController::Admit(int itemIndex) const {
    // The count is taken before the new item: with a maximum of 50, 49 listed items let one more
    // in and 50 do not.
    if (static_cast<float>(UIItemCount()) >= _objectMaxCount) {
        MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription("EXCEED_OBJECT_COUNT"));
        return nullptr;
    }
    const DecorationItemCSVData* row = DecorationItemUtility::GetDecorationItemInfo(itemIndex);
    // An unknown index or a type that cannot be placed is refused without a message.
    return row && IsPlaceable(row->ItemType) ? row : nullptr;
}

DecorationUIItemController& DecorationUIListController::Place(const DecorationItemCSVData& row,
                                                              const std::optional<Vec3>& saved) {
    DecorationUIItemController& item = *DecorationItemManager::Instance()->GetDecorationUIItem()->Value();
    // The count is read before the item is listed, so the first item gets object index 0.
    item.SetItem(row.Index, UIItemCount());
    item.SetTextArea(row);
    // This must come before SpawnPosition, which leaves out the last entry as the item itself.
    // With an empty list its size minus one would wrap around.
    _uiItemList.emplace_back(&item);
    item.SetDragSize(row.ObjectDragSizeX, row.ObjectDragSizeY);
    item.SetParent(_objectParent, saved ? *saved : SpawnPosition(item));
    item.GetNode().SetActive(true);
    return item;
}

Vec3 DecorationUIListController::SpawnPosition(const DecorationUIItemController& item) const {
    if (!_objectParent) return _createPosition->CurrentCreatePosition();
    const std::span<const Ref<DecorationUIItemController>> others(_uiItemList.data(), _uiItemList.size() - 1);
    return _createPosition->NetxtPosition(item, *_objectParent, others);
}

void DecorationUIListController::DeleteIndex(const DecorationUIItemController& item) {
    std::erase_if(_uiItemList, [&](const auto& listed) { return listed.Get() == &item; });
}

void DecorationUIListController::DeleteItemAll() {
    // The list is emptied before the items are released, so it holds none that are already back in
    // the pool. References that have become null are skipped.
    for (const auto& item : std::exchange(_uiItemList, {}))
        if (item) item->DeleteObject();
}

}  // namespace Lumo
