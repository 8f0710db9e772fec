/*
 * Stands in for the services that reach the player or the outside: calls are written to a shared
 * `Recording`, and answers follow the fields a test sets in that same object. Most answers go
 * through the device's mailbox instead of straight from the call. The gallery, game services and
 * analytics derive from real desktop services and pass work on to them after noting it.
 * `InstallRecorders` puts them all into a device, which must already have its clock and data
 * folder. The recorders keep references, so the `Recording` and the mailbox must outlive them.
 */
#include "tests/support/Recorders.h"

#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/desktop/FileAnalytics.h"
#include "platform/desktop/FolderGallery.h"
#include "platform/desktop/LocalGameServices.h"

namespace Testing {
namespace {

using namespace Platform;

/// What every recorder needs: the script to answer by and the way to answer.
class Recorder {
public:
    Recorder(Mailbox& mailbox, Recording& recording) : _answers(mailbox), _recording(recording) {}

protected:
    // Can be const although it appends, because the recording is held by reference. That lets
    // const methods and the page callback record too.
    void Record(std::string service, std::map<std::string, std::string> details = {}) const {
        _recording.calls.push_back({std::move(service), std::move(details)});
    }

    Mailbox& _answers;
    Recording& _recording;
};

struct NetworkRecorder : Network, Recorder {
    using Recorder::Recorder;

    // Reads the flag on each call, so a test can go offline in the middle of a run. Nothing is
    // recorded.
    Reachability Current() override {
        return _recording.online ? Reachability::ReachableViaLocalAreaNetwork : Reachability::NotReachable;
    }
};

struct GalleryRecorder : FolderGallery, Recorder {
    GalleryRecorder(Mailbox& mailbox, Recording& recording, const Files::Path& root)
        : FolderGallery(mailbox, root), Recorder(mailbox, recording) {}

    bool HasPermission() const override { return _recording.permission == Permission::Granted; }

    void RequestPermission(std::function<void(Permission)> answer) override {
        Record("permission");
        // Repeats the scripted permission and changes nothing, so `HasPermission` agrees with this
        // answer as long as the test leaves the field alone.
        _answers.Answer(answer, _recording.permission);
    }

    void Save(ByteView picture, const std::string& album, const std::string& fileName,
              std::function<void(ErrorText)> answer) override {
        // Recorded before the real save, so a save that fails is listed as well.
        Record("gallery", {{"album", album}, {"name", fileName}});
        FolderGallery::Save(picture, album, fileName, answer);
    }
};

struct PickerRecorder : PicturePicker, Recorder {
    using Recorder::Recorder;

    void Pick(bool cropSquare, std::function<void(const Result&)> answer) override {
        Record("picker", {{"crop", cropSquare ? "true" : "false"}});
        // Checked before the file: without the portal the answer is Unavailable even when
        // `pickedFile` is set.
        if (!_recording.portal) return _answers.Answer(answer, Result{.outcome = Result::Outcome::Unavailable});
        const std::optional<std::string>& file = _recording.pickedFile;
        _answers.Answer(answer, file ? Result{Result::Outcome::Picked, *file, cropSquare} : Result{});
    }
};

struct LauncherRecorder : Launcher, Recorder {
    using Recorder::Recorder;

    void Share(const Sharing& sharing, Failed failed) override {
        // All four keys are present on each call, with empty text for what the caller left out, so
        // a test can look them up without checking first.
        Record(
            "share",
            {{"subject", sharing.subject}, {"text", sharing.text}, {"title", sharing.title}, {"file", sharing.file}});
        // With the portal on, nothing is posted and `failed` is never called; the recorded call is
        // then the only trace.
        Refuse(Missing::ShareSheet, std::move(failed));
    }
    void OpenSettingsPage(Failed failed) override {
        Record("settings");
        Refuse(Missing::SettingsPage, std::move(failed));
    }
    void OpenCheckedLink(const std::string& url, Failed failed) override {
        Record("link", {{"url", url}});
        Refuse(Missing::Link, std::move(failed));
    }

private:
    /// As a system without the portal answers: on a later frame.
    void Refuse(Missing what, Failed failed) {
        // The portal is checked now, not when the post runs. The callback is captured by copy
        // because this call has returned by then, and `this` means the launcher must still exist.
        if (!_recording.portal) _answers.Post([=, this] { ReportMissing(what, failed, "no portal"); });
    }
};

struct NotificationsRecorder : Notifications, Recorder {
    using Recorder::Recorder;

    void Schedule(const Notification& notification) override {
        // The delay is the bare count in the notification's own duration unit.
        Record("notification", {{"action", "schedule"},
                                {"id", std::to_string(notification.id)},
                                {"delay", std::to_string(notification.delay.count())},
                                {"title", notification.title},
                                {"message", notification.message},
                                {"icon", notification.smallIcon}});
    }
    void CancelAll() override { Record("notification", {{"action", "cancel"}}); }
};

// Plays an ad's life through the one listener that `Initialize` stores, so that call has to come
// before `Load` and `Show`. With AdAnswer::Reward a rewarded ad reports Loaded, then Rewarded and
// Closed on show; with Close it reports Loaded and Closed; with Fail the load reports Failed.
class AdvertisingRecorder : public Advertising, Recorder {
public:
    using Recorder::Recorder;

    void Initialize(const std::string& applicationId, const Mediation&, Listener listener) override {
        Record("ad", {{"action", "initialize"}, {"application", applicationId}});
        _listener = std::move(listener);
    }

    void Load(AdKind kind, const AdRequest& request) override {
        std::map<std::string, std::string> details = request.extras;
        // `insert` leaves existing keys alone, so an extra named "unit", for example, keeps its
        // own value in the record.
        details.insert({{"action", "load"},
                        {"kind", Name(kind)},
                        {"unit", request.unit},
                        {"childDirected", request.childDirected ? "true" : "false"}});
        Record("ad", details);
        const bool fails = _recording.ad == Recording::AdAnswer::Fail;
        _answers.Answer(_listener, kind, fails ? AdEvent::Failed : AdEvent::Loaded, ErrorText(fails ? "No fill" : ""));
    }

    void Show(AdKind kind) override {
        Record("ad", {{"action", "show"}, {"kind", Name(kind)}});
        // The reward is reported before the close, so a listener that settles up on Closed already
        // knows of it. Other kinds of ad only close.
        if (kind == AdKind::Rewarded && _recording.ad == Recording::AdAnswer::Reward) {
            _answers.Answer(_listener, kind, AdEvent::Rewarded, ErrorText());
        }
        _answers.Answer(_listener, kind, AdEvent::Closed, ErrorText());
    }

    void SetBannerVisible(bool visible) override { RecordBanner(visible ? "show" : "hide"); }
    // Only the fact of the move is recorded, not the position.
    void SetBannerPosition(glm::ivec2) override { RecordBanner("move"); }
    void DestroyBanner() override { RecordBanner("destroy"); }

private:
    static const char* Name(AdKind kind) {
        // Relies on the order and numbering of `AdKind`: banner 0, interstitial 1, rewarded 2. A
        // new kind needs its name here, or the index runs past the array. The names are literals,
        // so the pointer outlives the temporary array.
        return std::array{"banner", "interstitial", "rewarded"}[static_cast<int>(kind)];
    }
    void RecordBanner(const char* action) { Record("ad", {{"action", action}, {"kind", Name(AdKind::Banner)}}); }

    Listener _listener;
};

struct GameServicesRecorder : LocalGameServices, Recorder {
    GameServicesRecorder(Mailbox& mailbox, Recording& recording, const Files::Path& folder)
        : LocalGameServices(mailbox, folder,
                            [this](const Files::Path& page) {
                                // `Recorder` is constructed after `LocalGameServices`, so this
                                // callback must not run until both bases exist.
                                Record("page", {{"file", page}});
                            }),
          Recorder(mailbox, recording) {}

    void SignIn(std::function<void(bool, ErrorText)> answer) override {
        Record("signin");
        // The attempt is recorded either way, but a refused one never reaches the real service.
        if (_recording.signInWorks) return LocalGameServices::SignIn(answer);
        _answers.Answer(answer, false, ErrorText("Sign-in refused"));
    }
};

// Writes to `events` and `userProperties` instead of `calls`, so `CallsTo` does not find
// analytics.
struct AnalyticsRecorder : FileAnalytics, Recorder {
    AnalyticsRecorder(Device& device, Recording& recording, const Files::Path& file)
        : FileAnalytics(*device.clock, file), Recorder(device.mailbox, recording) {}

    void CheckDependencies(std::function<void(ErrorText)> answer) override {
        // An empty text means that nothing is wrong.
        _answers.Answer(answer, ErrorText(_recording.analyticsWorks ? "" : "switched off"));
    }

    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override {
        // Only the name is kept here; the parameters go to the file alone.
        _recording.events.push_back(name);
        FileAnalytics::LogEvent(name, parameters);
    }

    void SetUserProperty(const std::string& name, const std::string& value) override {
        // Keeps the last value set for each property.
        _recording.userProperties[name] = value;
        FileAnalytics::SetUserProperty(name, value);
    }
};

}  // namespace

// Returns a copy in the order of the calls, so it does not grow with later ones. A service that
// was never asked gives an empty list.
std::vector<Call> Recording::CallsTo(const std::string& service) const {
    std::vector<Call> found = calls;
    std::erase_if(found, [&](const Call& call) { return call.service != service; });
    return found;
}

void InstallRecorders(Device& device, Recording& recording) {
    Mailbox& mailbox = device.mailbox;
    const Files::Path& data = device.dataFolder->Path();
    // An empty setting counts as unset and falls back to the data folder.
    const Files::Path gallery = device.config.Get("gallery_dir");
    device.network = std::make_unique<NetworkRecorder>(mailbox, recording);
    device.gallery =
        std::make_unique<GalleryRecorder>(mailbox, recording, gallery.empty() ? data / "Gallery" : gallery);
    device.picker = std::make_unique<PickerRecorder>(mailbox, recording);
    device.launcher = std::make_unique<LauncherRecorder>(mailbox, recording);
    device.notifications = std::make_unique<NotificationsRecorder>(mailbox, recording);
    device.advertising = std::make_unique<AdvertisingRecorder>(mailbox, recording);
    device.gameServices = std::make_unique<GameServicesRecorder>(mailbox, recording, data / "GameServices");
    // Takes the whole device because it needs the clock as well as the mailbox; the clock is
    // dereferenced here.
    device.analytics = std::make_unique<AnalyticsRecorder>(device, recording, data / "analytics.jsonl");
}

}  // namespace Testing
