/*
 * Turns gestures into input events on the test device and steps the game so that it can respond to
 * them. Holds, drags and pinches go through Perform, which presses, moves and releases; a typed
 * text or the back key is one event and one step. Reach supplies the point for a gesture whose
 * place is given as a target.
 */
#include "tests/drive/Hand.h"

#include <cmath>

#include "tests/drive/RunningGame.h"
#include "tests/drive/Target.h"

namespace Drive {

using Engine::Vec2;
using Event = Platform::InputEvent;

namespace {

/// A target that never rests, such as a bobbing button, is touched after this many frames.
constexpr int SettlingFrames = 40;
constexpr float PinchRadius = 32;
constexpr double PinchSeconds = 0.5;

}  // namespace

Vec2 Hand::Reach(const Target& target) {
    std::optional<Vec2> point;
    int framesSeen = 0;
    _game.WaitUntil("target " + target.Text(), [&] {
        // Keeps the previous frame's point for comparison, so a target must be found in two frames
        // running. It counts as resting when it moved less than half a pixel; otherwise the 41st
        // moving frame accepts it.
        const std::optional<Vec2> before = std::exchange(point, target.Locate());
        return point && before && (glm::distance(*point, *before) < 0.5f || ++framesSeen > SettlingFrames);
    });
    // WaitUntil throws unless the test above held, so the point is set here.
    return *point;
}

void Hand::Hold(Vec2 point, double seconds) {
    Perform({{point, point}}, seconds);
}

void Hand::Drag(Vec2 from, Vec2 to, double seconds) {
    Perform({{from, to}}, seconds);
}

void Hand::Pinch(Vec2 center, float factor) {
    // With a factor of 2 each finger goes from 32 to 64 pixels from the centre, and their distance
    // from 64 to 128.
    const Vec2 apart(PinchRadius, 0);
    Perform({{center - apart, center - apart * factor}, {center + apart, center + apart * factor}}, PinchSeconds);
}

void Hand::Type(const std::string& text) {
    _game.Device().input.Post({.type = Event::Type::Text, .text = text});
    _game.Step();
}

void Hand::PressBack() {
    _game.Device().input.Post({.type = Event::Type::Back});
    _game.Step();
}

void Hand::Perform(const std::vector<Stroke>& fingers, double seconds) {
    // A tap lasts 0 seconds but still gets one frame here, besides the step after the press and
    // the one after the release.
    const long frames = std::max(1L, std::lround(seconds * RunningGame::FramesPerSecond));
    // The first finger speaks for both in a pinch, as they share one factor.
    const bool moves = fingers[0].from != fingers[0].to;
    Post(fingers, Event::Type::PointerDown, 0);
    try {
        _game.Step();
        for (long frame = 1; frame <= frames; frame++) {
            if (moves) Post(fingers, Event::Type::PointerMove, float(frame) / float(frames));
            _game.Step();
        }
    } catch (const Failure&) {
        // The finger is lifted even on failure, or the next command would begin with it still
        // down. No step follows, as the failure is already on its way.
        Post(fingers, Event::Type::PointerUp, 1);
        throw;
    }
    Post(fingers, Event::Type::PointerUp, 1);
    _game.Step();
}

void Hand::Post(const std::vector<Stroke>& fingers, Event::Type type, float progress) {
    for (size_t i = 0; i < fingers.size(); i++)
        _game.Device().input.Post(
            {.type = type, .pointer = int(i), .position = glm::mix(fingers[i].from, fingers[i].to, progress)});
}

}  // namespace Drive
