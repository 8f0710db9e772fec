#pragma once

#include <vector>

#include "engine/widgets/controls/ScrollView.h"
#include "ui/lists/TableViewController.h"

namespace Lumo {

/// A vertical grid that starts from its top each time it is filled.
template <class T>
class CellGrid : public GridViewController<T> {
public:
    /// Every row binds its records again.
    void RefreshList() { this->RefreshContentList(); }
    void AppearAction() { this->GetNode().SetActive(true); }
    void DisAppearAction() { this->GetNode().SetActive(false); }

protected:
    void ShowFromTop(const std::vector<T>& items, size_t perRow) {
        AppearAction();
        this->_tableData.clear();
        this->CachedScrollView().Stop();
        this->CachedScrollView().SetVerticalPosition(1);
        this->OnScrollPosChanged({0, 1});
        this->ShowRows(items, perRow);
    }
};

/// A row of a grid. It hands each record to one of its cells with `Bind`, and hides the cells left over.
template <class T, class Cell, void (Cell::*Bind)(const T&)>
class CellRow : public TableViewCell<std::vector<T>> {
public:
    void UpdateContent(const std::vector<T>& records) override {
        _currentData = records;
        RefreshContent();
    }
    void RefreshContent() override {
        for (size_t i = 0; i < _cells.size(); ++i) {
            _cells[i]->EnableUI(i < _currentData.size());
            if (i < _currentData.size()) (*_cells[i].*Bind)(_currentData[i]);
        }
    }
    void DisableContent() override { _currentData.clear(); }

protected:
    std::vector<Ref<Cell>> _cells;

private:
    std::vector<T> _currentData;
};

}  // namespace Lumo
