#pragma once

#include "avatar/dress_room/Categories.h"
#include "core/Singletons.h"
#include "engine/scene/Event.h"
#include "ui/lists/TableViewController.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Lumo {

/// The strip of categories in the older thumbnail panel.
class PartsTypeListScrollController
    : public SceneSingleton<PartsTypeListScrollController, TableViewController<PartsIconInfo>> {
public:
    /// Returns the category that it has selected: the icon set's own for `Parts::None`.
    Parts LoadData(Gender gender, Parts defaultSelectParts);
    void SelectIcon(const PartsIconInfo& icon);
    Gender CurrentGender() const { return _currentGender; }
    Parts SelectedParts() const { return _selectedParts; }

private:
    Ref<PartsIconSets> _listInfo;
    Gender _currentGender = Gender::None;
    Parts _selectedParts = Parts::None;

    REFLECTED(PartsTypeListScrollController)
};

/// One icon of the strip. The selected one cannot be tapped.
class PartsTypeListScrollItem : public TableViewCell<PartsIconInfo> {
public:
    /// The thumbnail panel listens, and opens the list of that category.
    static inline Event<Gender, Parts> Chosen;

    void UpdateContent(const PartsIconInfo& icon) override;
    void SelectContent(const PartsIconInfo&) override { RefreshContent(); }
    void RefreshContent() override;
    void OnClickIcon();

private:
    Ref<Button> _button;
    Ref<Image> _icon;
    /// Hidden and shown by a tap; either may be absent.
    Ref<Node> _categoryObj, _itemObj;
    PartsIconInfo _info;

    REFLECTED(PartsTypeListScrollItem)
};

}  // namespace Lumo
