#include "tests/drive/GameView.h"

#include <algorithm>

#include "core/scene/SceneBase.h"
#include "core/scene/SceneLoader.h"
#include "data/text/LanguageUtility.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/WidgetProbe.h"
#include "ui/messages/FadeInOut.h"

namespace Drive::GameView {

using namespace Lumo;

std::string Scene() {
    return World::Use<Scenes>().ActiveName();
}

bool IsChangingScene() {
    return SceneLoader::IsAnyLoading() || FadeInOut::IsAnyFading();
}

std::optional<std::string> Page() {
    return std::nullopt;
}

std::vector<std::string> PopUps() {
    std::vector<std::string> names;
    if (SceneBase* scene = SceneBase::Current())
        for (const Ref<IPopUp>& popUp : scene->PopUps())
            names.emplace_back(dynamic_cast<Object&>(*popUp).Reflect().type->name);
    return names;
}

std::optional<Look> AvatarOnScreen() {
    return std::nullopt;
}

bool ShowsText(const std::string& key) {
    const std::string text = LanguageUtility::GetDescription(key);
    const auto shown = WidgetProbe::Texts();
    return std::any_of(shown.begin(), shown.end(),
                       [&](const auto& one) { return one.text == text || one.text == key; });
}

bool IsAskingToQuit() {
    return ShowsText("OPTION_LOG_OUT");
}

}  // namespace Drive::GameView
