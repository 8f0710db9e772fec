#pragma once

#include <vector>

#include "engine/widgets/controls/Control.h"

namespace Engine {

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    /// Switches every other toggle off.
    void NotifyOn(const Toggle& toggle);
    void SwitchAllOff();
    /// Null when none is on.
    Toggle* Selected() const;

private:
    friend class Toggle;
    std::vector<Ref<Toggle>> Members() const;
    void SwitchOffAllBut(const Toggle* kept, bool notify);

    /// Whether the toggle that is on may be switched off.
    bool _allowNone = false;
    /// The toggles that name this group; they may stand anywhere.
    std::vector<Ref<Toggle>> _joined;

    REFLECTED(ToggleGroup)
};

/// A switch that a tap turns on or off.
class Toggle : public Control {
public:
    bool IsOn() const { return _isOn; }
    /// Raises `onChanged` when that changes it. A group's selected toggle stays on, and raises it again.
    void SetOn(bool on) { Switch(on, true); }
    void SetOnSilently(bool on) { Switch(on, false); }
    /// Its own `group`, else the nearest one above; may be null.
    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEvent& event) override;
    void ListHandlers(std::vector<std::string>& names) const override;

    Event<bool> onChanged;

protected:
    void OnCreated() override;

private:
    friend class ToggleGroup;
    void Switch(bool on, bool notify);
    void Apply(bool on, bool notify);
    void ShowState();

    bool _isOn = false;
    Ref<ToggleGroup> _group;
    /// Active only while it is on, and only while it is off.
    Ref<Node> _whenOn, _whenOff;

    REFLECTED(Toggle)
};

}  // namespace Engine
