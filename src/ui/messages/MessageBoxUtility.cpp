/*
 * Turns each static call into a `MessageInfo` and gives it to a routine of its own, which holds
 * the request until a box may show and then passes it to the `MessageBox` queue. A request
 * therefore lives in two places in turn: first in its waiting routine, then in the box. Clearing
 * and refreshing skip the routine and act on the box at once, if there is one.
 */
#include "ui/messages/MessageBoxUtility.h"

#include "core/CommonUtility.h"
#include "core/GameManager.h"
#include "core/scene/SceneControllManager.h"
#include "core/scene/SceneLoader.h"
#include "ui/messages/FadeInOut.h"
#include "ui/messages/MessageBox.h"

namespace Lumo {
namespace {

bool MayShow() {
    return MessageBox::Instance() && !FadeInOut::IsAnyFading() && !SceneLoader::IsAnyLoading() &&
           GameManager::SceneCtr->IsGeneralScene();
}

// Takes the request by value, so that the coroutine owns the text and callbacks over all the
// frames it waits.
Routine SetMessageBox(MessageInfo info) {
    while (!MayShow()) co_await Wait::NextFrame();
    // Nothing suspends between the last test and this call, so the instance that `MayShow` found
    // is still there.
    MessageBox::Instance()->MessageBoxPop(std::move(info));
}

void Request(MessageInfo info) {
    CommonUtility::StartRoutine(SetMessageBox(std::move(info)));
}

}  // namespace

void MessageBoxUtility::MessageBoxConfirm(std::string msg, Callback confirm, Callback exit,
                                          BtnStringType btnstringType) {
    // The values go by position: the empty braces stand for `Cancel` and `WaitEnd`. `Confirm`,
    // `Cancel` and `Exit` share one type, so a swap would still compile.
    Request({MessageBoxType::Type_Confirm, std::move(msg), std::move(confirm), {}, std::move(exit), {}, btnstringType});
}

void MessageBoxUtility::MessageBoxConfirmCancel(std::string msg, Callback confirm, Callback cancel, Callback exit,
                                                BtnStringType btnstringType) {
    Request({MessageBoxType::Type_ConfirmCancel,
             std::move(msg),
             std::move(confirm),
             std::move(cancel),
             std::move(exit),
             {},
             btnstringType});
}

void MessageBoxUtility::MessageBoxConfirmTimeWait(std::string msg, Callback confirm, int waitTime,
                                                  BtnStringType btnstringType) {
    Request({MessageBoxType::Type_Confirm_TimeWait,
             std::move(msg),
             std::move(confirm),
             {},
             {},
             {},
             btnstringType,
             waitTime});
}

void MessageBoxUtility::MessageBoxWaiting(std::string msg, std::function<bool()> waitEnd) {
    Request({.Type = MessageBoxType::Type_Waiting, .Msg = std::move(msg), .WaitEnd = std::move(waitEnd)});
}

void MessageBoxUtility::MessageBoxClear() {
    // Reaches only what the box holds; a request still waiting in `SetMessageBox` shows later.
    if (MessageBox::Instance()) MessageBox::Instance()->Clear();
}

void MessageBoxUtility::RefreshMessageBoxTitleText(LanguageType type) {
    if (MessageBox::Instance()) MessageBox::Instance()->RefreshTitleText(type);
}

}  // namespace Lumo
