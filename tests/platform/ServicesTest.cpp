/*
 * Runs the desktop services against a temporary folder, a clock moved by hand and a mailbox that
 * holds answers back. Most tests make their requests, deliver the mailbox and then check what the
 * callbacks noted. What must outlast a run is tested with a second object on the same folder. The
 * portal tests point the session bus address at a bus of their own, and the web tests read local
 * files through the device.
 */
#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "platform/desktop/FileAnalytics.h"
#include "platform/desktop/FolderGallery.h"
#include "platform/desktop/HouseAdvertising.h"
#include "platform/desktop/LocalGameServices.h"
#include "platform/desktop/Portal.h"
#include "platform/desktop/StoredNotifications.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TestDevice.h"

namespace {

namespace fs = std::filesystem;
using namespace Platform;
using namespace Testing;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// Made anew for each test, so no files, waiting answers or time carry over from one to the next.
struct Services : testing::Test {
    TemporaryFolder folder;
    Mailbox mailbox;
    SteppedClock clock{ParseLocalTime("2027-03-01 10:00:00")};
};

TEST_F(Services, TheGalleryNeverReplacesAPictureOrLeavesItsRoot) {
    FolderGallery gallery(mailbox, folder.Path());
    std::vector<ErrorText> answers;
    const auto note = [&](const ErrorText& error) { answers.push_back(error); };
    gallery.Save(AsBytes("one"), "Pictures/Album/", "a.png", note);
    gallery.Save(AsBytes("two"), "Pictures/Album/", "a.png", note);
    gallery.Save(AsBytes("three"), "../", "a.png", note);
    // No callback may run inside Save: the answers wait for Deliver.
    EXPECT_TRUE(answers.empty());
    mailbox.Deliver();
    // An empty text means success. The third save is refused because its folder climbs out of the
    // root.
    EXPECT_THAT(answers, ElementsAre("", "", HasSubstr("Not a valid")));
    EXPECT_EQ(ReadFile(folder / "Pictures/Album/a.png"), "one");
    EXPECT_EQ(ReadFile(folder / "Pictures/Album/a (1).png"), "two");
}

TEST_F(Services, ThePermissionIsWhetherTheGalleryCanBeWritten) {
    WriteFile(folder / "file", "");
    std::vector<Permission> answers;
    // The first root does not exist yet and can be made; the second is a regular file, where no
    // folder can be.
    for (const char* root : {"new", "file"}) {
        FolderGallery gallery(mailbox, folder / root);
        EXPECT_FALSE(gallery.HasPermission());
        // The gallery is gone at the end of each round, before the mailbox is delivered, so the
        // answer has to get by without it.
        gallery.RequestPermission([&](Permission answer) { answers.push_back(answer); });
    }
    mailbox.Deliver();
    EXPECT_THAT(answers, ElementsAre(Permission::Granted, Permission::DeniedAndDontAsk));
}

TEST_F(Services, NotificationsOutliveTheRunAndShowOnceWhenDue) {
    std::vector<std::string> shown;
    const auto show = [&](auto&, auto&, const std::string& message) { shown.push_back(message); };
    {
        // The block stands for the first run of the game; its end destroys the object, and only
        // what was stored in `pending` is left.
        StoredNotifications notifications(clock, folder / "pending", show);
        notifications.Schedule({.id = 9, .delay = 50s, .message = "cancelled"});
        notifications.CancelAll();
        notifications.Schedule({.id = 0, .delay = 10s, .message = "missed"});
        notifications.Schedule({.id = 1, .delay = 60s, .message = "due"});
    }
    // At 30 seconds the notification for second 10 has passed while nothing was running. It must
    // be dropped, not shown late.
    clock.Advance(30);
    StoredNotifications notifications(clock, folder / "pending", show);
    notifications.Update();
    EXPECT_TRUE(shown.empty());
    // Now exactly 60 seconds after the scheduling, which already counts as due. The second Update
    // must not show it again.
    clock.Advance(30);
    notifications.Update();
    notifications.Update();
    EXPECT_THAT(shown, ElementsAre("due"));
}

TEST_F(Services, OnlyARewardedAdvertisementWatchedToItsEndIsRewarded) {
    using enum AdEvent;
    HouseAdvertising advertising(mailbox);
    std::vector<AdEvent> events;
    advertising.Initialize("", {}, [&](AdKind, AdEvent event, auto&) { events.push_back(event); });
    const auto watch = [&](AdKind kind, bool finished) {
        // Stands in for the window of the advertisement and closes at once, reporting whether it
        // was watched to the end.
        advertising.house.showFullScreen = [=](AdKind, auto closed) { closed(finished); };
        advertising.Load(kind, {});
        advertising.Show(kind);
        mailbox.Deliver();
        // Hands over the events and leaves the list empty for the next call.
        return std::exchange(events, {});
    };
    // The reward has to come before the closing. An interstitial gives none even when it is
    // finished.
    EXPECT_THAT(watch(AdKind::Rewarded, true), ElementsAre(Loaded, Rewarded, Closed));
    EXPECT_THAT(watch(AdKind::Rewarded, false), ElementsAre(Loaded, Closed));
    EXPECT_THAT(watch(AdKind::Interstitial, true), ElementsAre(Loaded, Closed));
}

TEST_F(Services, TheLocalPlayerKeepsProgressAndTheBestScore) {
    {
        LocalGameServices services(mailbox, folder.Path(), {});
        // Reported before signing in, so it is refused, and 99 must not become the best score.
        services.ReportScore("board", 99, [](bool accepted) { EXPECT_FALSE(accepted); });
        services.SignIn({});
        services.ReportScore("board", 30, {});
        // Lower than the 30 before it, as the 10 is lower than the 100 below: neither may replace
        // the higher value.
        services.ReportScore("board", 20, {});
        services.ReportProgress("first", 100, {});
        services.ReportProgress("first", 10, {});
    }
    std::string pages;
    // A new object on the same folder, so the pages can show only what the first one stored. The
    // callback gathers the text of each page that would be opened.
    LocalGameServices services(mailbox, folder.Path(), [&](auto& page) { pages += ReadFile(page); });
    services.SignIn({});
    services.ShowAchievements();
    services.ShowLeaderboards();
    mailbox.Deliver();
    EXPECT_THAT(pages, testing::AllOf(HasSubstr("100 %  first"), HasSubstr("30  board")));
}

TEST_F(Services, TheAnalyticsFileStaysWithinItsSize) {
    FileAnalytics analytics(clock, folder / "events", 500);
    // A hundred events take over 3,500 bytes, more than two files of 500 can hold, so the oldest
    // have to go.
    for (std::int64_t i = 0; i < 100; ++i) analytics.LogEvent("tap", {{"n", i}});
    EXPECT_LE(ReadFile(folder / "events").size(), 500u);
    EXPECT_LE(ReadFile(folder / "events.old").size(), 500u);
    // The newest event must be in the current file, even if the files were changed over just
    // before it.
    EXPECT_THAT(ReadFile(folder / "events"), HasSubstr(R"({"event":"tap","parameters":{"n":99})"));
}

TEST_F(Services, OnlyWebAndStoreLinksAreOpened) {
    TestDevice device({.graphics = false});
    int refused = 0;
    // The first two are to be opened, since the case of a scheme does not matter. The other five
    // are refused, among them good addresses with a space in front or a line break behind.
    for (const char* url : {"HTTPS://example.com", "market://details?id=a", "file:///etc/passwd", "javascript:x", "",
                            " https://example.com", "https://example.com\n"}) {
        device.launcher->OpenLink(url, [&](const ErrorText&) { ++refused; });
    }
    EXPECT_EQ(device.recording.CallsTo("link").size(), 2u);
    EXPECT_EQ(refused, 5);
}

TEST_F(Services, WithoutAPortalEveryRequestFailsWithAClearLine) {
    // Names a socket that does not exist, so connecting fails. The variable belongs to the whole
    // process and stays set after this test.
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (folder / "no-bus").string()).c_str(), 1);
    const auto portal = std::make_shared<Portal>(mailbox);
    std::vector<ErrorText> errors;
    std::vector<Missing> missing;
    PicturePicker::Result::Outcome outcome{};
    // The picker is a temporary that is gone before the mailbox is delivered; a waiting answer
    // cannot lean on it.
    PortalPicker(portal).Pick(false, [&](const PicturePicker::Result& result) {
        errors.push_back(result.error);
        outcome = result.outcome;
    });
    PortalLauncher launcher(portal, folder.Path());
    launcher.unavailable = [&](Missing what) { missing.push_back(what); };
    launcher.OpenLink("https://example.com", [&](auto error) { errors.push_back(error); });
    // This file was never written, yet the missing share sheet is what must be told.
    launcher.Share({.file = (folder / "a.png").string()}, {});
    launcher.OpenSettingsPage({});
    mailbox.Deliver();
    // One error is from the picker and one from the link.
    EXPECT_THAT(errors, ElementsAre(HasSubstr("no desktop portal"), HasSubstr("no desktop portal")));
    // Nothing opened at all, which the player is told.
    EXPECT_EQ(outcome, PicturePicker::Result::Outcome::Unavailable);
    EXPECT_THAT(missing, ElementsAre(Missing::Link, Missing::ShareSheet, Missing::SettingsPage));
}

// A session bus with no portal on it, as on a desktop that lacks one: nothing opens, and that is told as a missing
// part.
TEST_F(Services, ABusWithoutAPortalIsToldAsAMissingPart) {
    const fs::path socket = folder / "bus";
    WriteFile(folder / "bus.conf", fmt::format(R"(<busconfig><type>session</type><listen>unix:path={}</listen>
        <policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/>
        <allow own="*"/></policy></busconfig>)",
                                               socket.string()));
    ChildProcess bus({"dbus-daemon", "--nofork", "--config-file=" + (folder / "bus.conf").string()});
    // The daemon starts in its own process, and its socket appears some time later. Waits at most
    // 500 x 10 ms, or 5 seconds, before the address is used.
    for (int wait = 0; wait < 500 && !fs::exists(socket); ++wait) std::this_thread::sleep_for(10ms);
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + socket.string()).c_str(), 1);

    WriteFile(folder / "a.png", "a picture");
    const auto portal = std::make_shared<Portal>(mailbox);
    std::optional<PicturePicker::Result> choice;
    std::vector<Missing> missing;
    PortalPicker(portal).Pick(false, [&](const PicturePicker::Result& result) { choice = result; });
    PortalLauncher launcher(portal, folder.Path());
    launcher.unavailable = [&](Missing what) { missing.push_back(what); };
    launcher.OpenLink("https://example.com", {});
    launcher.Share({.file = (folder / "a.png").string()}, {});
    // The replies come over a real bus, so one delivery may be too early. Delivers again and again
    // until the choice and both missing parts are there, for 5 seconds at most.
    for (int wait = 0; wait < 500 && (!choice || missing.size() < 2); ++wait) {
        mailbox.Deliver();
        std::this_thread::sleep_for(10ms);
    }
    // Must stop the test here, since the next lines read through `choice`.
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->outcome, PicturePicker::Result::Outcome::Unavailable);
    EXPECT_THAT(choice->error, HasSubstr("no desktop portal"));
    EXPECT_THAT(missing, ElementsAre(Missing::Link, Missing::ShareSheet));
}

TEST_F(Services, AWebRequestReadsLocalFilesWithinItsLimit) {
    TestDevice device({.graphics = false});
    WriteFile(folder / "a b", "content");
    // The space in the file's name is written as %20, which the request has to decode.
    const std::string url = "file://" + (folder / "a%20b").string();
    const auto whole = device.web->Send({.url = url});
    // The content is 7 bytes, one over the limit. The request must fail with an empty body, not
    // return the first 6.
    const auto tooLong = device.web->Send({.url = url, .sizeLimit = 6});
    const auto missing = device.web->Send({.url = url + "c"});
    while (device.web->IsBusy()) device.Update();
    EXPECT_EQ(AsText(whole->body), "content");
    EXPECT_EQ(whole->progress, 1);
    for (const auto& failed : {tooLong, missing})
        EXPECT_TRUE(failed->done && failed->body.empty() && !failed->error.empty());
}

// A named pipe, a folder or a device in the place of a file fails at once: waiting for a writer would hold up the game.
TEST_F(Services, AWebRequestForLocalFilesRefusesWhatIsNoRegularFile) {
    TestDevice device({.graphics = false});
    const std::string pipe = (folder / "pipe").string();
    // Opening a pipe to read normally blocks until someone opens it to write, and here nobody
    // does.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::atomic<bool> isOver = false, wasHeld = false;
    // Lets every read that waits for a writer go after a while, so that a failure ends the test.
    const std::jthread watch([&] {
        for (int waited = 0; !isOver; ++waited) {
            std::this_thread::sleep_for(10ms);
            // Gives the requests 300 x 10 ms, about 3 seconds, before stepping in.
            if (waited < 300) continue;
            wasHeld = true;
            // Opened for both reading and writing, the pipe has a writer for a moment, which frees
            // a blocked reader; the close then lets it see the end.
            close(open(pipe.c_str(), O_RDWR | O_NONBLOCK));
        }
    });
    std::vector<std::shared_ptr<const WebResponse>> responses;
    // The folder holds no bytes to read as a file, and /dev/zero would never come to an end.
    for (const std::string& path : {pipe, folder.Path().string(), std::string("/dev/zero")}) {
        responses.push_back(device.web->Send({.url = "file://" + path}));
        // Fetch returns the finished response and so would hold this very thread, which is why the
        // watch runs on another.
        responses.push_back(std::make_shared<WebResponse>(device.web->Fetch({.url = "file://" + path})));
    }
    while (device.web->IsBusy()) device.Update();
    // Ends the watch. The jthread joins when it is destroyed, so without this the test would never
    // return.
    isOver = true;
    EXPECT_FALSE(wasHeld);
    for (const auto& failed : responses) {
        EXPECT_TRUE(failed->done && failed->body.empty()) << failed->error;
        EXPECT_THAT(failed->error, HasSubstr("not a regular file"));
    }
}

}  // namespace
