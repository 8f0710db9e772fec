#pragma once

#include "core/Singletons.h"
#include "data/Enumerations.h"
#include "ui/lists/TableViewController.h"

namespace Lumo {

class MenuSceneBase;

/// The hub's pager: five cells side by side, each as wide as the screen, that snap into view.
class MainMenuScrollController : public SceneSingleton<MainMenuScrollController, TableViewController<int>> {
public:
    /// Builds the cells and shows the Main page.
    void Init();
    /// Glides to that page.
    void LoadTable(int index) { Snap().SelectTableData(index); }
    /// Shows that page in the next frame. The photo studio has drags of its own, so it cannot be swiped.
    void UpdateTableUI(int index);
    void ScrollMoveStart();
    void ScrollMoveEnd(int index);
    int CurrentTabIndex() const { return _currentTabIndex; }
    void RefreshList() { RefreshContentList(); }
    void UpdateBaseContents() { UpdateContents(); }

protected:
    void OnStarted() override;
    /// Keeps the current page in view when the window changes its shape.
    void OnRectChanged() override;
    float CellWidthAtIndex(int index) const override;
    float CellHeightAtIndex(int) const override { return 0; }

private:
    void LoadMenu(int index);
    void CentreCurrentPage();

    int _currentTabIndex = 0;

    REFLECTED(MainMenuScrollController)
};

/// A cell of the pager. The five pages exist once; the one that is shown moves into its cell.
class MenuScrollItem : public TableViewCell<int> {
public:
    void RefreshContent() override;
    /// Hides the other pages, tells the bar, and prepares the page unless it is prepared.
    void UpdateMenu(MainType type);

private:
    MainType _mainType = MainType::Main;
    /// In the order of `MainType`.
    std::vector<Ref<MenuSceneBase>> _menuGameobjects;
    Ref<Node> _p;

    REFLECTED(MenuScrollItem)
};

}  // namespace Lumo
