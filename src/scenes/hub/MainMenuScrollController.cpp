/*
 * Moves the hub between its pages and keeps the tab bar in step. A snap reports its start, its end
 * and the page it reached. That page's cell is refreshed a frame later, and the refresh activates
 * the page, tells the bar and initializes the page inside the cell. The bar's current page doubles
 * as the mark of what is already shown, so refreshing that cell again changes nothing.
 */
#include "scenes/hub/MainMenuScrollController.h"

#include <numeric>

#include "core/CommonUtility.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Screen.h"
#include "engine/widgets/controls/ScrollView.h"
#include "scenes/hub/BottomMenuContoller.h"
#include "ui/hub/MenuSceneBase.h"
#include "ui/lists/CommonScrollView.h"

namespace Lumo {
namespace {

constexpr int LastPage = static_cast<int>(MainType::Deco);
constexpr float GlideSpeed = 7.5f;
constexpr Vec2 NarrowestCanvas(720, 1280);

}  // namespace

DESCRIBE(MainMenuScrollController, TableViewControllerBase) {}

DESCRIBE(MenuScrollItem, CommonBehaviour) {
    MEMBERS(_menuGameobjects, _p);
}

void MainMenuScrollController::OnStarted() {
    TableViewControllerBase::OnStarted();
    CommonScrollViewEx::MainScroll = &CachedScrollView();
    Snap().SetEventCallback([this] { ScrollMoveStart(); }, [this](int index) { ScrollMoveEnd(index); },
                            [this](int index) { UpdateTableUI(index); }, GlideSpeed);
    // Init reads this index, so it has to be set before the hub calls Init.
    _currentTabIndex = static_cast<int>(MainType::Main);
}

void MainMenuScrollController::OnRectChanged() {
    // A capture lays the canvas out for its picture too; that must not stop a glide.
    if (_cells.empty() || std::abs(_cells.front()->Width() - CellWidthAtIndex(0)) < 0.01f) return;
    // The cells take their new width first, since the centring that follows depends on it. A glide
    // cut short here may not report its end, so the tabs are freed by hand.
    UpdateContents();
    CentreCurrentPage();
    ScrollMoveEnd(_currentTabIndex);
}

void MainMenuScrollController::Init() {
    LoadMenu(_currentTabIndex);
    CentreCurrentPage();
    UpdateTableUI(_currentTabIndex);
}

void MainMenuScrollController::LoadMenu(int index) {
    SetEnabled(true);
    _currentTabIndex = index;
    _tableData.resize(LastPage + 1);
    // Each cell's datum is its own page number, so filling the list again gives the same result.
    std::iota(_tableData.begin(), _tableData.end(), 0);
    UpdateContents();
}

void MainMenuScrollController::CentreCurrentPage() {
    // The position runs from 0 to 1 over the gaps between pages: of five pages, numbered 0 to 4,
    // page 2 sits at 2 / 4 = 0.5.
    CachedScrollView().SetHorizontalPosition(static_cast<float>(_currentTabIndex) / LastPage);
}

void MainMenuScrollController::UpdateTableUI(int index) {
    _currentTabIndex = index;
    // The index is read when the call runs, not now, so if two changes fall into one frame the
    // later page is the one refreshed.
    CommonUtility::InvokeDelay([this] { RefreshContent(_currentTabIndex); }, 0, this);
    CachedScrollView().SetEnabled(static_cast<MainType>(index) != MainType::Deco);
}

void MainMenuScrollController::ScrollMoveStart() {
    BottomMenuContoller::Instance()->SetIsButton(false);
}

void MainMenuScrollController::ScrollMoveEnd(int) {
    BottomMenuContoller::Instance()->SetIsButton(true);
}

float MainMenuScrollController::CellWidthAtIndex(int) const {
    // The canvas is 1280 high and at least 720 wide. A 1536 x 2048 screen gives 1280 * 0.75 = 960;
    // a 1080 x 2400 one would give 576 and gets 720.
    return std::max(NarrowestCanvas.x, NarrowestCanvas.y * Screen::Size().x / Screen::Size().y);
}

void MenuScrollItem::RefreshContent() {
    _mainType = static_cast<MainType>(_dataIndex);
    if (BottomMenuContoller::Instance()->GetMainType() != _mainType) UpdateMenu(_mainType);
}

void MenuScrollItem::UpdateMenu(MainType type) {
    const int shown = static_cast<int>(type);
    for (int i = 0; i <= LastPage; ++i) _menuGameobjects.at(i)->SetActive(i == shown);
    // From here on GetMainType returns this page, which makes later refreshes of the same cell
    // skip UpdateMenu.
    BottomMenuContoller::Instance()->SetUI(shown);
    MenuSceneBase& page = *_menuGameobjects[shown];
    if (!page.isActive) page.Initialize(*_p);
}

}  // namespace Lumo
