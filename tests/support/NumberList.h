#pragma once

#include <numeric>

#include "ui/lists/TableViewController.h"

namespace Testing {

/// A cell that remembers the number it shows.
struct NumberCell : Lumo::TableViewCell<int> {
    void UpdateContent(const int& number) override { shown = number; }

    int shown = -1;

    REFLECTED(NumberCell)
};

/// A list of the numbers from 0.
struct NumberList : Lumo::TableViewController<int> {
    void Show(int count) {
        _tableData.resize(count);
        std::iota(_tableData.begin(), _tableData.end(), 0);
        UpdateContents();
    }
    /// What the active cells show, in order.
    std::vector<int> Shown() const {
        std::vector<int> numbers;
        for (const auto& cell : _cells)
            if (cell->GetNode().IsActive()) numbers.push_back(cell->Get<NumberCell>()->shown);
        return numbers;
    }

    REFLECTED(NumberList)
};

}  // namespace Testing
