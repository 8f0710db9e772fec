/*
 * Checks the services around the login one at a time: achievements, the sign-in component, web
 * requests, packets and the progress views. Tests on the fixture run inside a launched game and
 * step its frames by hand, because answers and time-outs arrive only as frames pass. The query
 * test needs no game, and the packet test only a World for its node.
 */
#include "core/CommonUtility.h"
#include "data/settings/OptionDataManager.h"
#include "delivery/login/Login.h"
#include "delivery/login/LoginUtility.h"
#include "delivery/login/SocialToolUtility.h"
#include "delivery/network/PacketManager.h"
#include "delivery/views/BundleDownloadUI.h"
#include "delivery/views/ProgressUI.h"
#include "engine/assets/AssetSource.h"
#include "engine/scene/SceneCompiler.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/graphics/Text.h"
#include "tests/delivery/DeliveryTest.h"
#include "ui/messages/LoadingBlockUtility.h"

namespace Lumo {
namespace {

using testing::ElementsAre;
using Testing::TestGame;
using ServicesTest = DeliveryTest;

// A score of 25 is enough for two achievements, but each report unlocks one. The totals after
// three equal reports are therefore 1, 2 and again 2.
TEST_F(ServicesTest, OneReportUnlocksAtMostOneAchievement) {
    Launch([](TestGame& game) {
        SocialToolUtility::ShowLeaderboardUI();
        game.Step(2);
        EXPECT_EQ(game.device.recording.CallsTo("page").size(), 1u);
        for (const size_t completed : {1, 2, 2}) {
            SocialToolUtility::UpdateLeaderBord(LeaderboardType::CreateCharacter, 25);
            game.Step(4);
            EXPECT_EQ(SocialToolUtility::CompleteAchievementData.size(), completed);
        }
    });
}

// The order matters: the first launch signs in and stores the player, the second fails and must
// still find that id in the data folder, while the state of the sign-in is false.
TEST_F(ServicesTest, TheSignInComponentKeepsItsStoredPlayerThroughAFailure) {
    for (const bool works : {true, false}) {
        Launch([&](TestGame& game) {
            game.device.recording.signInWorks = works;
            Login& login = Node::Create("Login").Add<Login>();
            game.Step();
            login.Signin();
            Finish(game, login.LoginComplte());
            EXPECT_EQ(Login::Userdata->Id, "local-player");
            EXPECT_EQ(login.AuthState(), works);
        });
    }
}

TEST_F(ServicesTest, ARequestThatFailsOrIsNotAnsweredNamesItsAddress) {
    server.SetFault("silent", Fault::Silence);
    server.SetFault("broken", Fault::ServerError);
    Launch([this](TestGame& game) {
        std::vector<std::string> errors;
        const auto note = [&](const std::string& error) { errors.push_back(error); };
        Finish(game, NetworkUtility::PostResponse(0, 0, server.Url() + "broken", false, note, {}, {}));
        // The second request runs in the background, so the persistent objects are created before
        // it starts.
        Resources().Load<Template>("templates/system/persistent")->Instantiate();
        CommonUtility::StartRoutine(NetworkUtility::PostResponse(0, 0, server.Url() + "silent", true, note, {}, {}));
        // After the first jump of 16 s only the broken address has reported and the loading block
        // is still up. The second jump brings the time-out, which adds the other error and takes
        // the block away.
        for (const size_t count : {1, 2}) {
            game.device.Time().Advance(16);
            game.Wait(0.5);
            EXPECT_EQ(errors.size(), count);
            EXPECT_EQ(LoadingBlockUtility::IsLoading(), count == 1);
        }
        EXPECT_THAT(errors, ElementsAre(server.Url() + "broken HTTP status 500", server.Url() + "silent Time Out"));
    });
}

// An empty set of parameters adds no question mark. Signs that would split the query are escaped:
// the = within a key becomes %3D, the & and # within a value %26 and %23, and é its two UTF-8
// bytes.
TEST(Query, KeysAndValuesCannotChangeItsShape) {
    EXPECT_EQ(NetworkUtility::AddParameterQuery("a", "/b", {}), "a/b");
    EXPECT_EQ(NetworkUtility::AddParameterQuery("a", "/b", {{"y", "1"}, {"x=", "é &#"}}),
              "a/b?y=1&x%3D=%C3%A9%20%26%23");
}

// Each callback appends to one string, so its final content shows which were called, how often and
// in what order.
struct Listener : PacketCallbackBase {
    void PacketResultCallback(uint16_t, uint16_t, int16_t result) override { heard += std::to_string(result); }
    void Bare() { heard += "bare "; }
    void Named(const std::string& name, int) { heard += name; }

    std::string heard;
};

struct ShopPacket : BasePacket {
    ShopPacket() : BasePacket(ServerType::GameServer, 15) {
        // Only minor number 1 has a receiver, and it gives the result 7 whatever it is passed.
        _packetReceiver[1] = [](auto&&...) { return int16_t{7}; };
    }
};

TEST(Packets, ReachEachLivingListenerOnceAndOnlyWithFittingParameters) {
    const World world;
    ShopPacket packet;
    Listener& listener = Node::Create("Listener").Add<Listener>();
    // Number 1 comes twice, so each of its callbacks is added a second time and must still be
    // called only once.
    for (const uint16_t minor : {1, 1, 2}) {
        packet.AddResultCallback(minor, listener);
        packet.AddParameterCallback(minor, listener, {"Bare", &Listener::Bare}, listener);
        packet.AddParameterCallback(minor, listener, {"Named", &Listener::Named}, listener);
    }
    // Adds a single 7. The next call adds nothing, as number 2 has no receiver.
    packet.MsgProc(1, {}, false);
    packet.MsgProc(2, {}, false);
    packet.RemoveAllParameterCallback(2);
    packet.SendParameterCallback(2, {});
    // An int64_t is not the int that Named takes, so only Bare is called. The next line passes an
    // int and reaches both, which gives "bare fits".
    packet.SendParameterCallback(1, {std::string("long"), int64_t{1}});
    packet.SendParameterCallback(1, {std::string("fits"), 1});
    // From here on the packet has to pass over the listener, though it was never removed, so the
    // last message adds no second 7.
    listener.GetNode().Destroy();
    packet.MsgProc(1, {}, false);
    EXPECT_EQ(listener.heard, "7bare bare fits");
}

TEST_F(ServicesTest, TheProgressViewsShowWhatTheyAreTold) {
    Launch([](TestGame&) {
        Node& root = Template(SceneCompiler().CompileText(R"(
            - name: Views
              BundleDownloadUI: {uiGroup: Group, downloadPercentText: Label, rotateObject: Gauge}
              ProgressUI: {loginProcessUIGroup: Group, downloadText: Label, downloadGauge: Gauge, gaugeObj: Gauge}
              children:
                - name: Group
                  children: [{name: Label, rect: fill, Text: {}}, {name: Gauge, rect: fill, Image: {}}]
        )",
                                                          "Views"))
                         .Instantiate();
        const Text& label = *root.GetBelow<Text>(true);
        EXPECT_FALSE(label.IsRunning());

        BundleDownloadUI::Instance()->OnDownloadStart();
        // A second start must not leave an animation behind: after the error below, no tween may
        // be left running.
        BundleDownloadUI::Instance()->OnDownloadStart();
        // One of two files done and half of the next gives (1 + 0.5) / 2, shown as 75%.
        BundleDownloadUI::Instance()->OnDownloadProgress(1, 2, 0.5f, "");
        EXPECT_EQ(label.GetText(), "75%");
        BundleDownloadUI::Instance()->OnDownloadProgress(2, 2, 1, "");
        EXPECT_EQ(label.GetText(), "100%");
        // With a total of zero there is no share to work out, so the label keeps its last text.
        BundleDownloadUI::Instance()->OnDownloadProgress(0, 0, 0, "");
        EXPECT_EQ(label.GetText(), "100%");
        BundleDownloadUI::Instance()->OnDownloadError();
        EXPECT_EQ(Tweens::Count(), 0u);

        // (1 + 0.999) / 2 is 99.95 percent, which must not be rounded up to 100 before the
        // download is complete.
        root.Get<ProgressUI>()->OnDownloadProgress(1, 2, 0.999f, "");
        EXPECT_THAT(label.GetText(), testing::HasSubstr("99"));
    });
}

}  // namespace
}  // namespace Lumo
