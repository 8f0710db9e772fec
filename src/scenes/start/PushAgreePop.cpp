/*
 * Asks for consent to reminders with a tick box that starts ticked. Toggling changes only the flag
 * and its mark; the choice is stored when the agree button is pressed.
 */
#include "scenes/start/PushAgreePop.h"

#include "core/time/DateTime.h"
#include "data/settings/OptionDataManager.h"
#include "data/text/LanguageUtility.h"
#include "engine/reflect/Describe.h"
#include "ui/messages/Toasts.h"

namespace Lumo {

DESCRIBE(PushAgreePop, PopUp) {
    MEMBERS(_agreeCheckImage, OnClickAgreeCheck, OnClickAgree);
}

void PushAgreePop::OpenePop() {
    // The mark is set from the flag before showing, so the two agree from the start.
    _agreeCheckImage->SetActive(_isAgreeCheck);
    Show();
}

void PushAgreePop::OnClickAgreeCheck() {
    _isAgreeCheck = !_isAgreeCheck;
    _agreeCheckImage->SetActive(_isAgreeCheck);
}

void PushAgreePop::OnClickAgree() {
    Hide();
    OptionDataManager::Instance().SetIsLocalPushState(_isAgreeCheck);
    // Recorded for a refusal as well, since the question has been answered either way. Only
    // consent goes on to the message below, which carries the current time.
    OptionDataManager::Instance().SetIsPushAgreePopState(true);
    if (!_isAgreeCheck) return;
    TossMessage::Instance()->SetTossMessage(
        LanguageUtility::GetDescriptionFormat("INTRO_TERM_TOAST_MESSAGE", DateTime::Now().ToString()));
}

}  // namespace Lumo
