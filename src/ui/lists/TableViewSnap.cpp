/*
 * Brings a scroll view to rest on whole items. Drags, swipes and index requests set a target
 * through `GlideTo`, which moves nothing itself; `Update`, meant to run once a frame, eases the
 * view toward it and reports through the callbacks. Positions are shares of the scrollable length,
 * and `_itemInterval` converts them to item numbers and back. `Initialize` has to come first, and
 * again when the item count or a size changes.
 */
#include "ui/lists/TableViewSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Time.h"
#include "engine/scene/WidgetRect.h"
#include "engine/widgets/controls/ScrollView.h"

namespace Lumo {

void TableViewSnap::Initialize(ScrollView& scrollView, int tableCount, float cellBaseHeightSize,
                               float cellBaseWidthSize, bool isCircular) {
    _scrollView = &scrollView;
    _isLerp = false;
    _tableCount = tableCount;
    const Vec2 view = scrollView.Viewport().Size();
    _itemInterval = scrollView.ScrollsVertically() ? GetItemInterval(view.y, tableCount, cellBaseHeightSize)
                                                   : GetItemInterval(view.x, tableCount, cellBaseWidthSize);
    IsCircularScrollItem = isCircular;
}

// The last viewful needs no scrolling, so it comes off the length. Five cells of 100 in a view of
// 200 leave 400 - 100 = 300 to scroll, and the interval is 100 / 300, a third. An empty list gives
// a negative length and so 0.
float TableViewSnap::GetItemInterval(float viewSize, int tableCount, float cellSize) {
    const float scrollable = static_cast<float>(tableCount - 1) * cellSize - (viewSize - cellSize);
    return scrollable > 0 ? cellSize / scrollable : 0;
}

void TableViewSnap::SetEventCallback(std::function<void()> moveStartCallback, std::function<void(int)> moveEndCallback,
                                     std::function<void(int)> moveCurrentIndexChangeCallback, float Speed) {
    _moveStartCallback = std::move(moveStartCallback);
    _moveEndCallback = std::move(moveEndCallback);
    _moveCurrentIndexChangeCallback = std::move(moveCurrentIndexChangeCallback);
    _setSpeed = Speed;
}

void TableViewSnap::Update() {
    if (!IsInitialize()) return;
    if (_isLerp) StepGlide();
    if (_isFastSwipeTimer) _fastSwipeCounter += Time::RealDelta();
}

void TableViewSnap::StepGlide() {
    // A step covers a share of what is left, so the glide slows toward its target: speed 7.5 at
    // 0.02 s moves it 0.15 of the way.
    const float position = Lerp(CurrentScrollNormalized(), _lerpTarget, _setSpeed * Time::Delta());
    const float distance = _itemInterval > 0 ? std::abs(position - _lerpTarget) / _itemInterval : 0;
    // Easing alone would only creep closer, so less than a thousandth of an item counts as there.
    // With an interval of 0 the glide ends in its first step and leaves the view where it is.
    const bool hasArrived = distance < 0.001f;
    if (_itemInterval > 0) SetCurrentScrollNormalized(hasArrived ? _lerpTarget : position);
    if (distance < 0.5f) Tell(_moveCurrentIndexChangeCallback);
    if (!hasArrived) return;
    // Cleared before the end callback, so that a glide started there is kept.
    _isLerp = false;
    Tell(_moveEndCallback);
}

float TableViewSnap::CurrentScrollNormalized() const {
    return _scrollView->ScrollsVertically() ? 1 - _scrollView->Position().y : _scrollView->Position().x;
}

void TableViewSnap::SetCurrentScrollNormalized(float position) {
    _scrollView->ScrollsVertically() ? _scrollView->SetVerticalPosition(1 - position)
                                     : _scrollView->SetHorizontalPosition(position);
}

bool TableViewSnap::IsRestricted() const {
    return _scrollView->Movement() != ScrollMovement::Unrestricted;
}

int TableViewSnap::NearestItem(float position) const {
    return _itemInterval > 0 ? static_cast<int>(std::lrint(position / _itemInterval)) : 0;
}

int TableViewSnap::CurrentTableDataIndex() const {
    // An empty list has to leave here, because neither the clamp nor the remainder below works
    // with a count of 0.
    if (!IsInitialize() || _tableCount <= 0) return 0;
    const int item = NearestItem(CurrentScrollNormalized());
    // On a wheel of 5, item 7 becomes 2, and item -1 becomes (-1 + 5) % 5 = 4.
    return IsRestricted() ? std::clamp(item, 0, _tableCount - 1) : (item % _tableCount + _tableCount) % _tableCount;
}

float TableViewSnap::FindClosestFrom(float startNormalize) const {
    const int item = NearestItem(startNormalize);
    if (!IsRestricted()) return static_cast<float>(item) * _itemInterval;
    // Late items may start beyond the end of the scroll: with an interval of a third, item 4 would
    // stand at 1.33 and is held at 1.
    return Clamp01(static_cast<float>(std::max(0, std::min(item, _tableCount - 1))) * _itemInterval);
}

void TableViewSnap::SelectTableData(int tableIndex) {
    if (tableIndex < 0 || tableIndex >= _tableCount) return;
    if (IsRestricted()) {
        GlideTo(FindClosestFrom(static_cast<float>(tableIndex) * _itemInterval));
    } else {
        // A wheel stays in the lap that it stands in.
        GlideTo(FindClosestFrom(CurrentScrollNormalized()) +
                _itemInterval * static_cast<float>(tableIndex - CurrentTableDataIndex()));
    }
    TellStart();
}

bool TableViewSnap::IsAtEnd(int direction) const {
    return IsRestricted() && CurrentTableDataIndex() == (direction > 0 ? _tableCount - 1 : 0);
}

void TableViewSnap::Turn(int direction) {
    if (!IsInitialize()) return;
    if (!IsAtEnd(direction)) {
        GlideOne(direction);
    } else if (IsCircularScrollItem) {
        SelectTableData(direction > 0 ? 0 : _tableCount - 1);
    }
    TellStart();
}

void TableViewSnap::GlideOne(int direction) {
    const float step = IsAtEnd(direction) ? 0 : static_cast<float>(direction) * _itemInterval;
    GlideTo(FindClosestFrom(CurrentScrollNormalized() + step));
}

void TableViewSnap::GlideTo(float target) {
    _isLerp = true;
    _lerpTarget = target;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): by value, because a callback may replace itself.
void TableViewSnap::Tell(std::function<void(int)> callback) const {
    if (callback) callback(CurrentTableDataIndex());
}

void TableViewSnap::TellStart() const {
    if (_moveStartCallback) _moveStartCallback();
}

void TableViewSnap::OnBeginDrag(const PointerEvent&) {
    if (!IsInitialize()) return;
    _isStartDrag = false;
    _startNormalized = CurrentScrollNormalized();
    _fastSwipeCounter = 0;
    _isFastSwipeTimer = true;
    TellStart();
}

void TableViewSnap::OnDrag(const PointerEvent& event) {
    _isLerp = false;
    // The flag is still set if no beginning was taken in since the last drag ended; this event
    // then serves as the beginning.
    if (_isStartDrag) OnBeginDrag(event);
}

void TableViewSnap::OnEndDrag(const PointerEvent&) {
    _isStartDrag = true;
    if (!IsInitialize()) return;
    GlideTo(FindClosestFrom(CurrentScrollNormalized()));
    if (!UseFastSwipe) return;
    _isFastSwipeTimer = false;
    const float moved = CurrentScrollNormalized() - _startNormalized;
    // With an interval of 0.25, a swipe must move more than 0.025 within 0.5 s. Going from 0.25 to
    // 0.3 does, and item 1 is still the nearest, so the list turns on to item 2.
    const bool isQuick = _fastSwipeCounter <= _fastSwipeTarget && std::abs(moved) > FastSwipeThreshold * _itemInterval;
    // A swipe that has already carried the list to another item ends there; it would otherwise turn two.
    if (isQuick && NearestItem(CurrentScrollNormalized()) == NearestItem(_startNormalized))
        GlideOne(moved > 0 ? 1 : -1);
}

}  // namespace Lumo
