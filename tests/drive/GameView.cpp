/*
 * Reads the state of the running game for the driver: scene, hub page, pop-ups, avatar and visible
 * texts. Each answer is a snapshot of the current frame, so a caller that waits for a change has
 * to ask again after every step. Page builds on IsChangingScene, and IsAskingToQuit joins PopUps
 * with ShowsText.
 */
#include "tests/drive/GameView.h"

#include <algorithm>

#include "avatar/rig/AvatarController.h"
#include "core/scene/SceneBase.h"
#include "core/scene/SceneLoader.h"
#include "data/text/LanguageUtility.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/controls/ScrollView.h"
#include "scenes/hub/BottomMenuContoller.h"
#include "scenes/hub/MainMenuScrollController.h"
#include "tests/support/WidgetProbe.h"
#include "ui/messages/FadeInOut.h"

namespace Drive::GameView {

using namespace Lumo;

std::string Scene() {
    return World::Use<Scenes>().ActiveName();
}

bool IsChangingScene() {
    const auto fade = FadeInOut::Instance();
    return SceneLoader::IsAnyLoading() || (fade && (fade->IsFade() || fade->IsCovering()));
}

std::optional<std::string> Page() {
    const auto pager = MainMenuScrollController::Instance();
    // While the pager is missing, not initialised or still moving, or the scene changes, there is
    // no page, so a wait for one cannot end in mid-slide.
    if (!pager || !pager->Snap().IsInitialize() || pager->Snap().IsMoving() || IsChangingScene()) return std::nullopt;
    const MainType page = BottomMenuContoller::Instance()->GetMainType();
    // The menu and the pager each hold a current page; until they agree and the finger has let go,
    // neither is reported.
    if (pager->CachedScrollView().IsDragging() || static_cast<int>(page) != pager->CurrentTabIndex())
        return std::nullopt;
    return std::string(EnumName(page));
}

// The name comes from the reflected type of the object itself, so a derived pop-up appears under
// its own class. Without a current scene the list is empty.
std::vector<std::string> PopUps() {
    std::vector<std::string> names;
    if (SceneBase* scene = SceneBase::Current())
        for (const Ref<IPopUp>& popUp : scene->PopUps())
            names.emplace_back(dynamic_cast<Object&>(*popUp).Reflect().type->name);
    return names;
}

std::optional<Look> AvatarOnScreen() {
    const AvatarController* rig = World::Root().GetBelow<AvatarController>();
    if (!rig) return std::nullopt;
    return Look{std::string(EnumName(rig->Gender())), rig->CurrentSkinColorInfo().Index(),
                rig->CurrentPartsIndexList()};
}

bool ShowsText(const std::string& key) {
    const std::string text = LanguageUtility::GetDescription(key);
    const auto shown = WidgetProbe::Texts();
    // The whole text has to be equal: "Start" does not match a label "Start now".
    return std::any_of(shown.begin(), shown.end(),
                       [&](const auto& one) { return one.text == text || one.text == key; });
}

bool IsAskingToQuit() {
    const std::vector<std::string> popUps = PopUps();
    // The class name alone does not tell one question from another, so the text must be on the
    // screen as well.
    return std::ranges::count(popUps, "MessageBox") > 0 && ShowsText("OPTION_LOG_OUT");
}

}  // namespace Drive::GameView
