/*
 * Builds a message box from a text of the language table and hands it the same quit action for
 * more than one answer.
 */
#include "delivery/bundles/StorageFullMessage.h"

#include "data/text/LanguageUtility.h"
#include "platform/Device.h"
#include "ui/messages/MessageBoxUtility.h"

namespace Lumo {

void ShowStorageFullMessage() {
    const auto quit = [] { Platform::Device::Current().Quit(); };
    MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription("TITLE_MSG_STORAGE_FULL_ERR"), quit, quit,
                                         BtnStringType::Confirm_Cancel);
}

}  // namespace Lumo
