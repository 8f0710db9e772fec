#pragma once

#include "core/sound/FXSound.h"
#include "engine/widgets/controls/Button.h"
#include "ui/callbacks/EventDelegateList.h"

namespace Lumo {
inline namespace UI {

/// The game's button: it clicks, bounces, can be held, and can refuse a double tap or a tap while offline.
class CommonButton : public Button {
public:
    enum class ClickAnimationType { None, Default };

    /// Says whether the login sequence has succeeded. While it is empty, it has not.
    static inline std::function<bool()> IsLoginDone;

    void ClickAnimation(ClickAnimationType type, Node& obj) const;
    float _LongClickDuration() const { return _longClickDuration; }
    float _PressCheckDuration() const { return _pressCheckDuration; }
    Event<>& onLongClick() { return _onLongClick; }
    /// Raised again and again while the button is held.
    Event<>& onPress() { return _onPress; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void ListHandlers(std::vector<std::string>& names) const override;

private:
    bool PassesGuards() const;
    Routine LongClick();
    Routine Press();

    float _longClickDuration = 1;
    Event<> _onLongClick;
    float _pressCheckDuration = 1;
    Event<> _onPress;
    EventDelegateList _onClickEvent, _onLongClickEvent;
    FXSound _clickSound = FXSound::Btn_Click;
    float _clickSoundVolume = 1;
    ClickAnimationType _animationType = ClickAnimationType::Default;
    std::vector<Ref<Node>> _animationObjList;
    bool _onlineCheck = false;
    bool _loginDoneCheck = false;
    bool _useClickDelay = false;

    static constexpr float _clickDelayTime = 0.5f;
    RoutineHandle _routineLongClick, _routinePress;
    double _clickTime = -_clickDelayTime;

    REFLECTED(CommonButton)
};
DESCRIBE_ENUM(CommonButton::ClickAnimationType, None, Default)

}  // namespace UI
}  // namespace Lumo
