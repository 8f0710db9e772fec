#include "app/Wiring.h"

#include <set>

#include "avatar/MainSceneAvatarController.h"
#include "avatar/catalogue/PartsUtility.h"
#include "core/CommonUtility.h"
#include "core/GameManager.h"
#include "core/scene/SceneBase.h"
#include "core/scene/ScenePictures.h"
#include "data/TimeUtility.h"
#include "data/csv/CSVAssetLoader.h"
#include "data/saves/OffLineDataManager.h"
#include "data/saves/OffLineDataUtility.h"
#include "data/settings/OptionDataManager.h"
#include "data/tables/CSVDataManager.h"
#include "data/text/LanguageUtility.h"
#include "delivery/analytics/AnalyticsManager.h"
#include "delivery/bundles/ResourceLoad.h"
#include "delivery/login/LoginManager.h"
#include "delivery/login/LoginUtility.h"
#include "delivery/network/PacketManager.h"
#include "engine/assets/TextAsset.h"
#include "engine/render/PictureLoader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/model/Model.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Picture.h"
#include "platform/Device.h"
#include "runway/ContentsDataManager.h"
#include "scenes/LocalNotificationUtility.h"
#include "scenes/ReviewPop.h"
#include "scenes/hub/BottomMenuContoller.h"
#include "scenes/hub/MainMenuScrollController.h"
#include "scenes/hub/MainScene.h"
#include "scenes/start/AgePop.h"
#include "scenes/start/PushAgreePop.h"
#include "scenes/start/VersionUpdatePopup.h"
#include "ui/gallery/CommonNative.h"
#include "ui/messages/CommonUISystem.h"
#include "ui/messages/MessageBoxUtility.h"
#include "ui/widgets/CommonButton.h"
#include "unlocks/ads/HouseAdvertisement.h"

namespace Lumo {
namespace {

void WireData() {
    GameManager::StartUp.loadOptions = [] { OptionDataManager::Instance().LoadOptionData(); };
    GameManager::StartUp.loadTables = [] { CSVDataManager::Instance().DefaultLoadCSVData(); };
    GameManager::StartUp.loadSaves = [] { OffLineDataManager::Instance().LoadOffLineData(); };
    GameManager::StartUp.recordFirstRun = [] { OffLineDataManager::Instance().StampFirstRun(); };
    GameManager::StartUp.recordStartTime = TimeUtility::InitTime;
}

/// A save that the device refuses (a full or read-only storage) is told, so that the player does not take a look, a
/// fan count or a setting for kept. Once the player has answered, further refusals are quiet until every file saves
/// again. A notice that a change of scene cleared unanswered is given again.
void WireRefusedSaves() {
    static std::set<std::string> refused;
    static bool isAsking = false, isTold = false;
    const auto tell = [](const std::string& file, bool isSaved) {
        if (isSaved) {
            refused.erase(file);
            isTold = isTold && !refused.empty();
            return;
        }
        refused.insert(file);
        if (isTold || std::exchange(isAsking, true)) return;
        const auto answered = [] {
            isAsking = false;
            isTold = true;
        };
        MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription("SAVE_MSG_NOT_SAVED"), answered, answered);
    };
    SceneControllManager::SceneShown.Add(nullptr, [](const std::string&) { isAsking = false; });
    OffLineDataUtility::Saved.Clear();
    OffLineDataUtility::Saved.Add(nullptr, tell);
    Platform::Device::Current().settings->written = [tell](bool isWritten) { tell("settings.json", isWritten); };
}

/// A save file that could not be read, at all or in part, was kept aside and its record started afresh in what was
/// lost. The player would take that for progress lost without a cause, so the first arrival in the hub tells it, once,
/// whatever the number of files.
void WireUnreadableSaves() {
    static bool isUntold = false;
    OffLineDataUtility::KeptAside.Clear();
    OffLineDataUtility::KeptAside.Add(nullptr, [](const std::string&) { isUntold = true; });
    SceneControllManager::SceneShown.Add(nullptr, [](const std::string& scene) {
        if (scene == "Main" && std::exchange(isUntold, false))
            MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription("SAVE_MSG_UNREADABLE"));
    });
}

/// Without the system's chooser, opener or share sheet nothing would open, and the player would not know why.
void WireMissingSystemParts() {
    Platform::Device::Current().launcher->unavailable = CommonNative::TellMissing;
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
        const auto pass = [done](const std::shared_ptr<TextAsset>& text) { done(TextOf(text)); };
        ResourceLoad::LoadAsync<TextAsset>(bundle, asset, pass, false);
    };
}

void WireTitlePopUps() {
    LoginManager::TitlePopUps& popUps = LoginManager::Instance().PopUps;
    popUps.OpenPushAgree = [] {
        if (PushAgreePop::Instance()) PushAgreePop::Instance()->OpenePop();
        return static_cast<bool>(PushAgreePop::Instance());
    };
    popUps.OpenAge = [] {
        if (AgePop::Instance()) AgePop::Instance()->OpenPop();
        return static_cast<bool>(AgePop::Instance());
    };
    popUps.OpenVersionUpdate = [](std::function<void()> confirm) {
        if (VersionUpdatePopup::Instance()) VersionUpdatePopup::Instance()->OpenPop(std::move(confirm));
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
    WireTitlePopUps();
}

void WireHouseAdvertisement() {
    Platform::Advertising::House& house = Platform::Device::Current().advertising->house;
    house.showFullScreen = [](Platform::AdKind kind, HouseAdvertisement::Closed closed) {
        HouseAdvertisement::ShowFullScreen(kind == Platform::AdKind::Rewarded, std::move(closed));
    };
    house.showBanner = HouseAdvertisement::ShowBanner;
}

void WireNotifications() {
    GameManager::StartUp.startNotifications = LocalNotificationUtility::InitNotification;
    LocalUserInfoData::Game.RescheduleNotifications = [](TimeSpan delay, const std::string& message) {
        LocalNotificationUtility::CancelAll();
        CommonUtility::StartRoutine(LocalNotificationUtility::SetNotification());
        LocalNotificationUtility::SetNotification(delay, message);
    };
}

void WireRunway() {
    LocalUserInfoData::Game.LastShowFanCount = [] {
        const auto handOff = ContentsDataManager::Instance();
        return handOff ? handOff->AddFanCount() : 0;
    };
}

void WireHub() {
    LocalUserInfoData::Game.CurrentGender = [] {
        const auto avatars = MainSceneAvatarController::Instance();
        return avatars ? avatars->CurrentGender() : Gender::Female;
    };
    Hub::Uses.shownPage = [] {
        const auto bar = BottomMenuContoller::Instance();
        return bar ? std::optional(bar->GetMainType()) : std::nullopt;
    };
    Hub::Uses.moveTo = [](MainType page) {
        const auto pager = MainMenuScrollController::Instance();
        if (!pager) return;
        pager->SetEnabled(true);
        pager->LoadTable(static_cast<int>(page));
    };
    Hub::CountedForReview.Clear();
    Hub::CountedForReview.Add(nullptr, ReviewPop::CheckReviewPop);
}

/// The hub and the show dress their doll on their first frame, in full sight: the pictures of what she is to wear
/// are sent ahead with those of the scene, and her items are held until she wears them.
void SendOutfitAhead(const std::vector<int>& outfit, std::vector<std::shared_ptr<const Model>>& held) {
    for (const int index : outfit) {
        std::shared_ptr<const Model> model = PartsUtility::GetPartsObject(index);
        if (!model) continue;
        for (const std::shared_ptr<Texture>& picture : model->Pictures()) PictureLoader::Add(picture, true);
        held.push_back(std::move(model));
    }
}

/// A scene's pages are built hidden with it; their pictures are sent while its first screen is at rest. Those of its
/// pop-ups wait until one opens, so that memory holds no large picture of one that a player never opens; but a small
/// one, which a frame sends whole, follows the pages' pictures: its decoding would take the pop-up's first frame.
void WirePictures() {
    // While the Loading scene holds the next scene back, the pictures of its pages are sent ahead, so that its first
    // frames find them ready; they are held until the scene's own nodes hold them. Of the hub, only what its first
    // screen shows: it sends the rest of its pages while it rests, for sending them all before it shows would keep the
    // Loading scene up a second longer.
    static std::vector<std::shared_ptr<const Model>> outfitAhead;
    World::Use<Scenes>().Read.Add(nullptr, [](const std::string& name, const Template& scene) {
        // The scene before has dressed its doll in them, or is gone.
        outfitAhead.clear();
        const auto& scenes = GameManager::SceneCtr;
        if (!scenes || scenes->GetSceneType(World::Use<Scenes>().ActiveName()) != SceneType::Loading) return;
        switch (scenes->GetSceneType(name)) {
            case SceneType::Main: {
                const MainScene::FirstScreen first = MainScene::FirstScreenOf(scene);
                SendOutfitAhead(first.outfit, outfitAhead);
                const std::vector<std::string_view> later(first.laterPages.begin(), first.laterPages.end());
                return ScenePictures::SendAhead(scene, false, later);
            }
            case SceneType::Contents:
                SendOutfitAhead(OffLineDataManager::Instance().CharacterInfo().GetGameTempAvatar().PartsList,
                                outfitAhead);
                break;
            default: break;
        }
        ScenePictures::SendAhead(scene);
    });
    World::Use<Scenes>().Loaded.Add(nullptr, [](const std::string&) {
        ScenePictures::LetGo();
        const auto onAPage = [](const Component& each) { return !each.GetNode().GetAbove<IPopUpBase>(); };
        std::vector<const Image*> onPopUps;
        for (const Image* image : World::Root().GetAllBelow<Image>(true)) {
            if (!image->GetSprite()) continue;
            if (!onAPage(*image)) {
                onPopUps.push_back(image);
                continue;
            }
            PictureLoader::Add(image->GetSprite()->texture, image->IsDrawnReduced());
        }
        for (const Picture* picture : World::Root().GetAllBelow<Picture>(true))
            if (onAPage(*picture)) PictureLoader::Add(picture->GetTexture());
        for (const Image* image : onPopUps) {
            const Texture& picture = *image->GetSprite()->texture;
            const glm::ivec2 held = picture.HeldSize();
            if (static_cast<size_t>(held.x) * held.y <= PictureLoader::PixelsPerFrame)
                PictureLoader::Add(image->GetSprite()->texture, image->IsDrawnReduced());
        }
    });
}

}  // namespace

void WireFloors() {
    WirePictures();
    WireData();
    WireRefusedSaves();
    WireUnreadableSaves();
    WireMissingSystemParts();
    CommonUISystem::ServeScenes();
    WireDelivery();
    WireHouseAdvertisement();
    WireNotifications();
    WireRunway();
    WireHub();
}

}  // namespace Lumo
