#include "delivery/views/AssetBundlePop.h"

#include "engine/reflect/Describe.h"
#include "engine/widgets/graphics/Text.h"

namespace Lumo {

DESCRIBE(AssetBundlePop, PopUp) {
    MEMBERS(_descriptionText, OnClickConfirm, OnClickCancel);
}

void AssetBundlePop::OpenPop(const std::string& text, std::function<void()> confirm, std::function<void()> cancel) {
    Show();
    Confirm = std::move(confirm);
    Cancel = std::move(cancel);
    _descriptionText->SetText(text);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): by value, because a callback may replace its own member.
void AssetBundlePop::Answer(std::function<void()> callback) {
    // The buttons can still be hit while it closes.
    if (!IsOpen()) return;
    callback();
    ClosePop();
}

}  // namespace Lumo
