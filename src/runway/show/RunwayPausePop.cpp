/*
 * Holds the time scale at 0 while the pause menu is open. Playing on closes the menu, and time
 * restarts in Hide's callback; going home leaves for the main scene.
 */
#include "runway/show/RunwayPausePop.h"

#include "delivery/analytics/AnalyticsEventLog.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "runway/show/RunwayGameModeController.h"
#include "runway/show/RunwayScene.h"

namespace Lumo {

DESCRIBE(RunwayPausePop, PopUp) {
    MEMBERS(OnClickUnPause, OnClickHoem);
}

void RunwayPausePop::OpenPop() {
    ShowAtOnce();
    Time::SetScale(0);
}

void RunwayPausePop::ClosePop() {
    Hide([] { Time::SetScale(1); });
}

void RunwayPausePop::OnClickUnPause() {
    AnalyticsEventLog::LogEvent(AnalyticsEvent::fashionshow_pause_pop_btn_play);
    ClosePop();
}

void RunwayPausePop::OnClickHoem() {
    AnalyticsEventLog::LogEvent(AnalyticsEvent::fashionshow_pause_pop_btn_home);
    // Otherwise a pending bow could still open the result popup, which grants the fans.
    RunwayGameModeController::Instance()->StopPendingStep();
    RunwayScene::ReturnToMain();
}

}  // namespace Lumo
