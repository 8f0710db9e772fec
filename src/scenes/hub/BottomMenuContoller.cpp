/*
 * Draws the hub's tab bar for the current page and passes taps on to the pager. The page comes
 * back through SetUI, which stores its index before anything is redrawn, so a tap by itself
 * changes no tab's look. The pager also locks and frees the tabs around each move.
 */
#include "scenes/hub/BottomMenuContoller.h"

#include "core/sound/SoundManager.h"
#include "engine/reflect/Describe.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/graphics/Image.h"
#include "scenes/hub/MainMenuScrollController.h"

namespace Lumo {
namespace {

constexpr Vec2 TabSize(128, 128);
constexpr Vec2 ChosenTabSize(170, 135);

}  // namespace

DESCRIBE_RECORD(BottomMenuContoller::MenuType) {
    MEMBERS(MenuIndex, SmallIconImageObject, BigIconImageObject, NameTagObject);
}

DESCRIBE(BottomMenuContoller, Component) {
    MEMBERS(_menuType, itemParentsTransforms, _scrollRect, _scrollBar, _moveLineImage, _storeNewMark, _dressroomNewMark,
            _mainNewMark, _contetnsNewMark, _photostudioNewMark, OnClickSelectMenuButton);
}

void BottomMenuContoller::SetUI(int index) {
    _currentIndex = index;
    // GetMainType reads the index stored just above, so the two lines cannot change places.
    const bool isStudio = GetMainType() == MainType::Deco;
    UpdatePhotoStudioUI(!isStudio);
    // In the studio the bar is hidden and its tabs keep their old look. The next SetUI for another
    // page brings them up to date.
    if (!isStudio) UpdateUI();
}

void BottomMenuContoller::UpdateUI() {
    for (const MenuType& tab : _menuType) {
        const bool isChosen = tab.MenuIndex == _currentIndex;
        tab.SmallIconImageObject->SetActive(!isChosen);
        tab.BigIconImageObject->SetActive(isChosen);
        tab.NameTagObject->SetActive(isChosen);
        // MenuIndex is both the page number and the position in itemParentsTransforms, so the two
        // lists may differ in order but not in range: at() throws on an index without an entry.
        itemParentsTransforms.at(tab.MenuIndex)->SetSizeDelta(isChosen ? ChosenTabSize : TabSize);
    }
    _moveLineImage->GetRect().SetAnchoredPosition({GetMainType() == MainType::Runway ? -20 : 0, -56});
}

void BottomMenuContoller::UpdatePhotoStudioUI(bool enable) {
    // The scroll view lets go of the scrollbar while it is hidden, and gets it back when the bar
    // returns.
    _scrollRect->SetHorizontalBar(enable ? _scrollBar.Get() : nullptr);
    _scrollBar->GetNode().SetActive(enable);
}

void BottomMenuContoller::CheckNewIcon(bool store, bool dressroom, bool main, bool contents, bool photostudio) {
    _storeNewMark->SetEnabled(store);
    _dressroomNewMark->SetEnabled(dressroom);
    _mainNewMark->SetEnabled(main);
    _contetnsNewMark->SetEnabled(contents);
    _photostudioNewMark->SetEnabled(photostudio);
}

void BottomMenuContoller::OnClickSelectMenuButton(int index) {
    // A tap during a move is dropped, not kept for later, and makes no sound.
    if (!_isButton) return;
    // The start of the move locks the tabs, and its end frees them.
    MainMenuScrollController::Instance()->LoadTable(index);
    SoundManager::Instance().TakePlay(FXSound::Btn_Click, 1, 1, 0, false);
}

}  // namespace Lumo
