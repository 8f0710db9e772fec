/*
 * Drives the title screen as one routine: fade in, permission, music, login, start button. Each
 * step waits for the one before, so neither music nor login begins until the storage permission is
 * there. The login reports back through two callbacks that raise and end an input block, while the
 * routine itself polls ValidGameStart every frame.
 */
#include "scenes/start/TitleScene.h"

#include "core/Waits.h"
#include "data/text/LanguageUtility.h"
#include "delivery/analytics/AnalyticsEventLog.h"
#include "delivery/bundles/TitleMusic.h"
#include "delivery/login/LoginManager.h"
#include "engine/reflect/Describe.h"
#include "platform/Device.h"
#include "scenes/promotion/AppRecommendIcon.h"
#include "scenes/start/PermissionPop.h"
#include "ui/effects/AppearDisappearMoveObject.h"
#include "ui/gallery/CommonNative.h"
#include "ui/messages/FadeInOut.h"
#include "ui/messages/LoadingBlockUtility.h"

namespace Lumo {

DESCRIBE(TitleScene, SceneBase) {
    MEMBERS(_appearDisappearObject, _startUIGroup, _appRecommend, _appIconMinScale, _appIconMaxScale,
            _appIconScaleAnimationTime, _permissionPop, OnClickStart, OnClickWeb, OnClickRecommendApp);
}

void TitleScene::OnCreated() {
    SceneBase::OnCreated();
    // Hidden until the login allows a start, so OnClickStart cannot be reached from this group
    // earlier.
    _startUIGroup->SetActive(false);
}

void TitleScene::OnStarted() {
    SceneBase::OnStarted();
    // Subscribed before the routine starts, because the routine calls StartLogin and its block
    // events would otherwise find no listener.
    LoginManager::Instance().LoginLoadingBlockStart.Add(this, [this] { StartLoadingBlock(); });
    LoginManager::Instance().LoginLoadingBlockCallback.Add(this, [this] { EndLoginBlock(); });
    StartRoutine(StartTitleScene());
}

Routine TitleScene::StartTitleScene() {
    co_await Wait::NextFrame();
    FadeInOut::Instance()->FadeIn();
    co_await WaitSecond::Get(FadeInOut::Instance()->FadeDurationTime());
    for (AppearDisappearMoveObject* object : _appearDisappearObject) object->AppearAction();

    co_await CheckAndroidPermission();
    PlayTitleMusic();
    LoginManager::Instance().StartLogin(0);
    while (!LoginManager::Instance().ValidGameStart()) co_await Wait::NextFrame();

    _startUIGroup->SetActive(true);
    co_await _appRecommend->AppRecommendProcess();
}

Routine TitleScene::CheckAndroidPermission() {
    using Platform::Permission;
    Platform::Gallery& gallery = *Platform::Device::Current().gallery;
    // A player who has already granted it sees no pop-up at all.
    if (gallery.HasPermission()) co_return;
    co_await Explain("INTRO_PEERMISSION_DES", nullptr, false);

    // Checked again on each round, so a permission granted in the system settings ends the loop
    // without another request.
    while (!gallery.HasPermission()) {
        // Shared between the routine and the callback, so the answer still has a place to be
        // written if the routine is gone by then. It stays empty until the player has answered,
        // which is what the wait below tests.
        const auto answer = std::make_shared<std::optional<Permission>>();
        gallery.RequestPermission([answer](Permission given) { *answer = given; });
        while (!*answer) co_await Wait::EndOfFrame();

        if (*answer == Permission::Granted) co_return;
        if (*answer == Permission::DeniedAndDontAsk) {
            // The system will not ask again after this answer, so closing the explanation by
            // either button calls ApplicationDetailPop. The short wait follows before the
            // permission is checked again.
            co_await Explain("INTRO_PEERMISSION_NOTASK", CommonNative::ApplicationDetailPop, true);
            co_await WaitSecond::Get(0.5f);
        } else {
            // After a plain denial there is nothing to run on closing; the loop simply requests
            // again.
            co_await Explain("INTRO_PEERMISSION_NOTASK", nullptr, false);
        }
    }
}

Routine TitleScene::Explain(std::string textKey, std::function<void()> answer, bool exitButton) {
    // The same function serves as confirm and cancel, so however the pop-up is closed, it runs.
    _permissionPop->OpenPop(LanguageUtility::GetDescription(textKey), answer, answer, exitButton);
    while (_permissionPop->IsOpen()) co_await Wait::EndOfFrame();
}

void TitleScene::StartLoadingBlock() {
    // Offline the start button already shows, and a tap on it must not be swallowed: the sign-in goes on behind it.
    if (LoginManager::Instance().ValidGameStart()) return;
    // Reset before the block is raised; a true left from an earlier sign-in would satisfy its end
    // condition at once.
    _isLoadingCompleted = false;
    LoadingBlockUtility::Loading(&GetNode(), {[this] { return _isLoadingCompleted; }});
}

void TitleScene::OnClickStart() {
    AnalyticsEventLog::LogEvent(AnalyticsEvent::main_btn_import);
    _appRecommend->Stop();
    FadeInOut::Instance()->FadeOut();
}

void TitleScene::OnClickWeb() {
    Platform::Device& device = Platform::Device::Current();
    // The link comes from the device's configuration, under the key web_url.
    device.launcher->OpenLink(device.config.Get("web_url"));
}

void TitleScene::OnClickRecommendApp() {
    _appRecommend->OpenStorePage();
}

}  // namespace Lumo
