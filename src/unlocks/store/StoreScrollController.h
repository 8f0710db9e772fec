#pragma once

#include "core/Singletons.h"
#include "ui/lists/TableViewController.h"

namespace Lumo {

/// A list of package indices that holds the day's offer, or gives way to a note that there is none.
class StoreList : public TableViewController<int> {
public:
    /// May end the last package and draw the next.
    void LoadData();
    void RefreshList() { RefreshContentList(); }
    void ClearData() { _tableData.clear(); }

protected:
    float CellHeightAtIndex(int) const override { return _baseheight; }

private:
    Ref<Node> _nodata;
    float _baseheight = 100;

    REFLECTED(StoreList)
};

/// The list of the Shop page.
class StoreScrollController : public SceneSingleton<StoreScrollController, StoreList> {
    REFLECTED(StoreScrollController)
};

/// The list of the store pop-up.
class StorePopupScrollController : public SceneSingleton<StorePopupScrollController, StoreList> {
    REFLECTED(StorePopupScrollController)
};

}  // namespace Lumo
