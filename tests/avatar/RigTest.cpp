/*
 * Runs the avatar rig without graphics and checks how it changes clothes, colours and motions, how
 * it is released and taken again, and how follower components track a node. Tests take a rig from
 * the avatar manager, equip items by index and step the game frame by frame. Time matters in two
 * ways: pictures are decoded in the background, and a new item is held back until they are ready
 * or a set number of frames has passed.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "avatar/rig/AvatarManager.h"
#include "avatar/rig/Followers.h"
#include "avatar/rig/PartsController.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/SpringDynamics.h"
#include "engine/assets/AssetSource.h"
#include "engine/render/Texture.h"
#include "engine/render/model/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "tests/support/TestGame.h"

namespace Lumo {
namespace {

class RigTest : public testing::Test {
protected:
    // The game is a member, so it is already running when this body loads the persistent objects.
    RigTest() { Resources().Load<Template>("templates/system/persistent")->Instantiate(); }

    static AvatarController& Take(Gender gender = Gender::Female) {
        AvatarController& rig = *AvatarManager::Instance()->GetAvatar(gender)->Value();
        rig.SetParent(&Node::Create("Stand"), Vec3(0), 0, 1);
        rig.GetNode().SetActive(true);
        return rig;
    }

    /// The item worn in that category, which it has not yet shown unless `IsShown`.
    static Ref<PartsController> Worn(const AvatarController& rig, Parts category) {
        return rig.GetEquippartsController(category).at(0).PartsDataInfo;
    }
    // False as well for an item that has been destroyed, because its reference is then empty.
    static bool IsShown(const Ref<PartsController>& part) {
        return part && !part->GetNode().GetBelow<MeshRenderer>()->IsHeld();
    }

    Testing::TestGame _game{{.graphics = false}, {.firstScene = ""}};
};

TEST_F(RigTest, WhatIsTakenOffStaysInSightUntilWhatReplacesItCanBeShown) {
    constexpr int Blouse = 10601, Tee = 10602, Camisole = 10603;
    AvatarController& rig = Take();
    const AvatarPartsController& parts = rig.PartsController();
    rig.SetDefaultPartsAll();
    // One frame more than an item can be held, so the default outfit is in sight however slow its
    // pictures are.
    _game.Step(AvatarPartsController::MostFramesHeld + 1);
    const Ref<PartsController> blouse = Worn(rig, Parts::Jacket);
    ASSERT_TRUE(parts.IsOutfitShown() && IsShown(blouse));

    // Ready pictures: at once.
    rig.EquipParts(Tee, false, PartsMotionType::None);
    ASSERT_TRUE(rig.IsEquipParts(Tee));
    // Decoding runs in real time, not in game frames, so the test sleeps between checks. It gives
    // up after 5000 tries, and the checks below then fail instead of the test hanging.
    for (int wait = 0; wait < 5000 && !Worn(rig, Parts::Jacket)->PreparePictures(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    _game.Step(1);
    EXPECT_TRUE(parts.IsOutfitShown() && IsShown(Worn(rig, Parts::Jacket)));
    EXPECT_FALSE(blouse) << "gone once the tee was shown";

    // From here to the end of the test no picture gets ready, so only the frame limit can bring an
    // item into sight.
    const Texture::DecodingPause paused;
    const Ref<PartsController> tee = Worn(rig, Parts::Jacket);
    const size_t objects = rig.GetNode().GetAllBelow<PartsController>().size();
    rig.EquipParts(Camisole, false, PartsMotionType::None);
    // What is worn changes at once; only what is seen lags behind.
    EXPECT_TRUE(rig.IsEquipParts(Camisole) && !rig.IsEquipParts(Tee));
    EXPECT_FALSE(parts.IsOutfitShown() || IsShown(Worn(rig, Parts::Jacket)));
    EXPECT_TRUE(IsShown(tee));
    _game.Step(1);
    // A second choice before the first could be shown: the first goes at once, and the tee still waits.
    rig.EquipParts(Blouse, false, PartsMotionType::None);
    // The tee was counted before, and the blouse is the one more. The camisole, never shown, is
    // already gone.
    EXPECT_EQ(rig.GetNode().GetAllBelow<PartsController>().size(), objects + 1);
    EXPECT_TRUE(IsShown(tee));
    // The count starts again with the second choice. By now the camisole would have waited the
    // full limit, 1 + (limit - 1) frames, but the blouse is one frame short of it, so the tee is
    // still there.
    _game.Step(AvatarPartsController::MostFramesHeld - 1);
    EXPECT_TRUE(IsShown(tee));
    _game.Step(1);
    EXPECT_TRUE(parts.IsOutfitShown() && IsShown(Worn(rig, Parts::Jacket))) << "however long the pictures take";
    EXPECT_FALSE(tee);
}

TEST_F(RigTest, AListThatFailsToFillACategoryGetsItsDefault) {
    AvatarController& rig = Take();
    rig.EquipPartsList({10602, 11101, 10702});
    constexpr int NotDownloaded = 10606, Unknown = 7;
    rig.EquipPartsList({NotDownloaded, Unknown, 10702});
    // Nothing is kept from the first list unless the second repeats it: 10602 gives way to the
    // default 10601 and 11101 to 11100, while 10702 stays.
    EXPECT_THAT(rig.CurrentPartsIndexList(),
                testing::UnorderedElementsAre(10101, 10201, 10301, 10401, 10501, 10601, 10702, 10801, 11000, 11100,
                                              11200, 11300, 11400, 11500));
}

TEST_F(RigTest, AReleasedRigKeepsNothingOfItsItemsAndIsTakenAgain) {
    AvatarController& rig = Take();
    // Inactive components are counted too, so that nothing hidden can be left behind unnoticed.
    const size_t bare = rig.GetNode().GetAllBelow<Component>(true).size();
    rig.EquipPartsList({10104, 10901, 11401, 11501});
    EXPECT_GT(rig.SpringDynamics().ChainCount(), 0u);
    _game.Step(2);

    // Also while an item waits to be shown.
    const Texture::DecodingPause paused;
    rig.EquipParts(10103, false, PartsMotionType::None);
    rig.ReleaseObject();
    EXPECT_EQ(rig.GetNode().GetAllBelow<Component>(true).size(), bare);
    EXPECT_EQ(rig.SpringDynamics().ChainCount(), 0u);
    // The item that was waiting must not leave the released rig still waiting for it.
    EXPECT_TRUE(rig.PartsController().IsOutfitShown());
    EXPECT_EQ(&Take(), &rig);
    EXPECT_EQ(Take(Gender::Male).Gender(), Gender::Male);
    EXPECT_EQ(AvatarManager::Instance()->GetAvatar(Gender::None), nullptr);
}

TEST_F(RigTest, TheSkinColourReachesSkinThatIsPutOnLaterAndNothingElse) {
    AvatarController& rig = Take();
    // Set before the clothes are put on, so the colour has to be remembered for skin that arrives
    // later.
    rig.SetSkinColor(19);
    rig.SetDefaultPartsAll();
    int skins = 0;
    for (MeshRenderer* mesh : rig.GetNode().GetAllBelow<MeshRenderer>()) {
        const bool isSkin = mesh->GetMaterial().GetFloat(Material::UsesSkinColorName) >= 1;
        EXPECT_EQ(mesh->GetColor() != Color::White(), isSkin);
        skins += isSkin;
    }
    // Without this the loop would also pass if no mesh were skin at all.
    EXPECT_GE(skins, 3);
    rig.SetSkinColor(0);
    // Index 0 falls back to colour 10.
    EXPECT_TRUE(rig.IsEquipSkinColor(10));
}

TEST_F(RigTest, AMotionThatCannotBeLoadedLeavesTheOnePlaying) {
    AvatarController& rig = Take();
    rig.SetAnimation(101);
    // Copied, to compare with the clip that plays after the failed change.
    const std::string wave(rig.AvatarAnimation().CurrentClip());
    EXPECT_NE(wave, rig.IdleClipName());
    rig.SetAnimation(112);
    EXPECT_EQ(rig.AvatarAnimation().CurrentClip(), wave);
    // Index 0 goes back to the idle clip, whereas 112, which cannot be loaded, changed nothing.
    rig.SetAnimation(0);
    EXPECT_EQ(rig.AvatarAnimation().CurrentClip(), rig.IdleClipName());
}

TEST_F(RigTest, FollowersTrackTheirTargetWhileItLives) {
    Node &target = Node::Create("Target"), &follower = Node::Create("Follower");
    target.SetPosition({5, 7, 0});
    auto& tracker = follower.Add<ObjectPositionTracker>();
    tracker.target = &target;
    tracker.freezeY = true;
    auto& looker = follower.Add<ObjectLookAtTracker>();
    looker.target = &target;
    looker.type = LookAtBase::UpdateType::LateFrame;
    tracker.offSet = {0, 0, -7};
    _game.Step(2);
    // X follows the target, Y keeps the follower's own 0 instead of 7, and Z is 0 plus the offset
    // of -7.
    EXPECT_EQ(follower.Position(), Vec3(5, 0, -7));
    // From (5, 0, -7) to the target at (5, 7, 0) is (0, 7, 7), which has the direction (0, 1, 1).
    EXPECT_NEAR(glm::dot(follower.Forward(), glm::normalize(Vec3(0, 1, 1))), 1, 1e-5);

    target.Destroy();
    _game.Step();
    EXPECT_EQ(follower.Position(), Vec3(5, 0, -7));
}

}  // namespace
}  // namespace Lumo
