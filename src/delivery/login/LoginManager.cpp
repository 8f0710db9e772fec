/*
 * Runs the title sequence as one routine that takes its steps in turn. Flags remember the finished
 * steps, so Restart passes over them, while StartLogin clears them first. Answers from pop-ups and
 * services are stored by callbacks, and the routine looks for them frame by frame. A failed fetch
 * goes through ErrorMsgProcess, which opens the game for offline play without stopping the
 * routine, and Finish then marks the end. Views follow along through the events and the state
 * getters.
 */
#include "delivery/login/LoginManager.h"

#include <algorithm>
#include <atomic>

#include "core/CommonUtility.h"
#include "data/ConstantUtility.h"
#include "data/saves/OffLineDataManager.h"
#include "data/settings/OptionDataManager.h"
#include "data/settings/PreferenceDataUtility.h"
#include "data/tables/CSVDataManager.h"
#include "data/text/LanguageUtility.h"
#include "delivery/analytics/AnalyticsEventLog.h"
#include "delivery/bundles/AssetBundleManager.h"
#include "delivery/bundles/AssetBundleUtility.h"
#include "delivery/bundles/ResourceLoad.h"
#include "delivery/bundles/StorageFullMessage.h"
#include "delivery/login/LoginUtility.h"
#include "delivery/network/NetworkUtility.h"
#include "delivery/views/AssetBundlePop.h"
#include "engine/scene/Time.h"
#include "platform/Device.h"
#include "ui/messages/MessageBoxUtility.h"

namespace Lumo {
namespace {

LocalUserInfoData& User() {
    return OffLineDataManager::Instance().UserInfo();
}

void Quit() {
    Platform::Device::Current().Quit();
}

void OpenStoreAndQuit() {
    Platform::Device::Current().launcher->OpenLink(ConstantUtility::Market_URL());
    Quit();
}

// Lists the manifest's bundles that are not cached in their current version. Without a manifest
// the list is empty, so no download is offered.
std::vector<std::string> MissingBundles() {
    const BundleManifest* manifest = AssetBundleManager::Instance().AssetBundleManifest();
    std::vector<std::string> missing = manifest ? manifest->Names() : std::vector<std::string>{};
    std::erase_if(missing, ResourceLoad::IsCached);
    return missing;
}

void LoadBundleCSVData() {
    // An earlier read of this run may hold the bundle that a download has just replaced.
    ResourceLoad::ClearBundle(CSVDataManager::CSV_BUNDLE_PATH, false);
    // Unreadable tables are logged here, so the exception does not break off the login routine
    // that called.
    try {
        CSVDataManager::Instance().LoadCSVData();
    } catch (const std::exception& error) {
        Console::Error(std::string("The downloaded tables cannot be read: ") + error.what());
    }
}

/// The part of the whole that has arrived once `done` bundles of these sizes have, and `rate` of the next. A bundle of
/// no known size weighs as much as the known ones on average; without any, every bundle weighs the same.
float PartArrived(const std::vector<int64_t>& sizes, int done, float rate) {
    double known = 0;
    int sized = 0;
    for (const int64_t size : sizes) {
        known += static_cast<double>(std::max<int64_t>(size, 0));
        sized += size > 0 ? 1 : 0;
    }
    // For sizes 100, 0 and 300 the known sum is 400 over two bundles, so the middle one weighs 200
    // and the total is 600. With one bundle done and half of the next, 100 + 100 of 600 have
    // arrived, a third.
    const double unknownWeight = sized > 0 ? known / sized : 1.0;
    double arrived = 0, total = 0;
    for (int i = 0; i < static_cast<int>(sizes.size()); ++i) {
        const double weight = sizes[i] > 0 ? static_cast<double>(sizes[i]) : unknownWeight;
        arrived += weight * (i < done ? 1.0 : i == done ? rate : 0.0);
        total += weight;
    }
    // An empty list has no weight at all and counts as fully arrived, which also avoids dividing
    // by zero.
    return total > 0 ? static_cast<float>(std::clamp(arrived / total, 0.0, 1.0)) : 1.0f;
}

/// A run that downloads nothing plays with the tables that an earlier one downloaded, as long as their bundle is
/// current (without a manifest: as long as it is cached).
void LoadCachedCSVData() {
    // Both the routine and the error path come here, and the first test keeps tables that are
    // already loaded from being read again.
    if (!CSVDataManager::Instance().LoadedDone() && ResourceLoad::IsCached(CSVDataManager::CSV_BUNDLE_PATH))
        LoadBundleCSVData();
}

}  // namespace

LoginManager& LoginManager::Instance() {
    static LoginManager instance;
    return instance;
}

// Clears flags only and stops nothing that runs. The error count is kept, so the delays of
// CheckErrorCount go on growing over a fresh start.
void LoginManager::Init() {
    _checkConflict = _isLoginProcessSuccess = _isOfflineMode = _validGameStart = false;
    _loginProcessIng = _loginProcessDone = _preferenceDataLoadProcessDone = _bundleProcessDone = false;
}

void LoginManager::StartLogin(float delayTime) {
    Init();
    Restart(delayTime);
}

void LoginManager::Restart(float delayTime) {
    // The old routine has to end first, or two sequences would write the same flags.
    StopLogin();
    _loginProcess = CommonUtility::StartRoutine(LoginProcess(delayTime));
}

void LoginManager::StopLogin() {
    _loginProcessIng = false;
    CommonUtility::StopRoutineAndClear(_loginProcess);
    AssetBundleManager::Instance().DefaultBundleDownLoadStop();
}

// Only Finish sets the success flag, so an error that opens the game offline does not end this
// wait by itself.
Routine LoginManager::StartLoginAndWait(float delayTime) {
    if (!_loginProcessIng && !_isLoginProcessSuccess) StartLogin(delayTime);
    while (!_isLoginProcessSuccess) co_await Wait::NextFrame();
}

void LoginManager::CheckErrorCount() {
    // The count is raised after its use: with the default times the first restart waits 10
    // seconds, the second 11, the third 12.
    Restart(_loginRestartDelayTime + _loginRestartAddTime * static_cast<float>(_errorCount));
    ++_errorCount;
}

Routine LoginManager::LoginProcess(float delayTime) {
    _loginProcessIng = true;
    co_await Wait::NextFrame();
    if (delayTime > 0) co_await WaitSecond::Get(delayTime);

    co_await AnalyticsInit();
    co_await AskConsentAndAge();
    if (!_preferenceDataLoadProcessDone) co_await PreferenceProcess();
    // The step is left undone only by a version that may not go on.
    if (!_preferenceDataLoadProcessDone) co_return StopLogin();
    // The manifest comes first because the list of missing bundles is made from it. Once the step
    // is done, a restart skips the fetch as well.
    if (!_bundleProcessDone) {
        co_await AssetBundleManager::Instance().ManifestFileInfoDownLoad(ErrorCallback(), LOGIN_TIMEOUT);
        co_await DefaultResourceDownload();
    }
    LoadCachedCSVData();
    LoginLoadingBlockStart.Raise();
    co_await Login();
    Finish();
}

Routine LoginManager::AnalyticsInit() {
    // The callback shares ownership of the flag, so it can still answer when the routine has been
    // stopped meanwhile. Being atomic, the flag may be set from another thread.
    const auto isChecked = std::make_shared<std::atomic<bool>>(false);
    Platform::Device::Current().analytics->CheckDependencies([isChecked](const Platform::ErrorText& error) {
        if (!error.empty()) Console::Error("The analytics service is not usable: " + error);
        // Written before the flag that ends the wait, so the routine does not go on with an old
        // value.
        AnalyticsEventLog::IsAnalyticsUsable = error.empty();
        *isChecked = true;
    });
    while (!*isChecked) co_await Wait::NextFrame();
    AnalyticsEventLog::SetUserProperty(User().TestType(), User().UITestType());
}

Routine LoginManager::AskConsentAndAge() {
    const OptionDataManager& options = OptionDataManager::Instance();
    // It waits only if the answer is still open, the hook is filled in and the pop-up exists.
    // Without one of these nobody could answer, and the sequence would hang here.
    if (!options.IsPushAgreePopState() && PopUps.OpenPushAgree && PopUps.OpenPushAgree()) {
        while (!options.IsPushAgreePopState()) co_await Wait::NextFrame();
    }
    // An age of 0 stands for one not given yet.
    if (User().UserAge() == 0 && PopUps.OpenAge && PopUps.OpenAge()) {
        while (User().UserAge() == 0) co_await Wait::NextFrame();
    }
}

Routine LoginManager::PreferenceProcess() {
    co_await AssetBundleManager::Instance().PreferenceDataLoad(ErrorCallback(), LOGIN_TIMEOUT);
    co_await CheckPreferenceData();
    // Returning here leaves the step's flag unset, which LoginProcess takes as the sign to stop.
    if (PreferenceDataUtility::IsUnderVersion()) {
        if (PopUps.OpenVersionUpdate) PopUps.OpenVersionUpdate(OpenStoreAndQuit);
        co_return;
    }
    // The servers are switched within this step, because LoginProcess fetches the manifest right
    // after it.
    if (PreferenceDataUtility::IsTestEnverment()) {
        NetworkUtility::SetServerType(GameServerType::DQ);
        AssetBundleUtility::SetBundleServer(BundleServerType::DQ);
    }
    _preferenceDataLoadProcessDone = true;
}

Routine LoginManager::CheckPreferenceData() {
    co_await Wait::NextFrame();
    using Preferences = PreferenceDataUtility;
    LocalUserInfoData& user = User();
    // 0 means that no key was drawn yet, and the range starts at 1, so a drawn key is not drawn
    // again. It is saved with the user, who thus stays in the same group over later runs.
    if (user.ABTestCachingKey == 0) user.ABTestCachingKey = Random::Range(1, 100);
    // An odd key is group B, an even one group A: 37 gives B, 38 gives A. The types are set anew
    // each time, as the preference table may have changed.
    const bool isGroupB = user.ABTestCachingKey % 2 != 0;
    user.SetTestType(isGroupB ? Preferences::GetTestTypeB() : Preferences::GetTestTypeA());
    user.SetUITestType(isGroupB ? Preferences::GetUITestTypeB() : Preferences::GetUITestTypeA());
    OffLineDataManager::Instance().SaveUserInfoData();
}

Routine LoginManager::DefaultResourceDownload() {
    const Names missing = MissingBundles();
    if (missing.empty()) {
        _bundleProcessDone = true;
        co_return;
    }
    // A size list that could not be read knows no size: the question then names none.
    co_await DownloadMessageProcess(ResourceLoad::GetFileSize(missing) > 0 ? ResourceLoad::GetBundleFileSize(missing)
                                                                           : std::string());
    // Leaving here or at the space check ends only this step: the sequence goes on to the sign-in,
    // and since the step is not marked done, a restart asks again.
    if (_nonBundle) co_return;
    if (!ResourceLoad::CheckAvailableSpace(missing)) co_return ShowStorageFullMessage();
    co_await ResourceDownload(missing);
    LoadBundleCSVData();
}

Routine LoginManager::DownloadMessageProcess(std::string downloadFileSize) {
    // Reset before the question is asked, or the answer to an earlier one would end the wait at
    // once.
    _messageBoxConfirm = false;
    DownloadMessage(downloadFileSize);
    while (!_messageBoxConfirm && AssetBundlePop::Instance()) co_await Wait::EndOfFrame();
    // After an error the player may have left the title, before the question or with it open.
    if (!_messageBoxConfirm) AnswerDownloadMessage(false);
}

void LoginManager::DownloadMessage(const std::string& downloadFileSize) {
    // Without the pop-up no question appears, and DownloadMessageProcess then takes the answer as
    // no.
    if (!AssetBundlePop::Instance()) return;
    const std::string question =
        downloadFileSize.empty() ? LanguageUtility::GetDescription("INTRO_DOWNLOAD_MESSAGE_NO_SIZE")
                                 : LanguageUtility::GetDescriptionFormat("INTRO_DOWNLOAD_MESSAGE", downloadFileSize);
    // The handlers may keep a bare this, because the manager is a static object that outlives the
    // title scene.
    AssetBundlePop::Instance()->OpenPop(
        question, [this] { AnswerDownloadMessage(true); }, [this] { AnswerDownloadMessage(false); });
}

void LoginManager::AnswerDownloadMessage(bool isAccepted) {
    _messageBoxConfirm = true;
    _nonBundle = !isAccepted;
}

void LoginManager::DownloadCancelMessage(const std::string& downloadFileSize) {
    // While this box is open the download question stays unanswered, so the routine keeps waiting
    // until it has been asked again and answered.
    const auto askAgain = [this, downloadFileSize] { DownloadMessage(downloadFileSize); };
    MessageBoxUtility::MessageBoxConfirmCancel(LanguageUtility::GetDescription("BUNDLE_DOWNLOAD_CANCEL"), Quit,
                                               askAgain, askAgain, BtnStringType::Confirm_Cancel);
}

// Takes the names by value, since the routine uses them across its waits.
Routine LoginManager::ResourceDownload(Names bundles) {
    const int count = static_cast<int>(bundles.size());
    std::vector<int64_t> sizes;
    // The sizes keep the order of the bundles, as PartArrived finds them by position. A negative
    // size becomes 0, which counts as unknown.
    for (const std::string& bundle : bundles) sizes.push_back(std::max<int64_t>(ResourceLoad::GetFileSize(bundle), 0));
    // A report counts the bundle on its way from 1.
    const AssetBundleManager::ProgressCallback progress = [this, sizes](int current, int max, float rate,
                                                                        const std::string& file) {
        // At current 3, two bundles count in full and the rate belongs to the third. The part is
        // stored before the event, so a listener that reads DownloadedPart gets the new value.
        _downloadedPart = PartArrived(sizes, current - 1, rate);
        OnProgress.Raise(current, max, rate, file);
    };
    // The player agreed to this download and may be waiting for it, so its failure is told.
    const AssetBundleManager::TextCallback fail = [this](const std::string& error) {
        OnDownloadError.Raise();
        ErrorMsgProcess(error);
        MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription("INTRO_DOWNLOAD_FAILED"));
    };
    const AssetBundleManager::Done done = [this, count] {
        _downloadedPart = 1;
        OnProgress.Raise(count, count, 1, "");
    };

    // Reset before OnDownloadStart, so a view that opens on that event does not show the end of an
    // earlier download.
    _downloadedPart = 0;
    AnalyticsEventLog::LogEvent(AnalyticsEvent::title_bundle_download_start);
    OnDownloadStart.Raise();
    co_await AssetBundleManager::Instance().BundleDownLoad(bundles, progress, fail, done);
    OnDownloadCompleted.Raise();
    AnalyticsEventLog::LogEvent(AnalyticsEvent::title_bundle_download_done);
    _bundleProcessDone = true;
    co_await Wait::NextFrame();
}

Routine LoginManager::Login() {
    // A saved guest is not asked to sign in, and a sign-in that has answered is not repeated on a
    // restart.
    if (_loginProcessDone || User().IsGuest) co_return;
    LoginUtility::Login([this](bool isGuest, const std::string& id, const std::string&) { StoreSignIn(isGuest, id); });
    while (!_loginProcessDone) co_await Wait::EndOfFrame();
}

void LoginManager::StoreSignIn(bool isGuest, const std::string& id) {
    LocalUserInfoData& user = User();
    // Has to look at the saved guest flag before the next statement overwrites it.
    if (user.IsGuest && !isGuest) _checkConflict = true;
    // A guest answer makes a guest only of a user without a saved id. With a saved id the user
    // stays a non-guest, so this must be worked out before the id is replaced below.
    user.IsGuest = isGuest && user.SnId.empty();
    user.SnId = id;
    OffLineDataManager::Instance().SaveUserInfoData();
    // Set after saving, so the sequence moves on only when the record is written.
    _loginProcessDone = true;
}

void LoginManager::Finish() {
    AssetBundleManager::Instance().HashCachingDataDelete();
    // Both flags are set before the events, so listeners already see a finished sequence. The
    // offline flag is not touched, so an error on the way still shows in IsOfflineMode.
    _isLoginProcessSuccess = _validGameStart = true;
    LoginLoadingBlockCallback.Raise();
    LoginDoneCallback.Raise();
    _loginProcessIng = false;
}

std::function<void(const std::string&)> LoginManager::ErrorCallback() {
    return [this](const std::string& error) { ErrorMsgProcess(error); };
}

void LoginManager::ErrorMsgProcess(const std::string& errorMsg) {
    Console::Warning("The game goes on offline, for the content server failed: " + errorMsg);
    // The player may start at once, so the tables that the cache holds serve from now on.
    LoadCachedCSVData();
    // Set before LoginDoneCallback, so a listener that checks ValidGameStart finds the game open.
    _nonBundle = _isOfflineMode = _validGameStart = true;
    // Success stays false until the routine, which is still running, reaches Finish.
    _isLoginProcessSuccess = false;
    LoginDoneCallback.Raise();
    _loginProcessIng = false;
}

void LoginManager::LoadingMessage(const std::string& msg, bool languageKey) {
    OnLoadingMessage.Raise(languageKey ? LanguageUtility::GetDescription(msg) : msg);
}

// Calls onResult exactly once unless it is stopped. The condition is tested before the time, so
// one that holds already reports no timeout even with a timeout of 0, while one that does not hold
// then reports it without waiting a frame.
Routine LoginManager::CheckTimeout(std::function<bool()> condition, std::function<void(bool)> onResult, float timeout) {
    for (float waited = 0; !condition(); waited += Time::RealDelta()) {
        if (waited >= timeout) co_return onResult(true);
        co_await Wait::NextFrame();
    }
    onResult(false);
}

}  // namespace Lumo
