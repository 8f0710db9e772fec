/*
 * Gives dress room tests the words to act and look: open a category, tap an item, and read what is
 * worn or marked. Actions go through the script commands of Play, as a player's taps would, while
 * the readers look straight into the widgets and the avatar. Wear joins Open and TapItem, and
 * TapItem finds its target through the same Cells that Marked reads.
 */
#pragma once

#include "avatar/MainSceneAvatarController.h"
#include "avatar/dress_room/DressRoomPartItemUI.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "tests/scenarios/HubScenario.h"
#include "tests/support/WidgetProbe.h"

namespace Lumo {

/// A hub scenario that knows its way round the dress room.
class DressRoomScenario : public Drive::HubScenario {
protected:
    /// The categories as the dress room lays them out.
    static constexpr Parts Categories[] = {Parts::SkinColor, Parts::Hair,    Parts::Face,          Parts::Eyes,
                                           Parts::EyesBrow,  Parts::Mouth,   Parts::Jacket,        Parts::Pants,
                                           Parts::Set,       Parts::Shoes,   Parts::HairAccessory, Parts::EyeGlasses,
                                           Parts::Necklace,  Parts::EarRing, Parts::Hand,          Parts::Bag};
    static constexpr int Blouse = 10601, Tee = 10602, Skirt = 10701, Jeans = 10702, Sundress = 10901, NoSet = 10900;
    static constexpr int Pumps = 10803, Specs = 11101, NoGlasses = 11100;

    // Looked up anew at each call, because a change of scene may replace the controller. The scene
    // must have one, as the instance is not checked.
    static AvatarController& Doll() { return *MainSceneAvatarController::Instance()->Avatar(); }
    static std::vector<int> Worn() { return Doll().CurrentPartsIndexList(); }
    static LocalCharacterInfoData& Characters() { return Saves().CharacterInfo(); }
    static std::vector<int> WornIn(const Value& dump) {
        std::vector<int> worn;
        for (const Value& index : dump["worn"].Items()) worn.push_back(static_cast<int>(index.AsInteger()));
        return worn;
    }

    void Open(Parts category) {
        // The back button is a target while a list is open; tapping it first brings the categories
        // back.
        if (Try("expect target DressRoomUI.OnClickBack")["ok"].AsBool()) Play("tap DressRoomUI.OnClickBack");
        // Places count from 0 and script targets from 1, so Hair, second in Categories, is tapped
        // as #2. An order that differs from the screen would open the wrong category.
        const auto place = std::find(std::begin(Categories), std::end(Categories), category) - std::begin(Categories);
        Play(fmt::format("tap DressRoomCategoryScrollItemUI.OnClickIcon#{}\nwait 0.3", place + 1));
    }
    /// Scrolls down the open list until the item is in reach.
    void TapItem(int index) {
        // The item is looked for before each drag, so one already in reach is not scrolled away.
        // The wait lets the list come to rest before the next look.
        for (int drags = 0; drags < 8 && !PointOnItem(index); ++drags) Play("drag 560,800 560,400 0.5\nwait 1");
        const std::optional<Vec2> point = PointOnItem(index);
        // A failed ASSERT leaves this function but not the calling test, which goes on without the
        // tap.
        ASSERT_TRUE(point) << "item " << index;
        // Widget points count y from the bottom and taps from the top: on a screen 1280 high, 480
        // becomes 800.
        Play(fmt::format("tap {:.0f},{:.0f}", point->x, static_cast<float>(Screen::Height()) - point->y));
    }
    void Wear(Parts category, int index) {
        Open(category);
        TapItem(index);
    }

    static std::vector<DressRoomPartItemUI*> Cells() {
        auto cells = World::Root().GetAllBelow<DressRoomPartItemUI>();
        // Cells with an inactive Button are dropped, so that no item is read from them.
        std::erase_if(cells, [](DressRoomPartItemUI* cell) { return !cell->GetNode().Find("Button")->IsActive(); });
        return cells;
    }
    /// The items whose cells show the mark of that name.
    static std::vector<int> Marked(std::string_view mark) {
        std::vector<int> items;
        // Every cell must have a node named as the mark, shown or hidden, since the result of the
        // search is not checked.
        for (DressRoomPartItemUI* cell : Cells())
            if (cell->GetNode().FindBelow(mark)->IsActive()) items.push_back(cell->CurrentInfo().Index);
        return items;
    }

private:
    static std::optional<Vec2> PointOnItem(int index) {
        for (DressRoomPartItemUI* cell : Cells())
            if (cell->CurrentInfo().Index == index) return WidgetProbe::PointOn(cell->GetNode());
        return std::nullopt;
    }
};

}  // namespace Lumo
