/*
 * Shows queued messages one at a time in a single box. `StartNext` takes the front message, and an
 * answer, a countdown or a finished wait leads to `End`, which hides the box and then calls
 * `StartNext` again. `_messageState` stays true from the first message until the queue runs dry,
 * also while the box is hiding, so a message that arrives meanwhile only joins the queue.
 */
#include "ui/messages/MessageBox.h"

#include "core/Waits.h"
#include "data/text/LanguageUtility.h"
#include "engine/reflect/Describe.h"
#include "engine/widgets/graphics/Text.h"
#include "ui/effects/TweenAnimationUtility.h"

namespace Lumo {

DESCRIBE(MessageBox, PopUp) {
    MEMBERS(_exitBtnImage, _confirmBtsGroup, _cancelBtsGroup, _progressImage, _notifyText, _confirmText, _cancelText,
            _titleText, _progressRotationTime, ClickConfirmBtn, ClickCancelBtn, ClickExitBtn);
}

void MessageBox::OnCreated() {
    PersistentSingleton::OnCreated();
    if (Instance() == this) RefreshTitleText({});
}

void MessageBox::RefreshTitleText(LanguageType) {
    _titleText->SetText(LanguageUtility::GetDescription("MAIN_NOTICE_TITLE"));
    ShowCaptions();
}

void MessageBox::ShowCaptions() {
    // `OnCreated` gets here before there is a message, and the captions are then the confirm and
    // cancel ones.
    const bool isYesNo = _currentMessage && _currentMessage->BtnstringType == BtnStringType::Yes_No;
    _confirmText->SetText(LanguageUtility::GetDescription(isYesNo ? "YES" : "CONFIRM"));
    _cancelText->SetText(LanguageUtility::GetDescription(isYesNo ? "NO" : "CANCEL"));
}

void MessageBox::MessageBoxPop(MessageInfo info) {
    _messageQueue.push_back(std::move(info));
    if (!_messageState) StartNext();
}

void MessageBox::StartNext() {
    _messageState = !_messageQueue.empty();
    if (!_messageState) return;
    _currentMessage = std::move(_messageQueue.front());
    _messageQueue.pop_front();

    Show();
    ShowButtons(_currentMessage->Type);
    RefreshTitleText({});
    _notifyText->SetText(_currentMessage->Msg);
    if (_currentMessage->Type == MessageBoxType::Type_Confirm_TimeWait) StartRoutine(CountDown());
    if (_currentMessage->Type == MessageBoxType::Type_Waiting) StartRoutine(CheckWait());
}

void MessageBox::ShowButtons(MessageBoxType type) {
    using enum MessageBoxType;
    _exitBtnImage->SetActive(type == Type_Confirm || type == Type_ConfirmCancel);
    _confirmBtsGroup->SetActive(type == Type_Confirm || type == Type_ConfirmCancel || type == Type_Confirm_TimeWait);
    _cancelBtsGroup->SetActive(type == Type_ConfirmCancel);
    _progressImage->SetActive(type == Type_Waiting);
    if (type == Type_Waiting) _progressRotation = TweenAnimationUtility::Spin(*_progressImage, _progressRotationTime);
}

// The callback runs before the box closes, so that a box it asks for comes after this one.
void MessageBox::Answer(std::function<void()> MessageInfo::*callback) {
    if (!IsOpen()) return;
    // Works on a copy of the function, which stays valid if the callback changes the current
    // message.
    if (const auto call = *_currentMessage.*callback) Console::Guard(call);
    if (IsOpen()) End();
}

void MessageBox::End() {
    // Also stops a countdown that was answered early; it would otherwise press confirm a second
    // time.
    StopRoutines();
    Tweens::Clear(_progressRotation);
    Hide([this] { StartNext(); });
}

// Countdown and waiting messages match neither case and stay open.
void MessageBox::ClosePopUp(bool) {
    if (!_currentMessage) return;
    if (_currentMessage->Type == MessageBoxType::Type_ConfirmCancel) ClickCancelBtn();
    if (_currentMessage->Type == MessageBoxType::Type_Confirm) ClickExitBtn();
}

// Drops every message without running its callbacks. The state is reset here because `StartNext`
// is not called, and a later message would otherwise wait in the queue forever.
void MessageBox::Clear() {
    _messageQueue.clear();
    _messageState = false;
    StopRoutines();
    Tweens::Clear(_progressRotation);
    HideAtOnce();
}

Routine MessageBox::CountDown() {
    co_await Wait::NextFrame();
    // A `WaitTime` of 3 shows 3, 2, 1 and 0 and confirms right after the 0, so after three waits.
    // A negative time counts as 0.
    for (int left = std::max(_currentMessage->WaitTime, 0);; --left) {
        _notifyText->SetText(_currentMessage->Msg +
                             LanguageUtility::GetDescriptionFormat("RETURN_TO_TITLE_SEC_COUNT", left));
        if (left == 0) break;
        co_await WaitSecond::Get(1);
    }
    ClickConfirmBtn();
}

Routine MessageBox::CheckWait() {
    while (_currentMessage->WaitEnd && !_currentMessage->WaitEnd()) co_await WaitSecond::Get(1);
    End();
}

}  // namespace Lumo
