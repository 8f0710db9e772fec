#pragma once

#include "core/Singletons.h"
#include "data/Enumerations.h"

namespace Engine {
class Image;
class Scrollbar;
class ScrollView;
}  // namespace Engine

namespace Lumo {

/// The hub's bar of five tabs, and the keeper of which page is shown.
class BottomMenuContoller : public SceneSingleton<BottomMenuContoller, Component> {
public:
    /// The two looks of one tab.
    struct MenuType {
        int MenuIndex = 0;
        Ref<Node> SmallIconImageObject, BigIconImageObject, NameTagObject;

        REFLECTED_RECORD(MenuType)
    };

    MainType GetMainType() const { return static_cast<MainType>(_currentIndex); }
    /// Whether the tabs react.
    void SetIsButton(bool isButton) { _isButton = isButton; }

    /// Takes that page as the one shown. The photo studio has the screen to itself.
    void SetUI(int index);
    void UpdateUI();
    /// Shows or hides the bar, which is the pager's scrollbar: its handle is the plate behind the chosen tab.
    void UpdatePhotoStudioUI(bool enable);
    void CheckNewIcon(bool store, bool dressroom, bool main, bool contents, bool photostudio);
    void OnClickSelectMenuButton(int index);

private:
    std::vector<MenuType> _menuType;
    std::vector<Ref<WidgetRect>> itemParentsTransforms;
    Ref<ScrollView> _scrollRect;
    Ref<Scrollbar> _scrollBar;
    Ref<Image> _moveLineImage;
    Ref<Image> _storeNewMark, _dressroomNewMark, _mainNewMark, _contetnsNewMark, _photostudioNewMark;
    int _currentIndex = 0;
    bool _isButton = true;

    REFLECTED(BottomMenuContoller)
};

}  // namespace Lumo
