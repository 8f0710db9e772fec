/*
 * Puts the page under its parent, then fills the store list, which must exist by then, and logs
 * the visit.
 */
#include "unlocks/store/ShopSceneMenu.h"

#include "delivery/analytics/AnalyticsEventLog.h"
#include "engine/reflect/Describe.h"
#include "unlocks/store/StoreScrollController.h"

namespace Lumo {

DESCRIBE(ShopSceneMenu, MenuSceneBase) {}

void ShopSceneMenu::Initialize(Node& parent) {
    PlaceUnder(parent);
    StoreScrollController::Instance()->LoadData();
    AnalyticsEventLog::LogEvent(AnalyticsEvent::main_tap_shop);
}

}  // namespace Lumo
