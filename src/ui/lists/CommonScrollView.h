#pragma once

#include "engine/widgets/controls/ScrollView.h"
#include "ui/callbacks/EventDelegateList.h"

namespace Lumo {

/// A scroll view that tells code of its drags.
class ObservedScrollView : public ScrollView {
public:
    using DragAction = std::function<void(const PointerEvent&)>;
    DragAction _onBeginDragAction, _onDragAction, _onEndDragAction;
};

/// A scroll view that also runs callback lists on its drags.
class CommonScrollView : public ObservedScrollView {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    EventDelegateList _onBeginDragCallback, _onDragCallback, _onEndDragCallback;

    REFLECTED(CommonScrollView)
};

/// A scroll view inside a hub page: a drag across its own axis turns the hub's pages.
class CommonScrollViewEx : public ObservedScrollView {
public:
    /// The hub's pager puts its scroll view here.
    static inline Ref<ScrollView> MainScroll;

    /// Runs `action` on every `T` on the pager's node.
    template <class T, class Action>
    static void DoForParents(Action action) {
        for (size_t i = 0; MainScroll && i < MainScroll->GetNode().Components().size(); ++i)
            if (auto* handler = dynamic_cast<T*>(MainScroll->GetNode().Components()[i])) action(*handler);
    }

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnDisabled() override;

private:
    static void Route(void (DragHandler::*handler)(const PointerEvent&), const PointerEvent& event);

    bool routeToParent = false;

    REFLECTED(CommonScrollViewEx)
};

/// Makes a drag begin after a physical distance.
class DragThreshold : public Component {
protected:
    void OnCreated() override;

private:
    static constexpr float inchToCm = 2.54f;
    float dragThresholdCM = 0.5f;

    REFLECTED(DragThreshold)
};

}  // namespace Lumo
