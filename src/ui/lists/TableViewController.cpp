/*
 * Shows a long list with a small queue of cells that are bound to new items as the content
 * scrolls. UpdateContents sizes the content, works out the visible band, binds the cells again and
 * fills the band. Each scroll event then moves cells from one end of the queue to the other. The
 * queue stays in list order, and each cell's place and index follow from its neighbour's, so a
 * cell must be bound before it is placed. SortingCellAt scrolls to a given item.
 */
#include "ui/lists/TableViewController.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/WidgetRect.h"
#include "engine/widgets/controls/ScrollView.h"

namespace Lumo {

DESCRIBE_RECORD(Padding) {
    MEMBERS(left, right, top, bottom);
}

DESCRIBE(TableViewControllerBase, CommonBehaviour) {
    MEMBERS(_isVertical, _infinityScroll, _useLayer, _layerBase, _padding, _spacingWidth, _spacingHeight, _cellBase,
            visibleRectPadding, _isSnap, _snapOption_Circle);
}

void TableViewControllerBase::OnStarted() {
    // The template serves only to be cloned and measured, so it stays hidden.
    _cellBase->SetActive(false);
    CachedScrollView().onScrolled.Add(this, [this](Vec2 position) { OnScrollPosChanged(position); });
}

void TableViewControllerBase::OnFrame() {
    if (_isSnap) _snap.Update();
}

void TableViewControllerBase::OnBeginDrag(const PointerEvent& event) {
    // This runs whether or not the list snaps, and before the snap sees the event.
    OnScroll_BeginDrag(event);
    if (_isSnap) _snap.OnBeginDrag(event);
}

void TableViewControllerBase::OnDrag(const PointerEvent& event) {
    OnScroll_Drag(event);
    if (_isSnap) _snap.OnDrag(event);
}

void TableViewControllerBase::OnEndDrag(const PointerEvent& event) {
    OnScroll_EndDrag(event);
    if (_isSnap) _snap.OnEndDrag(event);
}

ScrollView& TableViewControllerBase::CachedScrollView() const {
    return *Ref(Get<ScrollView>());
}

float TableViewControllerBase::CellHeightAtIndex(int) const {
    // The index plays no part here: each item counts as being as high as the template.
    return _cellBase->GetRect()->Size().y;
}

float TableViewControllerBase::CellWidthAtIndex(int) const {
    return _cellBase->GetRect()->Size().x;
}

void TableViewControllerBase::InitializeList() {
    for (const Ref<TableViewCellBase>& cell : _cells) cell->Initialize();
}

void TableViewControllerBase::RefreshContentList() {
    for (const Ref<TableViewCellBase>& cell : _cells) cell->RefreshContent();
}

void TableViewControllerBase::UpdateContents() {
    _cellBase->SetActive(false);
    UpdateContentSize();
    // The band must be current before cells are created, since CreateFirstCell and
    // FillVisibleRectWithCells test against it.
    UpdateVisibleRect();
    if (_cells.empty()) {
        CreateFirstCell();
    } else {
        // A cell's size may change with its item, so the first one is held by its leading edge.
        const Vec2 start = _cells[0]->Edge(-Onward());
        UpdateCellForIndex(*_cells[0], _cells[0]->_dataIndex);
        _cells[0]->SetEdge(-Onward(), start);
        for (size_t i = 1; i < _cells.size(); ++i) {
            // Indices count on from the cell before. If the data has shrunk, those past its end
            // are hidden by UpdateCellForIndex.
            UpdateCellForIndex(*_cells[i], _cells[i - 1]->_dataIndex + 1);
            PlaceAfter(*_cells[i], *_cells[i - 1]);
        }
    }
    FillVisibleRectWithCells();
    if (_isSnap)
        _snap.Initialize(CachedScrollView(), ItemCount(), CellHeightAtIndex(0), CellWidthAtIndex(0),
                         _snapOption_Circle);
}

float TableViewControllerBase::LengthOf(int count) const {
    double length = 0;
    // Spacing lies between items, not around them: three items of 100 with a spacing of 10 give
    // 320. The sum is kept in double so that rounding does not build up over a long list.
    for (int i = 0; i < count; ++i) length += SizeAt(i) + (i > 0 ? Spacing() : 0);
    return static_cast<float>(length);
}

void TableViewControllerBase::UpdateContentSize() {
    WidgetRect& content = CachedScrollView().Content();
    Vec2 size = content.SizeDelta();
    const int padding = _isVertical ? _padding.top + _padding.bottom : _padding.left + _padding.right;
    // Only the scrolling axis changes. A length of 320 with 20 of padding at both ends gives 360.
    size[_isVertical ? 1 : 0] = LengthOf(ItemCount()) + static_cast<float>(padding);
    content.SetSizeDelta(size);
}

void TableViewControllerBase::UpdateVisibleRect() {
    const Vec2 content = CachedScrollView().Content().AnchoredPosition();
    const Vec2 lead(visibleRectPadding.left, visibleRectPadding.top);
    const Vec2 size = CachedRect().Size() + lead + Vec2(visibleRectPadding.right, visibleRectPadding.bottom);
    // Vertically, content moved up by 150 with a top padding of 20 gives y = -130. The size grows
    // by the padding on both sides, so cells can be ready before they come into view.
    _visibleRect = {content.x + lead.x, lead.y - content.y, size.x, size.y};
}

void TableViewControllerBase::CreateFirstCell() {
    const auto isInBand = [this](float edge) { return edge >= BandStart() && edge <= BandEnd(); };
    auto start = static_cast<float>(_isVertical ? _padding.top : _padding.left);
    for (int i = 0; i < ItemCount(); start += SizeAt(i++) + Spacing()) {
        // An item is taken when either of its edges lies in the band. With a leading padding of
        // 20, items of 100, a spacing of 10 and a band from 250 to 750, item 2 spans 240 to 340
        // and becomes the first cell.
        if (isInBand(start) || isInBand(start + SizeAt(i)))
            return CreateCellForIndex(i).SetEdge(-Onward(), Onward() * start);
    }
}

void TableViewControllerBase::InitializePosition() {
    // The cells are moved but not bound again, so they keep their items. A horizontal list is left
    // as it is.
    if (!_isVertical || _cells.empty()) return;
    _cells[0]->SetTop({0, -_padding.top});
    for (size_t i = 1; i < _cells.size(); ++i) PlaceAfter(*_cells[i], *_cells[i - 1]);
}

void TableViewControllerBase::PlaceAfter(TableViewCellBase& cell, const TableViewCellBase& previous) const {
    cell.SetEdge(-Onward(), previous.Edge(Onward()) + Onward() * Spacing());
}

void TableViewControllerBase::FillVisibleRectWithCells() {
    while (!_cells.empty()) {
        const TableViewCellBase& last = *_cells.back();
        // Stops at the last item, or when the next cell would start beyond the band. With a band
        // end of 750 and a spacing of 10, a cell ending at 700 gets a successor at 710, and one
        // ending at 810 does not.
        if (last._dataIndex + 1 >= ItemCount() || EndOf(last) + Spacing() > BandEnd()) return;
        // Cells that take no room would never cover the band.
        if (_cells.size() > 1 && EndOf(last) <= EndOf(*_cells.front())) return;
        // The reference is to the cell itself and not to its slot in the queue, so it outlasts the
        // insertion.
        PlaceAfter(CreateCellForIndex(last._dataIndex + 1), last);
    }
}

// The direction comes from the band, not from the normalized position, which a list that fits its view does not have.
void TableViewControllerBase::OnScrollPosChanged(Vec2) {
    UpdateVisibleRect();
    const bool isOnward = BandStart() > std::exchange(prevScrollPos, BandStart());
    // The sign depends on the axis: moving onward is 1 in a vertical list and -1 in a horizontal
    // one, and ReuseCells undoes this with the same comparison. A band that has not moved counts
    // as moving back.
    ReuseCells(isOnward == _isVertical ? 1 : -1);
}

void TableViewControllerBase::ReuseCells(int scrollDirection) {
    if (_cells.empty() || scrollDirection == 0) return;
    (scrollDirection > 0) == _isVertical ? RecycleOnward() : RecycleBack();
    FillVisibleRectWithCells();
}

void TableViewControllerBase::RecycleOnward() {
    while (EndOf(*_cells.front()) < BandStart()) {
        const Ref<TableViewCellBase> cell = _cells.front();
        // The end, the place and the index are read before the queue changes, because in a queue
        // of one cell the first is also the last.
        const float lastEnd = EndOf(*_cells.back());
        const Vec2 start = _cells.back()->Edge(Onward()) + Onward() * Spacing();
        const int index = _cells.back()->_dataIndex + 1;
        _cells.pop_front();
        _cells.push_back(cell);
        // With cells 3 to 8 on show, cell 3 is bound to item 9 and placed after 8. Binding comes
        // first because it may change the cell's size.
        UpdateCellForIndex(*cell, index);
        cell->SetEdge(-Onward(), start);
        // A cell that takes no room would not move the end on, and the loop would not finish.
        if (EndOf(*cell) <= lastEnd) return;
    }
}

void TableViewControllerBase::RecycleBack() {
    // In a list shorter than its view, a cell that an overscroll moved past the end never leaves the band.
    const auto isSpare = [this] {
        const TableViewCellBase& first = *_cells.front();
        // True when the last cell shows no item while the band still has room before the first
        // cell and there is an earlier item to put there.
        return !IsItem(_cells.back()->_dataIndex) && first._dataIndex > 0 && StartOf(first) > BandStart();
    };
    while (StartOf(*_cells.back()) > BandEnd() || isSpare()) {
        const Ref<TableViewCellBase> cell = _cells.back();
        const float firstStart = StartOf(*_cells.front());
        const Vec2 end = _cells.front()->Edge(-Onward()) - Onward() * Spacing();
        const int index = _cells.front()->_dataIndex - 1;
        _cells.pop_back();
        _cells.push_front(cell);
        UpdateCellForIndex(*cell, index);
        // Held by its far edge, so that a new size grows away from the cell that follows.
        cell->SetEdge(Onward(), end);
        // As in RecycleOnward, a cell that does not reach further back ends the loop.
        if (StartOf(*cell) >= firstStart) return;
    }
}

void TableViewControllerBase::UpdateCellForIndex(TableViewCellBase& cell, int index) {
    // With ten items, -1 becomes 9 and 10 becomes 0. Other indices pass unchanged, so this covers
    // one step past either end.
    if (_infinityScroll) index = index == -1 ? ItemCount() - 1 : index == ItemCount() ? 0 : index;
    // Stored even when it is outside the data, because the neighbours count on from it.
    cell._dataIndex = index;
    if (IsItem(index)) {
        cell.GetNode().SetActive(true);
        ShowItem(cell, index);
        _isVertical ? cell.SetHeight(CellHeightAtIndex(index)) : cell.SetWidth(CellWidthAtIndex(index));
    } else {
        // The content is told first, while the node has not yet been switched off here. The cell
        // keeps its last size, so its neighbours are still placed as if it took up room.
        cell.DisableContent();
        cell.GetNode().SetActive(false);
    }
    // Recycling changes the order of the queue, so cells and layers are paired again after each
    // binding.
    PlaceUnderLayers();
}

TableViewCellBase& TableViewControllerBase::CreateCellForIndex(int index) {
    Node& clone = _cellBase->Clone(_cellBase->Parent());
    clone.SetLocalPosition({Vec2(clone.LocalPosition()), 0});
    clone.SetActive(true);
    if (_useLayer && _layerBase) {
        // The layer is added before its cell, so the binding below already finds one for it.
        Node& layer = *_layerList.emplace_back(&_layerBase->Clone(_layerBase->Parent()));
        Vec3 position = layer.LocalPosition();
        // Half of the first item's size, towards the negative side: a size of 100 gives -50.
        position[_isVertical ? 1 : 0] = -0.5f * SizeAt(0);
        layer.SetLocalPosition(position);
    }
    TableViewCellBase& cell = *_cells.emplace_back(clone.Get<TableViewCellBase>());
    // This binds and sizes the cell but leaves its place to the caller.
    UpdateCellForIndex(cell, index);
    return cell;
}

void TableViewControllerBase::PlaceUnderLayers() {
    for (size_t i = 0; i < std::min(_cells.size(), _layerList.size()); ++i)
        _cells[i]->GetNode().SetParent(_layerList[i]);
}

void TableViewControllerBase::SortingCellAt(SortingCellType sellType, int index) {
    // This comes before the index check, so a running snap stops even when there is no item to go
    // to.
    if (_isSnap && _snap.IsInitialize()) _snap.SetIsMoving(false);
    if (sellType == SortingCellType::None || !IsItem(index)) return;
    const float view = CachedRect().Size()[_isVertical ? 1 : 0], sum = LengthOf(index + 1), size = SizeAt(index);
    const auto padding =
        static_cast<float>(_isVertical ? _padding.top + _padding.bottom : _padding.left + _padding.right);
    const float range = LengthOf(ItemCount()) - view + padding;
    // The range is how far the content can scroll. A list that fits its view has none, and
    // dividing by it below would make no sense.
    if (range <= 0) return;

    float lead = size;
    // Padding aside, a horizontal item gets its centre on the view's centre, and a vertical one
    // gets its leading edge there.
    if (sellType == SortingCellType::Middle) lead = view / 2 + (_isVertical ? size : size / 2);
    if (sellType == SortingCellType::End) {
        // The lower bound of 1 keeps index 0 from dividing by zero.
        const float average = sum / static_cast<float>(std::max(index, 1));
        // A vertical list takes the whole view, and a horizontal one cuts it to a whole number of
        // average lengths. An average of zero or less must not be a divisor, so it takes the whole
        // view too.
        lead = (_isVertical || average <= 0 ? view : average * std::trunc(view / average)) - Spacing();
    }
    // Ten items of 100 with a spacing of 10, no padding and a view of 500 have a range of 1090 -
    // 500 = 590. For item 4 the sum is 540, so a lead of 100 gives 440 / 590, about 0.75.
    const float position = (sum - lead + padding) / range;
    // The vertical position runs from 1 at the top down to 0, so the share is turned round: 0.75
    // becomes 0.25.
    _isVertical ? CachedScrollView().SetVerticalPosition(1 - position)
                : CachedScrollView().SetHorizontalPosition(position);
}

}  // namespace Lumo
