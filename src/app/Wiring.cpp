#include "app/Wiring.h"

#include "core/GameManager.h"
#include "core/scene/SceneBase.h"
#include "data/TimeUtility.h"
#include "data/csv/CSVAssetLoader.h"
#include "data/saves/OffLineDataManager.h"
#include "data/settings/OptionDataManager.h"
#include "data/tables/CSVDataManager.h"
#include "delivery/analytics/AnalyticsManager.h"
#include "delivery/bundles/ResourceLoad.h"
#include "delivery/login/LoginManager.h"
#include "delivery/login/LoginUtility.h"
#include "delivery/network/PacketManager.h"
#include "engine/assets/TextAsset.h"
#include "ui/messages/CommonUISystem.h"
#include "ui/widgets/CommonButton.h"

namespace Lumo {
namespace {

void WireData() {
    GameManager::StartUp.loadOptions = [] { OptionDataManager::Instance().LoadOptionData(); };
    GameManager::StartUp.loadTables = [] { CSVDataManager::Instance().DefaultLoadCSVData(); };
    GameManager::StartUp.loadSaves = [] { OffLineDataManager::Instance().LoadOffLineData(); };
    GameManager::StartUp.recordFirstRun = [] { OffLineDataManager::Instance().StampFirstRun(); };
    GameManager::StartUp.recordStartTime = TimeUtility::InitTime;
}

CSVAssetLoader::Text TextOf(const std::shared_ptr<TextAsset>& asset) {
    return asset ? CSVAssetLoader::Text(asset->text) : std::nullopt;
}

void WireDownloadedTables() {
    CSVAssetLoader::Bundles.CanLoad = [](const std::string& bundle) {
        return ResourceLoad::Locate(bundle, "").source != nullptr;
    };
    CSVAssetLoader::Bundles.Load = [](const std::string& bundle, const std::string& asset) {
        return TextOf(ResourceLoad::Load<TextAsset>(bundle, asset, false));
    };
    CSVAssetLoader::Bundles.LoadAsync = [](const std::string& bundle, const std::string& asset, auto done) {
        const auto pass = [done](std::shared_ptr<TextAsset> text) { done(TextOf(text)); };
        ResourceLoad::LoadAsync<TextAsset>(bundle, asset, pass, false);
    };
}

void WireDelivery() {
    GameManager::StartUp.activateGameServices = LoginUtility::Init;
    GameManager::StartUp.startAnalytics = [] { AnalyticsManager::Instance().Init(); };
    SceneControllManager::SceneShown.Add(nullptr, [](auto& name) { AnalyticsManager::Instance().LogCurScene(name); });
    SceneBase::Uses.subscribeToPackets = [](SceneBase& scene) {
        PacketManager::Instance().OnPacketResult.Add(&scene, std::bind_front(&SceneBase::PacketCallback, &scene));
    };
    CommonButton::IsLoginDone = [] { return LoginManager::Instance().IsLoginProcessSuccess(); };
    WireDownloadedTables();
}

}  // namespace

void WireFloors() {
    WireData();
    CommonUISystem::ServeScenes();
    WireDelivery();
}

}  // namespace Lumo
