/*
 * Checks the baked clips of both dolls by working out where the joints are, sample by sample, and
 * comparing those places with the floor, with the sample before or with another clip. PlacesAt
 * does the work that the checks share, and the fixture bakes the whole repertoire before each of
 * them. The last test needs no doll: it gives the reader faulty text and looks at the message.
 */
#include <gmock/gmock.h>

#include "bake/motions/MotionReader.h"
#include "bake/motions/Repertoire.h"

namespace Bake::Motions {
namespace {

using Wardrobe::Clip;
using Places = std::map<std::string, Vec3>;

/// The real clips of one gender.
class Clips : public testing::TestWithParam<std::string> {
protected:
    Clips() {
        for (const Motion& motion : _repertoire.Motions()) _clips[motion.name] = _repertoire.Bake(motion);
    }

    /// `name` with the gender's letter in place of its x.
    const Clip& Named(std::string name) const { return _clips.at(name.replace(name.find("x_"), 1, _doll.Letter())); }
    static size_t Last(const Clip& clip) { return clip.tracks[0].rotations.size() - 1; }

    /// Where every joint is at one sample.
    Places PlacesAt(const Clip& clip, size_t sample) const {
        // The empty name stands for the parent of a root joint, at the origin and without a turn.
        Places places = {{"", Vec3(0)}};
        std::map<std::string, Quat> turns = {{"", Quat(1, 0, 0, 0)}};
        // Needs parents to be listed before their children: operator[] would make a blank entry
        // for a parent not yet reached.
        for (const Wardrobe::Joint& joint : _doll.Joints()) {
            Vec3 offset = joint.at - (joint.parent.empty() ? Vec3(0) : _doll.At(joint.parent));
            turns[joint.name] = turns[joint.parent];
            for (const Clip::Track& track : clip.tracks) {
                if (track.bone != joint.name) continue;
                turns[joint.name] *= track.rotations[sample];
                // A translation replaces the offset of the resting doll and is not added to it.
                if (!track.translations.empty()) offset = track.translations[sample];
            }
            // A joint is moved by its parent's turn; its own turn shows only in its children. With
            // the parent at (0, 1, 0), turned 90 degrees about z, an offset of (0, 1, 0) becomes
            // (-1, 0, 0) and the joint is at (-1, 1, 0).
            places[joint.name] = places[joint.parent] + turns[joint.parent] * offset;
        }
        return places;
    }

    // `flip` scales each axis of `b` before the comparison. A joint that `b` lacks makes at()
    // throw.
    static void ExpectNear(const Places& a, const Places& b, float metres, Vec3 flip = Vec3(1)) {
        for (const auto& [name, place] : a) EXPECT_LT(glm::distance(place, b.at(name) * flip), metres) << name;
    }

    // Declared before the repertoire, which is constructed from it.
    Wardrobe::Doll _doll{ASSETS_FOLDER "/wardrobe/" + GetParam()};
    Repertoire _repertoire{_doll, ASSETS_FOLDER "/motions"};
    std::map<std::string, Clip> _clips;
};

TEST_P(Clips, NeverSinkIntoTheFloorOrSnap) {
    for (const auto& [name, clip] : _clips) {
        // Begins at 1 because each sample is compared with the one before.
        for (size_t i = 1; i <= Last(clip); ++i) {
            SCOPED_TRACE(name + " at sample " + std::to_string(i));
            Places places = PlacesAt(clip, i);
            for (const char* bone : {"ToesL", "ToesR", "FootL", "FootR"}) {
                // The floor is taken from the resting doll: a bone may be up to 4 mm lower than it
                // is there.
                ASSERT_GT(places[bone].y, _doll.At(bone).y - 0.004f) << bone;
            }
            for (const Clip::Track& track : clip.tracks) {
                // The turn between two samples, whatever the axis: from 10 to 35 degrees about one
                // axis gives 25.
                float turn = glm::degrees(glm::angle(glm::inverse(track.rotations[i - 1]) * track.rotations[i]));
                ASSERT_LT(turn, 40) << track.bone;
            }
        }
    }
}

TEST_P(Clips, KeepThePlantedFootStill) {
    for (auto [name, speed] : {std::pair{"x_walk", 1.5f}, {"x_miss", 1.5f}, {"animation_x_idle01", 0.0f}}) {
        const Clip& clip = Named(name);
        size_t planted = 0;
        for (size_t i = 1; i <= Last(clip); ++i) {
            for (const char* toes : {"ToesL", "ToesR"}) {
                Vec3 before = PlacesAt(clip, i - 1)[toes], now = PlacesAt(clip, i)[toes];
                // Toes count as planted if they are within 1 mm of their resting height, or lower,
                // in both samples.
                if (std::max(before.y, now.y) > _doll.At(toes).y + 0.001f) continue;
                ++planted;
                // The clip walks on the spot, so the way the body would travel is added. At 1.5
                // m/s and 30 samples a second that is 0.05 m, which the planted foot must have
                // slid back along z.
                now.z += speed / clip.samplesPerSecond;
                EXPECT_LT(glm::distance(before, now), 0.002f) << name << " " << toes << " at sample " << i;
            }
        }
        // Keeps the test from passing because no foot was ever down. Both feet can count in one
        // step; of 40 steps, more than 30 contacts are needed.
        EXPECT_GT(planted, Last(clip) * 3 / 4) << name;
    }
}

TEST_P(Clips, JoinWhereTheGameCutsBetweenThem) {
    for (const auto& [name, clip] : _clips) {
        SCOPED_TRACE(name);
        // A loop has to end in the pose it starts with, or the jump back would show.
        if (clip.loop) ExpectNear(PlacesAt(clip, Last(clip)), PlacesAt(clip, 0), 0.001f);
    }
    Places walk = PlacesAt(Named("x_walk"), 0), idle = PlacesAt(Named("animation_x_idle01"), 0);
    ExpectNear(PlacesAt(Named("x_miss"), Last(Named("x_miss"))), walk, 0.05f);
    // The turn ends facing the other way, so the walk is compared after half a turn about the
    // vertical axis, which negates x and z.
    ExpectNear(PlacesAt(Named("x_turn"), Last(Named("x_turn"))), walk, 0.05f, {-1, 1, -1});
    ExpectNear(PlacesAt(Named("x_result"), 0), walk, 0.05f);
    for (const char* name : {"q_x_0002", "q_x_0004", "q_x_0006", "q_x_0007"}) {
        SCOPED_TRACE(name);
        ExpectNear(PlacesAt(Named(name), 0), idle, 0.01f);
        ExpectNear(PlacesAt(Named(name), Last(Named(name))), idle, 0.01f);
    }
}

INSTANTIATE_TEST_SUITE_P(Dolls, Clips, testing::Values("female", "male"), [](const auto& info) { return info.param; });

TEST(MotionReader, NamesTheLineOfAFault) {
    // Each row is put in as the sixth line, after a key at 0 in a motion of length 1. The third
    // repeats the time 0, and the fourth would end at 0.9 + 0.5 = 1.4.
    const std::pair<const char*, const char*> cases[] = {
        {"{t: 0.5, haed: [1, 2, 3]}", "line 6: unknown key haed"},
        {"{t: 0.5, pose: sitting}", "line 6: nothing named sitting among the poses"},
        {"{t: 0, arms: hang}", "line 6: this key is not later"},
        {"{t: 0.9, hold: 0.5, arms: hang}", "line 6: key past the end"},
    };
    for (const auto& row : cases) {
        std::string text = "motions:\n- name: nod\n  length: 1\n  keys:\n  - {t: 0, arms: hang}\n  - ";
        EXPECT_THAT([&] { ReadMotions(text + row.first, "arms: {hang: {wrist: [0, -1, 0]}}"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(row.second)));
    }
}

}  // namespace
}  // namespace Bake::Motions
