#pragma once

#include <vector>

#include "core/Lumo.h"
#include "engine/reflect/Object.h"

namespace Engine {
class Node;
}

namespace Lumo {

class PartsController;

/// Swaps worn items in sight without a blank frame: an item put on in place of another stays out of sight until its
/// pictures are decoded, and what it replaced stays in sight until then. A doll that is first dressed holds nothing
/// back; it decodes as it is first drawn, without holding the pictures of all that it wears at once.
class PartsHandover {
public:
    /// Lasts for one outfit operation. The outermost of those under way lets go of what was taken off, unless it
    /// waits for something that is arriving.
    class Change {
    public:
        Change(PartsHandover& handover, Node& rig);
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;
        ~Change();

    private:
        PartsHandover& _handover;
        Node& _rig;
    };

    /// The most frames drawn without an item that was put on; the next one waits for its pictures.
    static constexpr int MostFramesHeld = 2;

    /// A part just put on. It is held out of sight when it replaces something and its pictures are not ready.
    void Arrive(PartsController& part);
    /// A part just taken off. What was never in sight goes at once; the rest stays until what comes in its place can be
    /// seen.
    void Leave(PartsController& part);
    /// Forgets what is arriving, after everything was taken off.
    void ForgetArrivals();

    /// Whether nothing is held out of sight.
    bool IsSettled() const { return _arriving.empty(); }
    /// Once a frame: shows what is arriving when its pictures are ready, or when it has waited long enough.
    void Update(Node& rig);

private:
    void ShowArrivals(Node& rig);
    void RemoveLeaving();

    /// Worn, but held out of sight until their pictures are ready.
    std::vector<Ref<PartsController>> _arriving;
    /// Taken off, but in sight until those arriving are shown.
    std::vector<Ref<PartsController>> _leaving;
    /// Frames since all was last in sight, and outfit operations under way.
    int _framesHeld = 0, _changes = 0;
};

}  // namespace Lumo
