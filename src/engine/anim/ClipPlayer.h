#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Clip.h"
#include "engine/scene/Component.h"

namespace Engine {

struct ReadContext;

/// Plays named clips on its node and those below, in game time. The nodes move in the frame's animation phase.
/// What one clip moves and the next leaves alone returns to where it first stood; a finished clip keeps its last pose.
///
///     ClipPlayer: {clips: [motions/idle, {name: nod, tracks: [...]}], defaultClip: nod, playOnEnable: true}
class ClipPlayer : public Component {
public:
    static constexpr float DefaultFade = 0.3f;

    /// Under `name`, or else the clip's own. It replaces another clip of that name. Null adds nothing.
    void AddClip(std::shared_ptr<const Clip> clip, std::string_view name = {});
    /// Null for an unknown name.
    std::shared_ptr<const Clip> FindClip(std::string_view name) const;
    /// Unless one is set, the first clip.
    const std::string& DefaultClip() const;
    void SetDefaultClip(std::string name) { _defaultClip = std::move(name); }

    /// These three are false for an unknown name. They empty the queue, and let a clip that is playing go on.
    bool Play() { return Play(DefaultClip()); }
    bool Play(std::string_view name) { return CrossFade(name, 0); }
    bool CrossFade(std::string_view name, float seconds = DefaultFade);
    /// Cross-fades once all that is playing or queued has reached its end.
    bool Queue(std::string_view name, float fadeSeconds = DefaultFade);
    /// Leaves the nodes where they are.
    void Stop();
    /// Sets whatever is playing back to its start.
    void Rewind();

    /// Whether the clip last started has yet to end.
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const { return IsPlaying() && CurrentClip() == name; }
    /// The name of the clip last started; empty when stopped.
    std::string_view CurrentClip() const;
    /// Seconds into that clip.
    float ClipTime() const { return _layers.empty() ? 0 : _layers.back().time; }
    void SetClipTime(float seconds);
    /// For all its clips; 0 pauses.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = std::max(speed, 0.f); }

    /// Moves on and poses the nodes. The frame loop calls this; `Advance(0)` shows the present pose at once.
    void Advance(float seconds);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct Entry {
        std::string name;
        std::shared_ptr<const Clip> clip;

        /// An asset's path, or the clip itself.
        void Read(const Value& from, const ReadContext& context);
    };
    /// A clip in play. Each fades in over those before it, which are dropped once it covers them.
    struct Layer {
        Entry entry;
        /// For each track its place in `_targets`, or -1. Found when it is first posed.
        std::vector<int> targets;
        float time = 0, weight = 0, fadeSeconds = 0;
    };
    struct Queued {
        std::string name;
        float fadeSeconds;
    };
    struct Target {
        Ref<Node> node;
        Track::Property property;
        Vec4 rest, layerValue, value;
    };

    const Entry* Find(std::string_view name) const;
    void Start(const Entry& entry, float fadeSeconds);
    int TargetOf(const Track& track);
    void Pose();

    std::vector<Entry> _clips;
    std::string _defaultClip;
    bool _playOnEnable = false;
    float _speed = 1;

    std::vector<Layer> _layers;
    std::deque<Queued> _queue;
    std::vector<Target> _targets;
    /// The last pose of a finished clip has been shown, and the nodes are free to be moved by others.
    bool _isAtRest = true;

    REFLECTED(ClipPlayer)
};

}  // namespace Engine
