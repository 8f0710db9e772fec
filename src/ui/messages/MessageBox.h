#pragma once

#include <deque>
#include <optional>

#include "core/Singletons.h"
#include "ui/PopUp.h"
#include "ui/messages/MessageBoxUtility.h"

namespace Engine {
class Text;
class Tween;
}  // namespace Engine

namespace Lumo {

/// One request for a message box.
struct MessageInfo {
    MessageBoxType Type = MessageBoxType::Type_None;
    std::string Msg;
    std::function<void()> Confirm, Cancel, Exit;
    std::function<bool()> WaitEnd;
    BtnStringType BtnstringType = BtnStringType::Confirm_Cancel;
    int WaitTime = 0;
};

/// The one modal box of the game. It shows its requests one after another; callers use `MessageBoxUtility`.
class MessageBox : public PersistentSingleton<MessageBox, PopUp> {
public:
    void MessageBoxPop(MessageInfo info);
    /// Drops every request without a callback.
    void Clear();
    bool IsEmpty() const { return _messageQueue.empty() && !_messageState; }
    void RefreshTitleText(LanguageType type);

    void ClickConfirmBtn() { Answer(&MessageInfo::Confirm); }
    void ClickCancelBtn() { Answer(&MessageInfo::Cancel); }
    void ClickExitBtn() { Answer(&MessageInfo::Exit); }
    void ClosePopUp(bool isUnconditional) override;
    bool IsOverPopUps() const override { return true; }

protected:
    void OnCreated() override;

private:
    void StartNext();
    void ShowButtons(MessageBoxType type);
    void ShowCaptions();
    void Answer(std::function<void()> MessageInfo::*callback);
    void End();
    Routine CountDown();
    Routine CheckWait();

    Ref<Node> _exitBtnImage, _confirmBtsGroup, _cancelBtsGroup, _progressImage;
    Ref<Text> _notifyText, _confirmText, _cancelText, _titleText;
    float _progressRotationTime = 1.5f;

    std::deque<MessageInfo> _messageQueue;
    std::optional<MessageInfo> _currentMessage;
    Ref<Tween> _progressRotation;
    /// A box is showing or closing.
    bool _messageState = false;

    REFLECTED(MessageBox)
};

}  // namespace Lumo
