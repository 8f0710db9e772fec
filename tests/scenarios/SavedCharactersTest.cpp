/*
 * Saves, picks and deletes characters and checks the list of slots, the picture file of each and
 * what a restarted game wears. Save adds a character from the open slot sheet, Slots reads the
 * female list back, and ExpectWellFramed decodes the picture written for a slot. The script pieces
 * end in a line break, so that they can be joined with the commands after them. What must outlast
 * the game is read from the dump of a child run on the same data folder.
 */
#include "engine/render/Bitmap.h"
#include "platform/Files.h"
#include "tests/scenarios/DressRoomScenario.h"

namespace Lumo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr const char* SayYes = "tap MessageBox.ClickConfirmBtn\nwait 0.5\n";
constexpr const char* Plus = "tap CharacterItemUI.OnClickCharacterPlusBtn\nwait 0.6\n";
constexpr const char* CloseSlots = "tap CharacterSoltScrollController.OnClickSlotClose\nwait 0.3\n";
// The back key closes the sheet as its button does, rather than asking to quit.
constexpr const char* BackKey = "back\nwait 0.3\n";

class SavedCharactersScenario : public DressRoomScenario {
protected:
    // Keeps the order of the list, which has the newest first: two saves after the default
    // character give 3, 2, 1.
    static std::vector<int> Slots() {
        std::vector<int> slots;
        for (const LocalCharacter& saved : Characters().FemaleCharacterList) slots.push_back(saved.CharacterIndex);
        return slots;
    }

    /// The whole figure stands in the middle of a clear square, and fills most of its height.
    static void ExpectWellFramed(Gender gender, int slot) {
        const auto file = Platform::Files::Read(PictureFiles::Character(gender, slot));
        ASSERT_TRUE(file);
        const Bitmap picture = Bitmap::Decode(Platform::AsText(*file)).value();
        ASSERT_EQ(glm::ivec2(picture.Width(), picture.Height()), glm::ivec2(512));
        glm::ivec2 low(512), high(0);
        for (int y = 0; y < 512; ++y) {
            for (int x = 0; x < 512; ++x) {
                // Only nearly opaque pixels count as figure. With none at all, low stays 512 and
                // high 0, so the height check below fails on -512.
                if (picture.At(x, y).a < 200) continue;
                low = glm::min(low, {x, y});
                high = glm::max(high, {x, y});
            }
        }
        // The figure may not touch the first or last row, where it could be cut off.
        EXPECT_GT(low.y, 0);
        EXPECT_LT(high.y, 511);
        EXPECT_GT(high.y - low.y, 420);
        EXPECT_NEAR((low.x + high.x) / 2.0, 256, 24);
    }

    // Needs the slot sheet to be open. ReviewPop comes after some saves only, so it is looked for
    // with Try, and closed before it can cover the next tap.
    void Save() {
        Play(Plus);
        if (Try("expect popup ReviewPop")["ok"].AsBool()) Play("back\nwait 0.5");
    }
};

TEST_F(SavedCharactersScenario, EachGenderGetsADefaultCharacterWithItsPicture) {
    // Has to be set before the first Play, which builds the driver from the options.
    _options.device.size = {720, 1600};
    Play("until page Main");
    EXPECT_THAT(Slots(), ElementsAre(1));
    ExpectWellFramed(Gender::Female, 1);

    Play(std::string("tap MainMenuScene.OnClickChangeGender\n") + SayYes);
    ExpectWellFramed(Gender::Male, 1);
    GoTo(MainType::DressRoom);
    Wear(Parts::Jacket, 20602);
    Play("tap DressRoomUI.OnClickApplyCharacter");

    const Value restarted = PlayAnotherRun("until page Main\ndump");
    EXPECT_EQ(restarted["gender"].AsText(), "Male");
    EXPECT_EQ(restarted["skin"].AsInteger(), 20);
    EXPECT_THAT(WornIn(restarted), Contains(20602));
}

TEST_F(SavedCharactersScenario, SavePickAndDelete) {
    GoTo(MainType::DressRoom);
    Wear(Parts::EyeGlasses, Specs);
    Play("drag 150,600 280,600\ntap DressRoomUI.OnClickSave");
    Save();
    ExpectWellFramed(Gender::Female, 2);
    Play(std::string(BackKey) + "tap DressRoomUI.OnClickReset\n" + SayYes);
    Wear(Parts::SkinColor, 18);
    Play("tap DressRoomUI.OnClickSave");
    Save();
    EXPECT_THAT(Slots(), ElementsAre(3, 2, 1));
    Play(CloseSlots);

    GoTo(MainType::Main);
    const std::string openSlots = "tap MainMenuScene.OnClickOpenAvatarSelectMenu\n";
    // The list reads 3, 2, 1, so the second entry is slot 2, the one saved with the glasses.
    Play(openSlots + "tap CharacterItemUI.OnClickCharacterBtn#2");
    EXPECT_THAT(Worn(), Contains(Specs));
    // Closing the sheet asks whether to keep the picked character; cancelling puts the earlier
    // outfit back.
    Play(std::string(BackKey) + "expect text MAIN_CODI_SUCC\ntap MessageBox.ClickCancelBtn\nwait 0.5");
    EXPECT_THAT(Worn(), Not(Contains(Specs)));

    // The newest differs from the main avatar by her skin alone.
    Play(openSlots + "tap CharacterItemUI.OnClickCharacterBtn#1\n" + CloseSlots + SayYes);
    // Three characters but only two delete buttons: the default one in slot 1 has none, and the
    // second button belongs to slot 2.
    Play(openSlots + "expect not target CharacterItemUI.OnClickCharacterDeleteBtn#3\n" +
         "tap CharacterItemUI.OnClickCharacterDeleteBtn#2\n" + SayYes + CloseSlots + "expect not text MAIN_CODI_SUCC");
    EXPECT_THAT(Slots(), ElementsAre(3, 1));
    EXPECT_FALSE(std::filesystem::exists(PictureFiles::Character(Gender::Female, 2)));

    const Value restarted = PlayAnotherRun("until page Main\n" + openSlots +
                                           "until target CharacterItemUI.OnClickCharacterBtn#2\n"
                                           "expect not target CharacterItemUI.OnClickCharacterBtn#3\ndump");
    EXPECT_EQ(restarted["skin"].AsInteger(), 18);
}

TEST_F(SavedCharactersScenario, TheThirtyFirstIsRefused) {
    GoTo(MainType::DressRoom);
    Play("tap DressRoomUI.OnClickSave");
    // Slot 1 is taken by the default character, so 29 saves fill all thirty.
    for (int slot = 2; slot <= 30; ++slot) Save();
    Play(std::string(Plus) + "expect text EXCEED_CHARACTER_COUNT");
    EXPECT_EQ(Slots().size(), 30u);
    EXPECT_EQ(Slots().front(), 30);
}

TEST_F(SavedCharactersScenario, APictureThatCannotBeWrittenSavesNothingAndSaysSo) {
    GoTo(MainType::DressRoom);
    const std::filesystem::path inTheWay = PictureFiles::Character(Gender::Female, 2);
    // A folder at the picture's path makes writing the file fail.
    std::filesystem::create_directories(inTheWay);
    Play(std::string("tap DressRoomUI.OnClickSave\n") + Plus + "expect text SAVE_MSG_NOT_SAVED\n" + SayYes);
    EXPECT_THAT(Slots(), ElementsAre(1));

    std::filesystem::remove(inTheWay);
    // With the path free again the character gets slot 2, so the failed attempt has used up no
    // number.
    Save();
    EXPECT_THAT(Slots(), ElementsAre(2, 1));
}

}  // namespace
}  // namespace Lumo
