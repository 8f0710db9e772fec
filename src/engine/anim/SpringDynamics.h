#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

class SpringChain;

/// Swings the spring chains of one rig after its clips have posed it. It belongs on a node above the skeleton.
class SpringDynamics : public Component {
public:
    bool IsSimulating() const { return _simulating; }
    /// Every switch, on or off, also resets.
    void SetSimulating(bool simulating);
    /// Puts every chain back in its rest pose.
    void Reset();

    /// Adds all chains below its node, inactive ones too.
    void CollectChains();
    void AddChain(SpringChain& chain);
    void RemoveChain(SpringChain& chain);
    size_t ChainCount() const;

    /// The frame loop calls this.
    void Advance(float seconds);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Mat4 LagSinceLastFrame(const Mat4& fromWorld, float seconds) const;

    bool _simulating = true;
    /// How much of the whole rig's movement the chains feel, from 0 to 1.
    float _inertia = 0.6f;
    std::vector<Ref<SpringChain>> _chains;
    std::optional<Mat4> _lastToWorld;

    REFLECTED(SpringDynamics)
};

}  // namespace Engine
