#pragma once

#include <string>
#include <vector>

#include "core/Singletons.h"

namespace Lumo {

class DecorationUIItemController;
struct DecorationItemCSVData;

/// Where new items land: each one a step further than the last.
class DecorationItemCreatePosition : public CommonBehaviour {
public:
    Vec3 CurrentCreatePosition() const { return _createDefaultPosition + _createPos; }
    /// Gives the current position and steps on.
    Vec3 NetxtPosition();
    void InitializeCreatePosition() { _createPos = Vec3(0); }

private:
    Vec3 _createDefaultPosition{0}, _createAddPosition{0};
    Vec3 _createPos{0};

    REFLECTED(DecorationItemCreatePosition)
};

/// The stickers and speech bubbles that are on the stage.
class DecorationUIListController : public SceneSingleton<DecorationUIListController> {
public:
    /// Places a new item, or tells the player that the stage is full. An index of anything else is ignored.
    void AddUIItem(int itemIndex);
    /// The same for an item of a saved setup.
    void AddUIItem(int itemIndex, Vec3 position, Vec3 scale, const std::string& text);
    /// Only takes it off the list.
    void DeleteIndex(const DecorationUIItemController& item);
    void DeleteItemAll();
    void InitCreatePosition() { _createPosition->InitializeCreatePosition(); }

    /// In the order they were placed.
    const std::vector<Ref<DecorationUIItemController>>& UIItemList() const { return _uiItemList; }
    int UIItemCount() const { return static_cast<int>(_uiItemList.size()); }

private:
    /// Null when the item is refused.
    const DecorationItemCSVData* Admit(int itemIndex) const;
    DecorationUIItemController& Place(const DecorationItemCSVData& row, Vec3 position);

    Ref<Node> _objectParent;
    float _objectMaxCount = 50;
    Ref<DecorationItemCreatePosition> _createPosition;
    std::vector<Ref<DecorationUIItemController>> _uiItemList;

    REFLECTED(DecorationUIListController)
};

}  // namespace Lumo
