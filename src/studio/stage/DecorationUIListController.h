#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Singletons.h"
#include "studio/stage/DecorationItemCreatePosition.h"

namespace Lumo {

class DecorationUIItemController;
struct DecorationItemCSVData;

/// The stickers and speech bubbles that are on the stage.
class DecorationUIListController : public SceneSingleton<DecorationUIListController> {
public:
    /// Places a new item where it covers least, or tells the player that the stage is full. An index of anything else
    /// is ignored.
    void AddUIItem(int itemIndex);
    /// The same for an item of a saved setup.
    void AddUIItem(int itemIndex, Vec3 position, Vec3 scale, const std::string& text);
    /// Only takes it off the list.
    void DeleteIndex(const DecorationUIItemController& item);
    void DeleteItemAll();

    /// In the order they were placed.
    const std::vector<Ref<DecorationUIItemController>>& UIItemList() const { return _uiItemList; }
    int UIItemCount() const { return static_cast<int>(_uiItemList.size()); }

private:
    /// Null when the item is refused.
    const DecorationItemCSVData* Admit(int itemIndex) const;
    /// At the saved position, or else where the spawn positions put it.
    DecorationUIItemController& Place(const DecorationItemCSVData& row, const std::optional<Vec3>& saved);
    /// For the item that was listed last, among those before it.
    Vec3 SpawnPosition(const DecorationUIItemController& item) const;

    Ref<Node> _objectParent;
    float _objectMaxCount = 50;
    Ref<DecorationItemCreatePosition> _createPosition;
    std::vector<Ref<DecorationUIItemController>> _uiItemList;

    REFLECTED(DecorationUIListController)
};

}  // namespace Lumo
