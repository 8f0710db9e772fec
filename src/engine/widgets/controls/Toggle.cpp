/*
 * Switches toggles on and off and keeps a group's selection exclusive. `Switch` settles the new
 * state with the group first, and `Apply` then stores it, shows it and raises `onChanged`. The
 * group switches the others off through `Apply`, not `Switch`, so that its own rules do not run
 * again for each.
 */
#include "engine/widgets/controls/Toggle.h"

#include "engine/reflect/Describe.h"

namespace Engine {

DESCRIBE(ToggleGroup, Component) {
    MEMBERS(_allowNone, SwitchAllOff);
}

void ToggleGroup::NotifyOn(const Toggle& toggle) {
    SwitchOffAllBut(&toggle, true);
}

void ToggleGroup::SwitchAllOff() {
    SwitchOffAllBut(nullptr, true);
}

Toggle* ToggleGroup::Selected() const {
    for (const Ref<Toggle>& member : Members()) {
        if (member && member->IsOn()) return member;
    }
    return nullptr;
}

std::vector<Ref<Toggle>> ToggleGroup::Members() const {
    // A copy, so that handlers run by `SwitchOffAllBut` may join or leave the group during its
    // loop.
    std::vector<Ref<Toggle>> members = _joined;
    for (Toggle* toggle : GetNode().GetAllBelow<Toggle>(true)) {
        if (toggle->Group() == this) members.emplace_back(toggle);
    }
    return members;
}

void ToggleGroup::SwitchOffAllBut(const Toggle* kept, bool notify) {
    for (const Ref<Toggle>& member : Members()) {
        if (member && member.Get() != kept && member->IsOn()) member->Apply(false, notify);
    }
}

DESCRIBE(Toggle, Control) {
    MEMBERS(_isOn, _group, _whenOn, _whenOff, onChanged, SetOn);
}

ToggleGroup* Toggle::Group() const {
    return _group ? _group.Get() : GetNode().GetAbove<ToggleGroup>();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (_group) std::erase_if(_group->_joined, [&](const Ref<Toggle>& one) { return !one || one.Get() == this; });
    _group = group;
    if (_group) _group->_joined.emplace_back(this);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) SetOn(!_isOn);
}

void Toggle::ListHandlers(std::vector<std::string>& names) const {
    ListBindings(onChanged, names);
}

void Toggle::OnCreated() {
    Control::OnCreated();
    // Joins the group named in scene data; any earlier entry is removed first, so it is listed
    // once.
    SetGroup(_group);
    ShowState();
}

void Toggle::Switch(bool on, bool notify) {
    if (on == _isOn) return;
    _isOn = on;
    if (ToggleGroup* group = Group()) {
        // When switching off, `_isOn` is already false here, so `Selected` finds only other
        // toggles. Tapping the sole selected toggle therefore turns it back on, and `onChanged` is
        // raised with true again.
        if (group->IsRunning() && IsRunning() && !group->_allowNone && !group->Selected()) _isOn = true;
        if (_isOn) group->SwitchOffAllBut(this, notify);
    }
    // A handler raised while the others switch off may have destroyed this toggle.
    if (IsAlive()) Apply(_isOn, notify);
}

void Toggle::Apply(bool on, bool notify) {
    _isOn = on;
    ShowState();
    if (notify) onChanged.Raise(on);
}

void Toggle::ShowState() {
    if (_whenOn) _whenOn->SetActive(_isOn);
    if (_whenOff) _whenOff->SetActive(!_isOn);
}

}  // namespace Engine
