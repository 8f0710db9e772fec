#pragma once

#include <algorithm>
#include <deque>

#include "engine/widgets/input/PointerEvent.h"
#include "ui/lists/TableViewCell.h"
#include "ui/lists/TableViewSnap.h"

namespace Lumo {

enum class SortingCellType { None, Start, Middle, End };

/// Space on four sides. In scene data: `{top: 8, bottom: 24}`.
struct Padding {
    int left = 0, right = 0, top = 0, bottom = 0;

    REFLECTED_RECORD(Padding)
};

/// The part of a list that does not depend on its item type: a short chain of cells, cloned from one template, that
/// covers what the scroll view on the same node shows. A subclass calls the base's steps first.
class TableViewControllerBase : public ViewController, public DragHandler {
public:
    /// Call after every change of the data.
    void UpdateContents();
    /// These reach every cell, also the hidden ones.
    virtual void InitializeList();
    virtual void RefreshContentList();

    ScrollView& CachedScrollView() const;
    TableViewSnap& Snap() { return _snap; }
    void SetVisibleRectPadding(Padding padding) { visibleRectPadding = padding; }
    void SetSelectItemIndex(int index) { _selectItemIndex = index; }
    /// Puts the cells of a vertical list back at the top.
    void InitializePosition();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool AcceptsWheelPinch() const override { return false; }

protected:
    void OnStarted() override;
    void OnFrame() override;
    virtual void OnScroll_BeginDrag(const PointerEvent&) {}
    virtual void OnScroll_EndDrag(const PointerEvent&) {}
    virtual void OnScroll_Drag(const PointerEvent&) {}

    /// By default, the size that the template cell has in the scene data.
    virtual float CellHeightAtIndex(int index) const;
    virtual float CellWidthAtIndex(int index) const;

    /// Scrolls so that the item at `index` stands at the start, middle or end of the view.
    void SortingCellAt(SortingCellType sellType, int index);

    // The steps of `UpdateContents` and of scrolling.
    void UpdateContentSize();
    void UpdateVisibleRect();
    void FillVisibleRectWithCells();
    void OnScrollPosChanged(Vec2 scrollPos);
    /// +1 is toward later items in a vertical list, and toward earlier ones in a horizontal list.
    void ReuseCells(int scrollDirection);
    TableViewCellBase& CreateCellForIndex(int index);
    void UpdateCellForIndex(TableViewCellBase& cell, int index);

    virtual int ItemCount() const = 0;
    virtual void ShowItem(TableViewCellBase& cell, int index) = 0;
    bool IsItem(int index) const { return index >= 0 && index < ItemCount(); }

    /// In display order.
    std::deque<Ref<TableViewCellBase>> _cells;
    Ref<Node> _cellBase;
    Padding _padding;
    float _spacingWidth = 4;
    float _spacingHeight = 4;

private:
    /// The direction in which the items follow each other.
    Vec2 Onward() const { return _isVertical ? Vec2(0, -1) : Vec2(1, 0); }
    float Spacing() const { return _isVertical ? _spacingHeight : _spacingWidth; }
    float SizeAt(int index) const { return _isVertical ? CellHeightAtIndex(index) : CellWidthAtIndex(index); }
    /// The length of the first `count` items with the gaps between them.
    float LengthOf(int count) const;
    // Distances from the content's start, along `Onward`.
    float StartOf(const TableViewCellBase& cell) const { return glm::dot(cell.Edge(-Onward()), Onward()); }
    float EndOf(const TableViewCellBase& cell) const { return glm::dot(cell.Edge(Onward()), Onward()); }
    float BandStart() const { return _isVertical ? -_visibleRect.y : -_visibleRect.x; }
    float BandEnd() const { return BandStart() + (_isVertical ? _visibleRect.height : _visibleRect.width); }

    void CreateFirstCell();
    void PlaceAfter(TableViewCellBase& cell, const TableViewCellBase& previous) const;
    void RecycleOnward();
    void RecycleBack();
    void PlaceUnderLayers();

    bool _isVertical = true;
    bool _infinityScroll = false;
    bool _useLayer = false;
    Ref<Node> _layerBase;
    std::vector<Ref<Node>> _layerList;
    /// How far the band that the cells cover reaches beyond the list's own rectangle.
    Padding visibleRectPadding;
    Rect _visibleRect;
    bool _isSnap = false;
    bool _snapOption_Circle = false;
    TableViewSnap _snap;
    int _selectItemIndex = 0;
    /// The band's start at the last scroll.
    float prevScrollPos = 0;

    REFLECTED(TableViewControllerBase)
};

/// A scrolling list of `T`. A subclass fills `_tableData` and calls `UpdateContents`; its template cell carries a
/// `TableViewCell<T>`.
template <class T>
class TableViewController : public TableViewControllerBase {
public:
    using SortingCellType = Lumo::SortingCellType;

    /// Redraws the cells that show an item equal to `content`.
    void RefreshContent(const T& content) {
        for (size_t i = 0; i < _cells.size(); ++i)
            if (IsItem(_cells[i]->_dataIndex) && _tableData[_cells[i]->_dataIndex] == content)
                _cells[i]->RefreshContent();
    }
    virtual void SelectContent(const T& selectIndex) {
        for (size_t i = 0; i < _cells.size(); ++i) AsCell(*_cells[i]).SelectContent(selectIndex);
    }
    void SortingCell(SortingCellType sellType, const T& data) {
        SortingCellAt(sellType,
                      static_cast<int>(std::find(_tableData.begin(), _tableData.end(), data) - _tableData.begin()));
    }

    /// Adds `data` to the fold-out set, or takes it out.
    void Foldoutindex(const T& data) {
        if (std::erase(_foldoutUIIndex, data) == 0) _foldoutUIIndex.push_back(data);
    }
    std::vector<T>& FoldoutUIIndexList() { return _foldoutUIIndex; }

protected:
    static TableViewCell<T>& AsCell(TableViewCellBase& cell) { return dynamic_cast<TableViewCell<T>&>(cell); }
    int ItemCount() const final { return static_cast<int>(_tableData.size()); }

    std::vector<T> _tableData;

private:
    // The cell gets a copy, because showing an item may change the data.
    void ShowItem(TableViewCellBase& cell, int index) final { AsCell(cell).UpdateContent(T(_tableData[index])); }

    std::vector<T> _foldoutUIIndex;
};

/// A list whose items are rows of `T`; its cells are `TableViewCell<std::vector<T>>`.
template <class T>
class GridViewController : public TableViewController<std::vector<T>> {
protected:
    /// Cuts `items` into rows, of which the last may be short, and shows them.
    void ShowRows(const std::vector<T>& items, size_t perRow) {
        this->_tableData.clear();
        for (size_t i = 0; i < items.size(); ++i) {
            if (i % perRow == 0) this->_tableData.emplace_back();
            this->_tableData.back().push_back(items[i]);
        }
        this->UpdateContents();
    }
};

}  // namespace Lumo
