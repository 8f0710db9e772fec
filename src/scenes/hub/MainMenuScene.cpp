#include "scenes/hub/MainMenuScene.h"

#include "data/saves/OffLineDataManager.h"
#include "delivery/analytics/AnalyticsEventLog.h"
#include "engine/reflect/Describe.h"
#include "scenes/options/OptionPop.h"

namespace Lumo {

DESCRIBE(MainMenuScene, MenuSceneBase) {
    MEMBERS(_optionPop, _uiGroup, _subCanvas, _avatarTransform);
    MEMBERS(OnClickOpenSetting);
}

void MainMenuScene::Initialize(Node& parent) {
    PlaceUnder(parent);
    InitMainMenu();
}

void MainMenuScene::InitMainMenu() {
    AnalyticsEventLog::LogEvent(AnalyticsEvent::main_tap_main);
    ShowControls(true);
    OffLineDataManager::Instance().UserInfo().UpdateContetnsCoolTimeList();
}

void MainMenuScene::OnDisabled() {
    MenuSceneBase::OnDisabled();
    Clear();
}

void MainMenuScene::Clear() {
    ShowControls(false);
}

void MainMenuScene::ShowControls(bool visible) {
    _subCanvas->SetActive(visible);
    _uiGroup->SetActive(visible);
}

void MainMenuScene::OnClickOpenSetting() {
    AnalyticsEventLog::LogEvent(AnalyticsEvent::main_btn_setting);
    _optionPop->OpenePop();
}

}  // namespace Lumo
