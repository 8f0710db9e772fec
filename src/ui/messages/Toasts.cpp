/*
 * Shows two kinds of notice that need no answer. `TossMessage` has a single text and timer, which
 * each call overwrites. `InstanceMessage` queues its calls, and one routine works through the
 * queue, unfolding, holding and folding each notice.
 */
#include "ui/messages/Toasts.h"

#include "core/Waits.h"
#include "engine/reflect/Describe.h"
#include "engine/widgets/graphics/Text.h"

namespace Lumo {

DESCRIBE(TossMessage, CommonBehaviour) {
    MEMBERS(_uiGroup, _messageText, _durationTime);
}

void TossMessage::SetTossMessage(const std::string& msg) {
    _uiGroup->SetActive(true);
    _messageText->SetText(msg);
    // Without this the old timer would hide the new text: with a duration of 1, a message set at
    // 0.6 would vanish at 1.0 instead of 1.6.
    Tweens::Clear(_delayTween);
    _delayTween = &Tweens::After(*this, _durationTime, [this] { _uiGroup->SetActive(false); });
}

DESCRIBE(InstanceMessage, CommonBehaviour) {
    MEMBERS(_uiGroup, _alphaObjectList, _messageText, _appearTime, _waitTime, _disAppearTime, _appearTweenType,
            _disAppearTweenType);
}

void InstanceMessage::SetInstanceMessage(std::string msg, float x, float y, float z) {
    // Turns a written backslash and n, two characters, into one real line break.
    for (size_t at = 0; (at = msg.find("\\n", at)) != std::string::npos;) msg.replace(at, 2, "\n");
    _instanceMessageQueue.push_back({std::move(msg), {x, y, z}});
    // A running `ShowAll` finds the new entry by itself; a second routine would fight it for the
    // same group.
    if (!_isMessage) StartRoutine(ShowAll());
}

Routine InstanceMessage::ShowAll() {
    const std::function<void(float)> unfold = [this](float share) { Unfold(share); };
    _isMessage = true;
    for (; !_instanceMessageQueue.empty(); _instanceMessageQueue.pop_front()) {
        Tweens::Cancel(*this);
        // Folded before it is switched on, so the notice doesn't flash at full size.
        Unfold(0);
        _uiGroup->SetActive(true);
        _uiGroup->SetPosition(_instanceMessageQueue.front().Pos);
        _messageText->SetText(_instanceMessageQueue.front().Message);
        Tweens::Float(*this, 0, 1, _appearTime, unfold).SetEase(_appearTweenType);
        // The tween runs alongside, so the wait covers it and the hold: 0.2 + 1 = 1.2 seconds by
        // default.
        co_await WaitSecond::Get(_appearTime + _waitTime);
        Tweens::Float(*this, 1, 0, _disAppearTime, unfold).SetEase(_disAppearTweenType);
        co_await WaitSecond::Get(_disAppearTime);
        _uiGroup->SetActive(false);
    }
    _isMessage = false;
}

void InstanceMessage::Unfold(float share) {
    _uiGroup->SetLocalScale({1, share, 1});
    for (const auto& graphic : _alphaObjectList) graphic->SetAlpha(share);
}

void InstanceMessageUtility::SetInstanceMessage(std::string msg, float pos_x, float pos_y, float pos_z) {
    if (InstanceMessage::Instance())
        InstanceMessage::Instance()->SetInstanceMessage(std::move(msg), pos_x, pos_y, pos_z);
}

}  // namespace Lumo
