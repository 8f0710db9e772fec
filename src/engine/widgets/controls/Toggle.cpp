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
    for (const Ref<Toggle>& member : _members) {
        if (member && member->IsOn()) return member;
    }
    return nullptr;
}

void ToggleGroup::SwitchOffAllBut(const Toggle* kept, bool notify) {
    for (const Ref<Toggle>& member : std::vector(_members)) {
        if (member && member.Get() != kept && member->IsOn()) member->Apply(false, notify);
    }
}

DESCRIBE(Toggle, Control) {
    MEMBERS(_isOn, _group, _whenOn, _whenOff, onChanged, SetOn);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (_group) std::erase_if(_group->_members, [&](const Ref<Toggle>& one) { return !one || one.Get() == this; });
    _group = group;
    if (_group) _group->_members.emplace_back(this);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) SetOn(!_isOn);
}

void Toggle::ListHandlers(std::vector<std::string>& names) const {
    ListBindings(onChanged, names);
}

void Toggle::OnCreated() {
    Control::OnCreated();
    SetGroup(_group ? _group.Get() : GetNode().GetAbove<ToggleGroup>());
    ShowState();
}

void Toggle::Switch(bool on, bool notify) {
    if (on == _isOn) return;
    _isOn = on;
    if (_group && _group->IsRunning() && IsRunning() && !_group->_allowNone && !_group->Selected()) _isOn = true;
    if (_group && _isOn) _group->SwitchOffAllBut(this, notify);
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
