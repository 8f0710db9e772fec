/*
 * Adds drag callbacks to scroll views and lets a nested one hand drags to the hub's pager.
 * CommonScrollView scrolls first, then runs its callback list and its action. CommonScrollViewEx
 * picks the receiver when a drag begins and keeps to it until the drag ends or the view is
 * disabled. DragThreshold sets how far a pointer must travel before a drag begins.
 */
#include "ui/lists/CommonScrollView.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Screen.h"
#include "engine/widgets/input/Pointers.h"

namespace Lumo {

DESCRIBE(CommonScrollView, ScrollView) {
    MEMBERS(_onBeginDragCallback, _onDragCallback, _onEndDragCallback);
}

void CommonScrollView::OnBeginDrag(const PointerEvent& event) {
    ScrollView::OnBeginDrag(event);
    _onBeginDragCallback.Execute();
    if (_onBeginDragAction) _onBeginDragAction(event);
}

void CommonScrollView::OnDrag(const PointerEvent& event) {
    ScrollView::OnDrag(event);
    _onDragCallback.Execute();
    if (_onDragAction) _onDragAction(event);
}

void CommonScrollView::OnEndDrag(const PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    _onEndDragCallback.Execute();
    if (_onEndDragAction) _onEndDragAction(event);
}

DESCRIBE(CommonScrollViewEx, ScrollView) {}

void CommonScrollViewEx::Route(void (DragHandler::*handler)(const PointerEvent&), const PointerEvent& event) {
    DoForParents<DragHandler>([&](DragHandler& pager) { (pager.*handler)(event); });
}

void CommonScrollViewEx::OnPotentialDrag(const PointerEvent& event) {
    // The direction is not known yet, so both the pager and this view prepare for the drag.
    Route(&DragHandler::OnPotentialDrag, event);
    ScrollView::OnPotentialDrag(event);
}

void CommonScrollViewEx::OnBeginDrag(const PointerEvent& event) {
    const Vec2 move = glm::abs(event.delta);
    // In a list that scrolls only vertically, a move of (8, 3) goes to the pager, while (3, 8) and
    // the tie (5, 5) stay here. A view that scrolls both ways keeps its drags.
    routeToParent = (!ScrollsHorizontally() && move.x > move.y) || (!ScrollsVertically() && move.x < move.y);
    routeToParent ? Route(&DragHandler::OnBeginDrag, event) : ScrollView::OnBeginDrag(event);
    if (_onBeginDragAction) _onBeginDragAction(event);
}

void CommonScrollViewEx::OnDrag(const PointerEvent& event) {
    routeToParent ? Route(&DragHandler::OnDrag, event) : ScrollView::OnDrag(event);
    if (_onDragAction) _onDragAction(event);
}

void CommonScrollViewEx::OnEndDrag(const PointerEvent& event) {
    // The flag is cleared before the pager hears of the end, so a disable during that call does
    // not send a second one.
    std::exchange(routeToParent, false) ? Route(&DragHandler::OnEndDrag, event) : ScrollView::OnEndDrag(event);
    if (_onEndDragAction) _onEndDragAction(event);
}

// A page that is swiped out of sight gets no more events, and would leave the pager in the middle of its drag.
void CommonScrollViewEx::OnDisabled() {
    ScrollView::OnDisabled();
    if (std::exchange(routeToParent, false)) Route(&DragHandler::OnEndDrag, {});
}

DESCRIBE(DragThreshold, Component) {
    MEMBERS(dragThresholdCM);
}

void DragThreshold::OnCreated() {
    // At 254 dots per inch, 0.5 cm gives 0.5 * 254 / 2.54 = 50 pixels.
    Pointers::SetDragThreshold(static_cast<int>(dragThresholdCM * Screen::Dpi() / inchToCm));
}

}  // namespace Lumo
