#pragma once

#include "core/sound/FXSound.h"
#include "engine/widgets/controls/Toggle.h"
#include "ui/callbacks/EventDelegateList.h"

namespace Lumo {
inline namespace UI {

/// What the game's two toggles share: their sounds, and being on by default.
class SoundingToggle : public Toggle {
public:
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    /// It is switched on whenever it is enabled.
    bool isOnDefault = false;

private:
    FXSound hoverSound = FXSound::None, clickSound = FXSound::None;
    float hoverSoundVolume = 1, clickSoundVolume = 1;

    REFLECTED(SoundingToggle)
};

/// A toggle with callback lists for on, off and a long press.
class CommonToggle : public SoundingToggle {
public:
    void onValueCahanged(bool isOn);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void ListHandlers(std::vector<std::string>& names) const override;

    EventDelegateList onSelected, onUnselected, onLongClick;
    /// While false, a change runs no list.
    bool isSendEvent = true;

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    Routine LongClick(PointerEvent event);

    float LongClickDuration = 1;
    RoutineHandle _routine;

    REFLECTED(CommonToggle)
};

/// A tab whose frames show while it is on.
class CommonTabToggle : public SoundingToggle {
public:
    void Refresh(bool value);

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    std::vector<Ref<Node>> _frames;

    REFLECTED(CommonTabToggle)
};

}  // namespace UI
}  // namespace Lumo
