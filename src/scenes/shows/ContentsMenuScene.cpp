/*
 * Opens the list of shows and, after a show that won fans, plays the celebration. Entering the
 * page loads the list and then either starts the chain of effects or draws the grade as it stands.
 * Leaving it closes whatever the chain had open.
 */
#include "scenes/shows/ContentsMenuScene.h"

#include "avatar/MainSceneAvatarController.h"
#include "core/Waits.h"
#include "delivery/analytics/AnalyticsEventLog.h"
#include "engine/reflect/Describe.h"
#include "runway/ContentsDataManager.h"
#include "runway/grades/FanCountUpEffect.h"
#include "runway/grades/GradePop.h"
#include "runway/grades/GradeUI.h"
#include "runway/grades/GradeUpEffect.h"
#include "runway/ranking/RankingPop.h"
#include "scenes/shows/ContentsScrollContoller.h"

namespace Lumo {

DESCRIBE(ContentsMenuScene, MenuSceneBase) {
    MEMBERS(_runwayGroup, _gradeUI, _fanCountUpEffect, _gradeEffect, OnClickeOpenGrade);
}

void ContentsMenuScene::Initialize(Node& parent) {
    PlaceUnder(parent);
    AnalyticsEventLog::LogEvent(AnalyticsEvent::main_tap_fashionshow);
    OpenContentsList();
    ContentsScrollContoller::Instance()->LoadData();
    ContentsDataManager::Instance()->IsAddFan() ? ShowEffect() : _gradeUI->UpdateUI(false);
}

void ContentsMenuScene::OnDisabled() {
    MenuSceneBase::OnDisabled();
    Clear();
}

void ContentsMenuScene::Clear() {
    isActive = false;
    if (_runwayGroup) _runwayGroup->SetActive(false);
    // The routine that would close these has ended with the page.
    if (_fanCountUpEffect) _fanCountUpEffect->Close();
    if (_gradeEffect) _gradeEffect->Close();
}

void ContentsMenuScene::SetContentsListData(const ContentsListCSVData* row) {
    // The row is kept as a pointer, not copied, so it has to outlive its use here.
    _data = row;
    ContentsDataManager::Instance()->SetData(_data, MainSceneAvatarController::Instance()->CurrentGender());
}

void ContentsMenuScene::ShowEffect() {
    StartRoutine(ShowAllEffect());
    // The flag drops as soon as the effects start, not when they end, so leaving the page halfway
    // does not bring them back on the next visit.
    ContentsDataManager::Instance()->SetIsAddFan(false);
}

// The old values are drawn first and stay for half a second, so that the change to the new ones
// can be seen. Each effect is awaited before the next opens, which keeps them from overlapping.
// The ranking comes last, and only if its check calls for it.
Routine ContentsMenuScene::ShowAllEffect() {
    _gradeUI->UpdatePrevData();
    co_await WaitSecond::Get(0.5f);
    _gradeUI->UpdateUI(true);
    co_await _fanCountUpEffect->OpenPop();
    _fanCountUpEffect->ClosePopUp(false);
    co_await _gradeEffect->OpenPop();
    _gradeEffect->Close();
    if (RankingPop::Instance()->CheckMyRank()) RankingPop::Instance()->OpenPop();
}

void ContentsMenuScene::OnClickeOpenGrade() {
    AnalyticsEventLog::LogEvent(AnalyticsEvent::main_ui_grade);
    GradePop::Instance()->OpenPop();
}

}  // namespace Lumo
