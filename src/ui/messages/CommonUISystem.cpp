/*
 * Hooks the loading block, the fade and the message box into `SceneBase`, which reaches them
 * through the functions stored in `Uses`.
 */
#include "ui/messages/CommonUISystem.h"

#include "core/scene/SceneBase.h"
#include "data/text/LanguageUtility.h"
#include "engine/reflect/Describe.h"
#include "platform/Device.h"
#include "ui/messages/FadeInOut.h"
#include "ui/messages/LoadingBlockUtility.h"
#include "ui/messages/MessageBox.h"

namespace Lumo {

DESCRIBE(CommonUISystem, CommonBehaviour) {
    MEMBERS(block, messageBox);
}

void CommonUISystem::ServeScenes() {
    SceneBase::Uses.isBusy = [] { return LoadingBlockUtility::IsLoading() || FadeInOut::IsAnyFading(); };
    SceneBase::Uses.clearMessageBox = MessageBoxUtility::MessageBoxClear;
    SceneBase::Uses.askToQuit = [](std::function<void()> stay) {
        // Only the first callback quits. Both others are `stay`, so the asking scene hears of a
        // refusal either way.
        MessageBoxUtility::MessageBoxConfirmCancel(
            LanguageUtility::GetDescription("OPTION_LOG_OUT"), [] { Platform::Device::Current().Quit(); }, stay, stay);
    };
}

}  // namespace Lumo
