/*
 * Tests the game's framework: start-up, scene changes, pop-ups, sound, deferred calls, canvases,
 * pools and small helpers. Most tests run on the ToolkitStage fixture, where Step and Wait move
 * the game forward, so delays and fades pass only when a test asks for it. The start-up and
 * loading tests build their own TestGame without a first scene, because they need control over
 * what exists before the first frame. Several expected numbers are chosen so that one value tells
 * which of several calls took effect.
 */
#include <thread>

#include "core/CommonUtility.h"
#include "core/GameManager.h"
#include "core/NetworkReachabilityState.h"
#include "core/camera/CanvasCamera.h"
#include "core/camera/ScreenFitting.h"
#include "core/scene/SceneLoader.h"
#include "core/sound/SoundManager.h"
#include "core/values/Extensions.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/PictureLoader.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/WidgetRect.h"
#include "tests/support/ToolkitStage.h"
#include "ui/PopUp.h"
#include "ui/messages/FadeInOut.h"
#include "ui/messages/MessageBox.h"

namespace Lumo {
namespace {

using testing::ElementsAre;
using Testing::Named;
using Framework = Testing::ToolkitStage;

TEST(StartUp, RunsItsStepsOnceAndInOrder) {
    Testing::TestGame game({.graphics = false}, {.firstScene = ""});
    std::string order;
    const auto note = [&](char step) { return [&order, step] { order += step; }; };
    // The steps must be set before the first call of Instance, which runs them.
    GameManager::StartUp = {note('a'), note('b'), note('c'), note('d'), note('e'), note('f'), note('g'), note('h')};
    // Replaces the second step with one that writes its letter only if the audio node already
    // exists, so the expected string also proves that the node is made before options load.
    GameManager::StartUp.loadOptions = [&] { order += World::Find("GameManager/GlobalAudio") ? 'b' : '?'; };
    GameManager::Instance();
    // A second manager removes its own node and runs no steps, so the string keeps its eight
    // letters.
    Testing::BuildNodes("[{name: Second, GameManager: {}}]");
    EXPECT_EQ(order, "abcdefgh");
    EXPECT_FALSE(World::Find("Second"));
    EXPECT_FALSE(GameManager::NetworkState->IsOnLine());
    // The network state reads as offline until the first frame has run.
    game.Step();
    EXPECT_TRUE(GameManager::NetworkState->IsOnLine());
}

TEST_F(Framework, PausingStopsThePlayTimeAndTheMusic) {
    GameManager::Instance().Pause(true);
    // Read after pausing, so the second of waiting must add nothing to it.
    const float played = GameManager::Instance().PlayTime();
    Wait(1);
    EXPECT_EQ(GameManager::Instance().PlayTime(), played);
    EXPECT_EQ(SoundManager::Instance().GlobalBGM().Pitch(), 0);
    GameManager::Instance().UnPause();
    Step();
    EXPECT_EQ(SoundManager::Instance().GlobalBGM().Pitch(), 1);
}

TEST_F(Framework, AChangeOfSceneLoadsOnceAndKeepsWhatPersists) {
    std::vector<std::string> loaded;
    World::Use<Scenes>().Loaded.Add(nullptr, [&](const std::string& name) { loaded.push_back(name); });
    // Each call adds a different power of ten, so the sum tells which of them ran. Only the first
    // is tied to no scene; the other two must be dropped with the scene that owned them.
    int calls = 0;
    CommonUtility::InvokeDelay([&] { calls += 1; }, 2);
    CommonUtility::InvokeDelay([&] { calls += 10; }, 2, SceneBase::Current());
    SceneBase::Current()->Invoke([&] { calls += 100; }, 2);
    const Ref<MessageBox> box = MessageBox::Instance();

    SceneLoader::Instance()->SceneLoad();
    // The repeated request must not load again: "Loading" appears once in the list below.
    SceneLoader::Instance()->SceneLoad();
    Step(3);
    SceneControllManager& scenes = *GameManager::SceneCtr;
    EXPECT_FALSE(scenes.IsGeneralScene());
    scenes.LoadScene(scenes.NextSceneType(), true);
    // Longer than the two-second delays, so any call that survived has run by now.
    Wait(3);
    EXPECT_THAT(loaded, ElementsAre("Loading", "Contents"));
    // Loading counts as the previous scene but not as a general one, so the previous general scene
    // is still Main.
    EXPECT_EQ(std::pair(scenes.PrevScene(), scenes.PrevGeneralScene()), std::pair(SceneType::Loading, SceneType::Main));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(box && box == MessageBox::Instance());
}

// The Loading scene holds the next scene back while pictures sent ahead of it still arrive, but not for ever.
TEST(LoadingScene, WaitsForPicturesThatKeepArrivingNoLongerThanItsCeiling) {
    Testing::TestGame game({}, {.firstScene = ""});
    const char* bare = "[{use: templates/system/persistent}, {name: Root}]";
    Testing::UseScenes({{"Loading", bare}, {"Contents", bare}});
    World::Use<Scenes>().Load("Loading");
    game.Step();
    GameManager::SceneCtr->LoadScene(SceneType::Contents, true);
    // Each drawn frame queues one more picture, so that one always arrives.
    const std::string file = Bitmap(64, 64, Pixel{255, 0, 0, 255}).EncodePng();
    std::vector<std::shared_ptr<Texture>> stream;
    // Gives back `most` itself on running out of time, so a scene that never appears yields 20 and
    // fails the upper bound below.
    const auto secondsUntilShown = [&](double most) {
        const double start = game.device.clock->Seconds();
        while (World::Use<Scenes>().ActiveName() != "Contents") {
            if (game.device.clock->Seconds() - start > most) return most;
            // The list keeps every texture alive for the whole test, so none is dropped while it
            // is still being decoded.
            stream.push_back(Texture::FromFile(file));
            PictureLoader::Add(stream.back());
            game.device.Tick();
            game.game.Frame();
            // The workers decode in real time, which the stepped clock outruns.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return game.device.clock->Seconds() - start;
    };
    const double waited = secondsUntilShown(20);
    EXPECT_GT(waited, 2) << "it waits while they arrive";
    EXPECT_LT(waited, 10) << "but not for ever";
}

// Makes Show callable from the tests.
struct TestPop : PopUp {
    using PopUp::Show;
};

TEST_F(Framework, TheBackKeyClosesTheTopLivePopUpThenAsksToQuit) {
    std::vector<Ref<TestPop>> pops;
    for (int i = 0; i < 3; ++i) pops.emplace_back(&Node::Create("Pop").Add<TestPop>())->Show();
    // Showing an open pop-up again does not raise it: with the third one destroyed, the back key
    // closes the second and leaves this one open.
    pops[0]->Show();
    pops[2]->Destroy();
    Back();
    EXPECT_TRUE(pops[0]->IsOpen() && !pops[1]->IsOpen());

    FadeInOut::Instance()->FadeIn();
    // During a fade the back key does nothing; the same key works again once the second below has
    // passed.
    Back();
    EXPECT_TRUE(pops[0]->IsOpen());
    Wait(1);
    // The first press closes the last pop-up. The next finds none open and brings up the question
    // whether to quit.
    Back();
    Back();
    ASSERT_TRUE(MessageBox::Instance()->IsOpen());
    MessageBox::Instance()->ClickConfirmBtn();
    EXPECT_TRUE(device.IsQuitting());
}

TEST_F(Framework, FinishedSoundsThatNobodyHoldsGoBackToThePool) {
    SoundManager& sound = SoundManager::Instance();
    // Kept in a variable for the whole test, unlike the handles in the loop, which are dropped at
    // once.
    const SoundHandle held = sound.TakePlay(FXSound::Btn_Click, 1, 1, 0, false);
    for (int i = 0; i < 30; ++i) {
        sound.TakePlay(FXSound::Btn_Click, 1, 1, 0, false);
        Wait(1);
    }
    // Thirty-one sounds were played, so without reuse the count would be far higher.
    EXPECT_EQ(sound.AudioPool2D().TotalCreated(), 7);
    EXPECT_TRUE(held->Value()->Clip());
    held->Release();
    // Releasing clears the clip, though the handle itself can still be read.
    EXPECT_FALSE(held->Value()->Clip());
    EXPECT_FALSE(sound.TakePlay(FXSound::None, 1, 1, 0, false));
}

TEST_F(Framework, TheComponentCacheForgetsDestroyedNodes) {
    for (int i = 0; i < 50; ++i) {
        Node& node = Node::Create("Cached");
        // Looks up the component before it exists, so that a remembered miss would make the next
        // lookup fail.
        EXPECT_FALSE(ComponentCacher::GetComponent<TestPop>(node));
        const TestPop* added = &node.Add<TestPop>();
        EXPECT_EQ(ComponentCacher::GetComponent<TestPop>(node), added);
        node.Destroy();
    }
    // Fifty nodes were looked up and destroyed; the bound leaves room for one entry not yet
    // cleared.
    EXPECT_LE(ComponentCacher::CachedNodeCount(), 1u);
}

TEST_F(Framework, DeferredCallsKeepTheirTimes) {
    // Waits are cut down to tenths of a second up to 10.0, and kept exact above that, as 10.15 is.
    // The float 0.7 lies slightly below its decimal value and must not slip to 0.6.
    for (const auto& [asked, waited] : {std::pair{0.15f, 0.1f}, {0.7f, 0.7f}, {10.05f, 10.0f}, {10.15f, 10.15f}})
        EXPECT_FLOAT_EQ(WaitSecond::Get(asked).seconds, waited);

    std::string order;
    // The 2 here is not in seconds: the call runs within the one second waited below, and before
    // the first repeat.
    CommonUtility::Invoke([&] { order += '2'; }, 2);
    CommonUtility::InvokeDelay([&] { order += '1'; }, 0);
    // Asked for last of these three, yet runs first: an Invoke of 0 overtakes an InvokeDelay of 0.
    CommonUtility::Invoke([&] { order += '0'; }, 0);
    // Repeats while the function returns true. The string is three long by then, so it returns
    // true at four and five and stops at six, after three letters.
    CommonUtility::InvokeDelayRepeat([&] { return (order += 'r').size() < 6; }, 0.1f, 0);
    Wait(1);
    EXPECT_EQ(order, "012rrr");
}

TEST_F(Framework, ValidInvokeCallsOnlyWithFittingArguments) {
    Event<float> event;
    float sum = 0;
    event.Add(nullptr, [&](float value) { sum += value + 1; });
    DelegateExtension::ValidInvoke(event, {2.0f});
    // An empty argument arrives as 0 and adds 1, after the 3 from the call above, which makes the
    // expected 4.
    DelegateExtension::ValidInvoke(event, {std::any()});
    // An int does not pass for a float, nor do two arguments for one. Neither call adds to the
    // sum, and the two leave a single error between them.
    DelegateExtension::ValidInvoke(event, {2});
    DelegateExtension::ValidInvoke(event, {2.0f, 2.0f});
    EXPECT_EQ(sum, 4);
    EXPECT_THAT(TakeErrors(), ElementsAre("Parameters Error"));
}

TEST_F(Framework, TheCanvasRegistryChangesTheScalersOfOneCamera) {
    Testing::BuildNodes(R"(
- {use: templates/kit/screen, name: A, camera: UICamera}
- {use: templates/kit/screen, name: B, camera: UICamera, CanvasCamera: {isShrink: true}})");
    // Reaches only canvases of the named camera. B still ends up with Shrink because of its own
    // flag, and the stage's canvas keeps Expand.
    CanvaseDataUtility::SetCanverSetting(UICameraType::UICamera, 1, ScreenMatch::MatchWidthOrHeight);
    EXPECT_EQ(Named<CanvasScaler>("A").Mode(), ScreenMatch::MatchWidthOrHeight);
    EXPECT_EQ(Named<CanvasScaler>("B").Mode(), ScreenMatch::Shrink);
    EXPECT_EQ(Named<CanvasScaler>("Stage").Mode(), ScreenMatch::Expand);
}

TEST_F(Framework, SortingOrdersLieAboveTheHighestRecordedOne) {
    SceneBase& scene = *SceneBase::Current();
    const Node &a = Node::Create("A"), &b = Node::Create("B");
    EXPECT_EQ(scene.GetMaxSortingOrder(7), 100);
    scene.AddSortingLayerAndOrder(a, 7, -40);
    // A negative order does not pull the result below 100.
    EXPECT_EQ(scene.GetMaxSortingOrder(7), 100);
    scene.AddSortingLayerAndOrder(a, 7, 5);
    scene.AddSortingLayerAndOrder(b, 7, 130);
    // The highest recorded order, 130, plus 100.
    EXPECT_EQ(scene.GetMaxSortingOrder(7), 230);
    scene.RemoveSortingLayerAndOrder(b, 7);
    // This gives 100 and not 105: the node was first recorded at -40, and its later 5 does not
    // count.
    EXPECT_EQ(scene.GetMaxSortingOrder(7), 100);
}

TEST_F(Framework, TheMasterVolumeScalesMusicAndEffects) {
    SoundManager& sound = SoundManager::Instance();
    sound.ChangeMasterVolume(0.5f, 1, 0.8f);
    // Music at 0.5 times the master volume of 0.8.
    EXPECT_FLOAT_EQ(sound.BGMVolume(), 0.4f);
    EXPECT_FLOAT_EQ(sound.GlobalBGM().Volume(), 0.4f);
    EXPECT_FLOAT_EQ(sound.GlobalInstrumentBGM().Volume(), 0.4f);
    // The effect's own 0.5 times 0.8 gives 0.4. Had the music's 0.5 been mixed in as well, it
    // would be 0.2.
    const SoundHandle effect = sound.TakePlay(FXSound::Btn_Click, 0.5f, 1, 0, false);
    EXPECT_FLOAT_EQ(effect->Value()->Volume(), 0.4f);
    sound.ChangeSFXVolume(1, 0);
    EXPECT_FLOAT_EQ(sound.TakePlay(FXSound::Btn_Click, 1, 1, 0, false)->Value()->Volume(), 0);
}

TEST_F(Framework, TheScreenComponentsFitTheSafeAreaAndNameTheLayers) {
    Build("[{name: Fit, rect: {}}, {name: Fitter, SafeAreaFitter: {fitRects: [Fit]}}]");
    // The safe area starts at 100 and is 2000 high on a screen of 2340, so the anchors are 100 /
    // 2340 = 0.0427 and 2100 / 2340 = 0.8974.
    Screen::Set(1080, 2340, 160, {0, 100, 1080, 2000});
    Named<SafeAreaFitter>("Fitter").SetSafeArea();
    const WidgetRect& fitted = Named<WidgetRect>("Fit");
    EXPECT_NEAR(fitted.AnchorMin().y, 0.0427f, 1e-4f);
    EXPECT_NEAR(fitted.AnchorMax().x, 1, 1e-6f);
    EXPECT_NEAR(fitted.AnchorMax().y, 0.8974f, 1e-4f);

    EXPECT_EQ(CameraManager::GetCameraLayerName(Cameralayer::PopUp), "PopUpCameraLayer");
    EXPECT_EQ(CameraManager::GetCameraLayerName(Cameralayer::None), "");
    EXPECT_EQ(CameraManager::GetCameraLayerIndex(Cameralayer::None), 0);
    // A value that matches no layer gives no name at all, unlike None, whose name is empty.
    EXPECT_FALSE(CameraManager::GetCameraLayerName(static_cast<Cameralayer>(3)));
}

TEST(Extensions, SnapNearZeroAndTurnTheShorterWay) {
    // Only magnitudes below 0.001 become zero; 0.001 itself is kept.
    EXPECT_EQ(VectorExtensions::ZEROe3({0.0009f, -0.002f, 0.001f}), Vec3(0, -0.002f, 0.001f));
    // The result is the target angle, shifted by a full turn where that is nearer: from 10, -10 is
    // 20 degrees away and 350 is 340. At exactly half a turn the shifted angle is chosen, hence
    // -180 and 360.
    for (const auto& [from, to, nearest] :
         {std::tuple{10.0f, 350.0f, -10.0f}, {0, 180, -180}, {180, 0, 360}, {0, 10, 10}})
        EXPECT_EQ(NumberExtensions::closestRot(from, to), nearest) << from << " to " << to;
    // With the bounds the wrong way round, the lower bound wins.
    EXPECT_EQ(CommonUtility::MinMax(5, 10, 1), 10);
}

TEST(ObjectPool, GrowsShrinksAndRefusesMisuse) {
    using Pool = ObjectPool<int>;
    int made = 0, discarded = 0;
    Pool pool;
    // A pool without a way to create objects has nothing to hand out.
    EXPECT_THROW(pool.Take(), Pool::ObjectPoolException);
    pool.InitializeCreateCount = 0;
    pool.ExpandCreateCount = 2;
    pool.OnObjectDestroy = [&](int) { ++discarded; };
    pool.SetOnCreate([&] { return ++made; });
    pool.Reset();

    const auto handle = pool.Take();
    // One Take on the empty pool makes two objects, as ExpandCreateCount asks, yet TotalCreated
    // reads 1.
    EXPECT_EQ(std::pair(made, pool.TotalCreated()), std::pair(2, 1));
    handle->Release();
    // A released object is handed out again before any new one is made.
    EXPECT_EQ(pool.Take(), handle);
    pool.Reset();
    // One object is still taken at the Reset, and only one of the two is discarded.
    EXPECT_EQ(discarded, 1);

    Pool fixed(std::vector{1, 2});
    // A pool built from a list hands out its last element first and cannot grow, so the third Take
    // throws.
    EXPECT_EQ(fixed.Take()->Value(), 2);
    fixed.Take();
    EXPECT_THAT([&] { fixed.Take(); },
                testing::ThrowsMessage<Pool::ObjectPoolException>("Not Support Create More Objects"));
}

TEST(CommonUtility, RemovesOnlyEmojiBeyondTheBasicPlane) {
    // The face lies beyond U+FFFF and goes, while the heart at U+2665 and the Hangul letter stay.
    EXPECT_EQ(CommonUtility::ReplaceEmoji("a😀한♥b"), "a한♥b");
}

}  // namespace
}  // namespace Lumo
