/*
 * Opens and closes the dress-room page and passes the hub's calls on to its panels. `_isActive`
 * guards them: until `Open` has set it, and again after `Close`, showing the panels or going back
 * does nothing.
 */
#include "avatar/dress_room/DressRoomMenuScene.h"

#include "avatar/MainSceneAvatarController.h"
#include "avatar/dress_room/DressRoomUI.h"
#include "delivery/analytics/AnalyticsEventLog.h"
#include "engine/reflect/Describe.h"

namespace Lumo {

DESCRIBE(DressRoomMenuScene, MenuSceneBase) {
    MEMBERS(_dressRoomUI);
}

void DressRoomMenuScene::Initialize(Node& parent) {
    PlaceUnder(parent);
    MainSceneAvatarController::Instance()->SetAvatar(MainType::DressRoom);
    Open();
}

void DressRoomMenuScene::Open() {
    AnalyticsEventLog::LogEvent(AnalyticsEvent::main_tap_dressroom);
    _dressRoomUI->OpenUI();
    _isActive = true;
}

void DressRoomMenuScene::Close() {
    isActive = false;
    // Reads and clears the flag in one step, so that a later call, such as the one from
    // `OnDisabled`, finds the page already closed. The avatar controller may be gone by then, and
    // the panels are left alone in that case.
    if (!std::exchange(_isActive, false) || !MainSceneAvatarController::Instance()) return;
    _dressRoomUI->OnClickBack();
    _dressRoomUI->Close();
}

void DressRoomMenuScene::VisibleUI(bool visible) {
    if (_isActive) _dressRoomUI->AppearAction(visible);
}

bool DressRoomMenuScene::GoBack() {
    if (!_isActive || !_dressRoomUI->IsItemListOpen()) return false;
    _dressRoomUI->OnClickBack();
    return true;
}

}  // namespace Lumo
