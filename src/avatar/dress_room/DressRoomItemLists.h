#pragma once

#include "avatar/dress_room/DressRoomPartItemUI.h"
#include "core/Singletons.h"

namespace Lumo {

/// A grid of what one category offers. It is hidden until it is filled.
class DressRoomItemList : public CellGrid<PartsScrollData> {
public:
    Gender CurrentGefnder() const { return _gender; }
    Parts CurrentParts() const { return _parts; }
    /// Two items to a row, or three skin colours.
    void TableSettingAndUpdate(const std::vector<int>& indices);

protected:
    void OnCreated() override { DisAppearAction(); }

    Gender _gender = Gender::None;
    Parts _parts = Parts::None;
};

/// The items of a category: the empty slot, what a running package brings, then the rest.
class DressRoomPartItemScrollController : public SceneSingleton<DressRoomPartItemScrollController, DressRoomItemList> {
public:
    void LoadData(Gender gender, Parts parts);

    REFLECTED(DressRoomPartItemScrollController)
};

/// The skin colours.
class DressRoomSkinItemScrollController : public SceneSingleton<DressRoomSkinItemScrollController, DressRoomItemList> {
public:
    void LoadData(Gender gender, Parts parts);

    REFLECTED(DressRoomSkinItemScrollController)
};

}  // namespace Lumo
