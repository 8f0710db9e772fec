/*
 * Drives the interface toolkit through small scenes written as text: callback lists, buttons,
 * text, message boxes, toasts, sequences and effects. The fixture builds a scene, taps or lets
 * time pass, and the callbacks append short words to one shared string. The order of those words
 * shows which callbacks ran and when. Reading the string empties it, so a later check in the same
 * test sees just what came after the previous one.
 */
#include "data/settings/OptionDataManager.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/scene/WidgetRect.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/graphics/Image.h"
#include "tests/support/ToolkitStage.h"
#include "ui/effects/AppearDisappearMoveObject.h"
#include "ui/effects/ShakeObject.h"
#include "ui/effects/TweenAnimationUtility.h"
#include "ui/messages/FadeInOut.h"
#include "ui/messages/LoadingBlockUtility.h"
#include "ui/messages/MessageBox.h"
#include "ui/messages/Toasts.h"
#include "ui/sequences/TweenSession.h"
#include "ui/widgets/CommonText.h"
#include "ui/widgets/CommonToggle.h"

namespace Lumo {

// Shared at file scope because a Listener is created from scene text and holds no link to the
// fixture that reads the words.
static std::string heard;

/// The target of the callback lists under test.
struct Listener : Component {
    void Say(const std::string& word) { heard += word; }
    void Throw() { throw std::runtime_error("oops"); }

    std::string word = "w";
    EventDelegateList list;

    REFLECTED(Listener)
};
DESCRIBE(Listener, Component) {
    MEMBERS(Say, Throw, word, list);
}

namespace {

using testing::ElementsAre;
using Testing::Named;

struct Toolkit : Testing::ToolkitStage {
    static std::string Heard() { return std::exchange(heard, {}); }
    static auto Say(const char* word) {
        // Keeps the pointer and not a copy, so the word must outlive the callback, as a string
        // literal does.
        return [word] { heard += word; };
    }
    static std::string BoxText() {
        // Yields an empty string when no box is open, which lets the tests check for that as well.
        return MessageBox::Instance()->IsOpen() ? Named("MessageBox").FindBelow("Message")->Get<Text>()->GetText() : "";
    }
};

TEST_F(Toolkit, CallbackListsRunInOrderPastAFailure) {
    Build(R"(
- name: A
  Listener:
    list: [{call: Say, arg: 1, oneShot: true}, Throw, {call: Say, arg: late, delay: 0.5}, {call: Say, arg: {obj: ., field: word}}])");
    Listener& listener = Named<Listener>("A");
    listener.list.Execute();
    // The argument is read from the field at each call, so the first round says w and the second
    // x.
    listener.word = "x";
    Wait(1);
    listener.list.Execute();
    // The one-shot call is gone by the second round, and cancelling drops its delayed call before
    // the half second is over. That leaves 1, w and late from the first round and x from the
    // second.
    listener.list.Cancel();
    Wait(1);
    EXPECT_EQ(Heard(), "1wlatex");
    EXPECT_EQ(TakeErrors().size(), 4u);

    // The callback removes itself while the list is running, which must not make the list skip the
    // entry after it. It captures its own variable by reference, which is filled by the time the
    // list calls it.
    EventDelegate::Callback leaves = EventDelegate::Wrap([&] { listener.list.Remove(leaves); });
    listener.list.Set(leaves);
    listener.list += leaves;
    listener.list += EventDelegate::Wrap(Say("next"));
    listener.list += EventDelegate(&listener, "Missing");
    listener.list.Execute();
    listener.list.Execute();
    EXPECT_EQ(Heard(), "nextnext");
    // The list ran twice, yet the missing method is reported once.
    EXPECT_THAT(TakeErrors(), ElementsAre("Could not find method 'Missing' on Listener"));
}

TEST_F(Toolkit, AButtonIsHeldGuardedAndRefusedOffline) {
    Build(R"(
- use: templates/kit/tap
  onClick: {call: Say, arg: c}
  Listener: {}
  CommonButton: {useClickDelay: true, onlineCheck: true, onLongClick: {call: Say, arg: L}, onPress: {call: Say, arg: p}})");
    Tap({0, 0}, 2.5);
    Tap({0, 0});
    EXPECT_EQ(Heard(), "Lppc");
    device.recording.online = false;
    // Lets the click delay of the tap before pass, so that the silence below comes from being
    // offline, as the box confirms.
    Wait(1);
    Tap({0, 0});
    EXPECT_EQ(Heard(), "");
    EXPECT_THAT(BoxText(), testing::HasSubstr("offline"));
}

TEST_F(Toolkit, ALongPressOnAToggleDoesNotSwitchIt) {
    Build(R"(
- {use: templates/kit/switch, name: A, Listener: {}, onSelected: {call: Say, arg: on}, CommonToggle: {onLongClick: {call: Say, arg: long}}})");
    Tap({0, 0}, 1.2);
    Tap({0, 0});
    EXPECT_EQ(Heard(), "longon");
}

TEST_F(Toolkit, TextBreaksAnywhereAndEndsInDots) {
    Build("[{name: A, rect: {size: [90, 80]}, CommonText: {wrapMode: true}}]");
    const CommonText& text = Named<CommonText>("A");
    std::string out;
    // A row holds five zeros. The long word is broken in its middle, and the space at the second
    // break is dropped.
    text.WordWrap("0000000000 000", out);
    EXPECT_EQ(out, "00000\n00000\n000");
    text.WordEllipsis("0000000000", out);
    EXPECT_EQ(out, "00000\n00000");
    // Ten zeros fill the two rows exactly and stay whole. The eleventh is one too many, so the
    // last row gives up two zeros to make room for three dots.
    text.WordEllipsis("00000000000", out);
    EXPECT_EQ(out, "00000\n000...");
}

TEST_F(Toolkit, AMarqueeRunsOnlyWhileItsTextIsTooWide) {
    Build(
        "[{name: Mask, rect: {}, TextScrollAnimation: {originObject: A}, children: [{name: A, rect: {size: [200, 40]}, "
        "Text: {}}]}]");
    Wait(1);
    EXPECT_NEAR(Named("A").GetRect()->AnchoredPosition().x, -100, 5);
    EXPECT_EQ(Named("Mask").Children().size(), 2u);
    // At this width the text no longer needs to run: it has to go back to 0 and the mask must lose
    // its second child within one step.
    Named("A").GetRect()->SetSize({50, 40});
    Step();
    EXPECT_EQ(Named("A").GetRect()->AnchoredPosition().x, 0);
    EXPECT_EQ(Named("Mask").Children().size(), 1u);
}

TEST_F(Toolkit, MessageBoxesWaitForAFadeAndShowInTurn) {
    FadeInOut::Instance()->FadeIn();
    MessageBoxUtility::MessageBoxConfirm("one", Say("confirm"), Say("exit "));
    MessageBoxUtility::MessageBoxConfirmCancel("two", Say("confirm"), Say("cancel "));
    MessageBoxUtility::MessageBoxConfirmTimeWait("three", Say("timed"), 2);
    // The first round finds no box because the fade still runs, and its Back must not use up a
    // waiting one. Back then answers the first box with its exit callback, not its confirm, and
    // the second with cancel.
    for (const char* shown : {"", "one", "two"}) {
        EXPECT_EQ(BoxText(), shown);
        Back();
        Wait(0.5);
    }
    // The timed box does not react to Back; it stays open and ends when its time is up.
    Back();
    EXPECT_THAT(BoxText(), testing::HasSubstr("2"));
    Wait(3);
    EXPECT_EQ(Heard(), "exit cancel timed");
    EXPECT_TRUE(MessageBox::Instance()->IsEmpty());

    MessageBoxUtility::MessageBoxConfirmTimeWait("cleared", Say("timed"), 1);
    // A cleared box must not call back, even after its time would have run out.
    MessageBoxUtility::MessageBoxClear();
    Wait(3);
    EXPECT_EQ(Heard(), "");
}

TEST_F(Toolkit, APopUpReopenedWhileItClosesStaysVisible) {
    Build("[{name: Dim, rect: fill, Image: {}}, {name: Pop, rect: {}}]");
    // With game time stopped, the pop-up still has to finish opening.
    Time::SetScale(0);
    TweenAnimationUtility::ClosePopUpTween(&Named("Pop"), &Named<Image>("Dim"));
    Step(3);
    // The closing is under way by now. Unless opening cancels it, its end would hide both nodes
    // during the second that follows.
    TweenAnimationUtility::OpenPopUpTween(&Named("Pop"), &Named<Image>("Dim"));
    Wait(1);
    EXPECT_TRUE(Named("Pop").IsActive() && Named("Dim").IsActive());
    EXPECT_FLOAT_EQ(Named<Image>("Dim").GetColor().a, 0.6f);
}

TEST_F(Toolkit, TheLoadingBlockLiftsWithItsLastRequestOrItsFirstTimeOut) {
    bool done = false;
    Node& caller = Node::Create("Caller");
    LoadingBlockUtility::Loading(&caller, {[] { return false; }});
    LoadingBlockUtility::Loading(&Named("Root"), {[&] { return done; }});
    // The condition of this request never holds, so the block can lift below only if the request
    // ends along with its caller.
    caller.Destroy();
    // Back must neither lift the block nor open a box behind it.
    Back();
    EXPECT_TRUE(LoadingBlockUtility::IsLoading());
    EXPECT_EQ(BoxText(), "");
    done = true;
    Step();
    EXPECT_FALSE(LoadingBlockUtility::IsLoading());

    // A condition that never holds ends by timing out within 15.1 seconds, and the second round
    // shows that this works again afterwards.
    for (int i = 0; i < 2; ++i) {
        LoadingBlockUtility::Loading(&Named("Root"), {[] { return false; }});
        Wait(15.1);
    }
    EXPECT_FALSE(LoadingBlockUtility::IsLoading());
}

TEST_F(Toolkit, ToastsReplaceOrFollowEachOther) {
    // The first text holds a backslash and an n, which the toast turns into a line break.
    for (const char* text : {"a\\nb", "c"}) {
        TossMessage::Instance()->SetTossMessage(text);
        InstanceMessageUtility::SetInstanceMessage(text, 0, 0, 0);
        Wait(0.6);
    }
    // At 1.2 seconds one kind still shows c, which replaced the first text at 0.6, while the other
    // kind is still on its first text. At 1.8 the former is gone and the latter has moved on to c.
    EXPECT_TRUE(World::Find("TossMessage/Toast")->IsActive());
    EXPECT_EQ(World::Find("InstanceMessage/Toast/Message")->Get<Text>()->GetText(), "a\nb");
    Wait(0.6);
    EXPECT_FALSE(World::Find("TossMessage/Toast")->IsActive());
    EXPECT_EQ(World::Find("InstanceMessage/Toast/Message")->Get<Text>()->GetText(), "c");
}

TEST_F(Toolkit, ASequencePlaysItsStepsInTurnAndBackwards) {
    Build(R"(
- name: A
  Listener: {}
  TweenSession:
    playType: Continue
    OnFinished: {call: Say, arg: .}
    sessions:
    - {type: LocalMoveX, from: 10, to: 100, duration: 1, OnStart: {call: Say, arg: m}}
    - {type: Scale, from: 1, to: 2, duration: 1, targets: [B], enableStart: true, OnStart: {call: Say, arg: s}}
  children: [{name: B, active: false}])");
    Wait(0.5);
    // Half of the way from 10 to 100 is 55.
    EXPECT_NEAR(Named("A").LocalPosition().x, 55, 3);
    Wait(2);
    EXPECT_TRUE(Named("B").IsActive() && Named("B").LocalScale() == Vec3(2));
    // Backwards the scale step comes first, so the words are s, m and the full stop. B, which its
    // step switched on, has to be off again at the end.
    Named<TweenSession>("A").PlayReverse();
    Wait(2.5);
    EXPECT_TRUE(!Named("B").IsActive() && Named("A").LocalPosition().x == 10);
    EXPECT_EQ(Heard(), "ms.sm.");
}

TEST_F(Toolkit, EffectsStayInBoundsAndEndInPlace) {
    Build(R"(
- {name: Panel, rect: {at: [5, 5]}, AppearDisappearMoveObject: {disAppearPosition: [0, -300], startDisAppear: true}}
- {name: Shaken, rect: {at: [7, 7]}, ShakeObject: {shakeObjectList: [{transform: ., isUI: true}]}}
- {name: Wanderer, rect: {at: [100, 0]}, RandomMoveObject: {moveDistance: [20, 20], isSpline: true}})");
    auto& panel = Named<AppearDisappearMoveObject>("Panel");
    // The hidden place is relative to the panel's own: 5 - 300 = -295.
    EXPECT_EQ(Named("Panel").LocalPosition().y, -295);
    panel.AppearAction(-1, 0, Say("shown"));
    // The panel is already appearing, so this second call is dropped together with its callback.
    panel.AppearAction(-1, 0, Say("again"));
    Named<ShakeObject>("Shaken").StartShake();
    Step();
    EXPECT_NE(Named("Shaken").LocalPosition(), Vec3(7, 7, 0));
    Wait(20);
    EXPECT_EQ(Heard(), "shown");
    EXPECT_NEAR(Named("Shaken").LocalPosition().x, 7, 1e-3);
    EXPECT_NEAR(Named("Wanderer").LocalPosition().x, 100, 10);
    EXPECT_EQ(Tweens::Count(), 1u);
    SceneBase::Current()->AllDisappearAction();
    EXPECT_FALSE(panel.IsAppear());
}

TEST_F(Toolkit, LiftedCanvasesStackAndAFilterNarrowsHits) {
    Build(R"(
- {name: A, rect: {}, Canvas: {sortingOrder: 30}, SortingLayerController: {canvas: [.]}}
- {name: B, rect: {}, Canvas: {sortingOrder: 5}, SortingLayerController: {canvas: [.]}}
- {use: templates/kit/tap, onClick: {call: Say, arg: hit}, rect: {size: [200, 100], pivot: top-left}, Listener: {}, HitBox: {size: [100, 50]}, RayCastFilter: {}})");
    EXPECT_EQ(Named<Canvas>("B").SortingOrder(), 235);
    // The point lies inside the rect, which is 200 wide, but outside the hit box of 100, so the
    // button must not hear it.
    Tap({160, -50});
    Tap({100, -50});
    EXPECT_EQ(Heard(), "hit");
}

}  // namespace
}  // namespace Lumo
