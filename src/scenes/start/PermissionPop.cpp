/*
 * Shows a text with a confirm and a cancel callback, and routes both buttons and every close
 * through Answer.
 */
#include "scenes/start/PermissionPop.h"

#include "engine/reflect/Describe.h"
#include "engine/widgets/graphics/Text.h"

namespace Lumo {

DESCRIBE(PermissionPop, PopUp) {
    MEMBERS(_getDescriptionText, _exitButtonObj, OnClickCinfirm, OnClickCancel);
}

void PermissionPop::OpenPop(const std::string& text, Callback confirm, Callback cancel, bool exitButton) {
    Show();
    SetPopup(text, std::move(confirm), std::move(cancel), exitButton);
}

void PermissionPop::SetPopup(const std::string& text, Callback confirm, Callback cancel, bool exitButton) {
    _getDescriptionText->SetText(text);
    // A new pair replaces the old one, whose callbacks are dropped without being run.
    Confirm = std::move(confirm);
    Cancel = std::move(cancel);
    if (exitButton) _exitButtonObj->SetActive(true);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): by value, because the member it came from is cleared first.
void PermissionPop::Answer(Callback callback) {
    // Cleared and hidden before the callback runs, so that a callback may open this pop-up again
    // without losing its new callbacks or being closed. A second tap finds both empty and runs
    // nothing.
    Confirm = Cancel = nullptr;
    Hide();
    if (callback) callback();
}

}  // namespace Lumo
