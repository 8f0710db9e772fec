#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Lumo.h"
#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"

namespace Lumo {

/// The sequence that every run passes on the title: analytics check, consent, age, remote preferences, bundles and
/// sign-in. A failed download makes the game offline and lets it start at once; the sequence runs on to its end.
class LoginManager {
public:
    using ProgressCallback = Event<int /*currentCount*/, int /*maxCount*/, float /*rate*/, const std::string& /*file*/>;

    /// The pop-ups of the title scene, filled in by the application.
    struct TitlePopUps {
        /// These two open theirs and say whether it exists. The sequence then waits for the stored answer.
        std::function<bool()> OpenPushAgree;
        std::function<bool()> OpenAge;
        std::function<void(std::function<void()> confirm)> OpenVersionUpdate;
    };

    /// In seconds of real time, for each fetch before the download question: the preference table, the manifest and
    /// the size list. A server that trickles is given up after it as one that is silent.
    static constexpr float LOGIN_TIMEOUT = 15;

    static LoginManager& Instance();

    /// Starts afresh, on the application object.
    void StartLogin(float delayTime);
    void StopLogin();
    /// Starts it unless it runs or has succeeded, and waits for its success.
    Routine StartLoginAndWait(float delayTime);
    /// Forgets what the last sequence achieved.
    void Init();
    /// Starts it again, passing over the steps that are done.
    void Restart(float delayTime);
    /// Restarts after a delay that grows with each error.
    void CheckErrorCount();

    /// The title may offer its start button.
    bool ValidGameStart() const { return _validGameStart; }
    /// A download of this sequence failed.
    bool IsOfflineMode() const { return _isOfflineMode; }
    /// The sequence reached its end, with or without errors.
    bool IsLoginProcessSuccess() const { return _isLoginProcessSuccess; }
    bool IsLoginProcessIng() const { return _loginProcessIng; }
    /// A saved guest signed in.
    bool CheckConflict() const { return _checkConflict; }
    /// How much of the running download has arrived, from 0 to 1: weighed by the bundles' sizes, a bundle that the
    /// size list leaves out by the mean of the others, or by their count while it knows none of them. Every view of
    /// the download shows this one measure.
    float DownloadedPart() const { return _downloadedPart; }

    /// The reaction to every failed fetch. The text is logged, and not shown.
    void ErrorMsgProcess(const std::string& errorMsg);
    void LoadingMessage(const std::string& msg, bool languageKey);
    /// Asks whether to quit; cancelling asks the download question again.
    void DownloadCancelMessage(const std::string& downloadFileSize);
    /// Tells `onResult` whether `timeout` seconds of real time passed before `condition` held.
    static Routine CheckTimeout(std::function<bool()> condition, std::function<void(bool)> onResult, float timeout);

    TitlePopUps PopUps;

    ProgressCallback OnProgress;
    Event<> OnDownloadStart;
    /// Also after an error.
    Event<> OnDownloadCompleted;
    Event<> OnDownloadError;
    Event<const std::string&> OnLoadingMessage;
    /// At every error, and at the end.
    Event<> LoginDoneCallback;
    /// Before the sign-in, and at the end.
    Event<> LoginLoadingBlockStart;
    Event<> LoginLoadingBlockCallback;

private:
    using Names = std::vector<std::string>;

    Routine LoginProcess(float delayTime);
    Routine AnalyticsInit();
    Routine AskConsentAndAge();
    Routine PreferenceProcess();
    Routine CheckPreferenceData();
    Routine DefaultResourceDownload();
    Routine DownloadMessageProcess(std::string downloadFileSize);
    /// An empty size is left out of the question.
    void DownloadMessage(const std::string& downloadFileSize);
    void AnswerDownloadMessage(bool isAccepted);
    Routine ResourceDownload(Names bundles);
    Routine Login();
    void StoreSignIn(bool isGuest, const std::string& id);
    void Finish();
    std::function<void(const std::string&)> ErrorCallback();

    RoutineHandle _loginProcess;
    bool _isLoginProcessSuccess = false;
    bool _isOfflineMode = false;
    bool _validGameStart = false;
    bool _checkConflict = false;
    bool _loginProcessIng = false;

    bool _preferenceDataLoadProcessDone = false;
    bool _bundleProcessDone = false;
    /// The sign-in has answered.
    bool _loginProcessDone = false;
    /// The download question has been answered.
    bool _messageBoxConfirm = false;
    /// The download is to be skipped.
    bool _nonBundle = false;

    float _downloadedPart = 0;
    int _errorCount = 0;
    float _loginRestartDelayTime = 10;
    float _loginRestartAddTime = 1;
};

}  // namespace Lumo
