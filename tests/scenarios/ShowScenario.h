#pragma once

#include <functional>

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/WidgetRect.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/graphics/Image.h"
#include "runway/show/NoteInfo.h"
#include "runway/show/RunwayResultPop.h"
#include "tests/scenarios/HubScenario.h"

namespace Drive {

/// A scenario that goes from the hub onto the runway and back.
class ShowScenario : public HubScenario {
protected:
    using Show = Lumo::RunwayGameModeController;
    /// The y of a note at the top of its flight, in its lanes.
    static constexpr float Peak = 400;

    static Lumo::LocalUserInfoData& User() { return Saves().UserInfo(); }
    static Lumo::JudgmentAreaUI& Lanes() { return *Engine::World::Root().GetBelow<Lumo::JudgmentAreaUI>(); }
    static bool IsResultOpen() { return Lumo::RunwayResultPop::Instance()->IsOpen(); }

    /// As a player who has been through the guide.
    void EnterAsRegular() {
        Enter();
        User().SetShowRunwayGuide(true);
    }
    void StartFreeShow() { Play("tap MainMenuScene.OnClickPlayGame\nuntil scene Contents"); }
    void StartListedShow(int place) {
        Play(fmt::format("tap ContentsScrollItem.OnClickClickContents#{}\nuntil scene Contents", place));
    }
    /// Through the hub's celebration, up to the open ranking.
    void CloseResult() {
        Play("until popup RunwayResultPop\ntap RunwayResultPop.OnClickClosePop\nuntil popup RankingPop");
    }
    void CloseRanking() { Play("tap RankingPop.OnClickClose\nuntil not popup RankingPop\nwait 0.3"); }
    void StepFrame() { Play("wait 0.0167"); }

    /// Where every part of the figure, the camera crane, the hall and the lanes stands: what a running show moves.
    static std::vector<float> Places() {
        std::vector<float> all;
        for (const char* root : {"Female", "Crane", "Hall", "Display/Lanes"}) {
            for (const Engine::Component* part : Engine::World::Find(root)->GetAllBelow<Engine::Component>()) {
                const Engine::Vec3 place = part->GetNode().Position();
                all.insert(all.end(), {place.x, place.y, place.z});
            }
        }
        return all;
    }

    /// Once for each way of going on: 5.6 s into the show, `hold` stops it; for `seconds` nothing moves and no note is
    /// judged, and `whileHeld` looks at it then; the way of going on lets it move again, and `afterwards` looks again.
    void ExpectHeldUntilItGoesOn(const std::string& hold, std::initializer_list<const char*> waysOn, double seconds,
                                 const std::function<void()>& whileHeld, const std::function<void()>& afterwards) {
        for (const char* goOn : waysOn) {
            Play("wait 5.6\n" + hold + "\nwait 0.1");
            const std::vector<float> before = Places();
            const size_t judged = Lanes().ResultList().size();
            Play(fmt::format("wait {}", seconds));
            EXPECT_EQ(Places(), before);
            EXPECT_EQ(Lanes().ResultList().size(), judged);
            whileHeld();
            Play(std::string(goOn) + "\nwait 0.3");
            EXPECT_NE(Places(), before);
            afterwards();
        }
    }

    /// The notes that can be seen, and have risen to `height` at least.
    static std::vector<Engine::Node*> NotesAbove(float height) {
        std::vector<Engine::Node*> notes;
        for (Lumo::NoteInfo* note : Lanes().GetNode().GetAllBelow<Lumo::NoteInfo>())
            if (note->Get<Engine::Image>()->IsEnabled() && note->GetRect().AnchoredPosition().y >= height)
                notes.push_back(&note->GetNode());
        return notes;
    }
    void TapOn(const Engine::Node& note) {
        const Engine::Camera& camera = *note.GetAbove<Engine::Canvas>()->GetCamera();
        const Engine::Vec3 point = camera.WorldToScreen(note.Position());
        Play(fmt::format("tap {:.0f},{:.0f}", point.x, camera.PixelSize().y - point.y));
    }
    /// Steps until a note has risen to `height`, and gives it.
    Engine::Node& NextNoteAt(float height) {
        for (int frame = 0; NotesAbove(height).empty(); ++frame) {
            if (frame > 10 * RunningGame::FramesPerSecond) throw Failure("no note came");
            StepFrame();
        }
        return *NotesAbove(height).front();
    }
    /// Taps every note on the line until the result opens.
    void TapEveryPeak() {
        for (int frame = 0; !IsResultOpen(); ++frame) {
            if (frame > 60 * RunningGame::FramesPerSecond) throw Failure("the show did not end");
            const bool isGuided = !User().ShowRunwayGuide();
            const std::vector<Engine::Node*> notes = NotesAbove(Peak - 8);
            notes.empty() || (isGuided && Engine::Time::Scale() > 0) ? StepFrame() : TapOn(*notes.front());
        }
    }
};

}  // namespace Drive
