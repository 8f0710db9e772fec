#pragma once

#include <memory>
#include <vector>

#include "core/CommonBehaviour.h"
#include "data/Enumerations.h"

namespace Engine {
class MeshRenderer;
struct Model;
class SpringChain;
}  // namespace Engine

namespace Lumo {

class AvatarPartsController;

/// One worn item: its meshes, and the bones and rigid pieces that it has hung on the rig.
class PartsController : public CommonBehaviour {
public:
    /// Builds `model` on the rig, whose own bones take the place of the model's bones of the same name.
    static PartsController& Create(const Model& model, const AvatarPartsController& rig);
    /// Destroys it, with all that it has hung on the rig.
    void DeleteObject();

    const std::vector<Ref<SpringChain>>& SpringNodeList() const { return _partsSpringNodeList; }
    bool IsSpringNode() const { return !_partsSpringNodeList.empty(); }
    PartsHeightType PartsHeight() const { return _heightType; }
    /// How far it lifts a doll of that gender, in metres.
    float GetPartsHeight(Gender gender) const;

    /// Starts decoding its pictures on a worker; whether they are all ready to draw.
    bool PreparePictures() const;
    /// Keeps it out of sight, or brings it back.
    void SetHeld(bool held);

    /// Tints the meshes that show skin.
    void SetSkinColor(const Color& color);
    /// Closes the eyes for a moment.
    void Blink();
    void StopBlink();

protected:
    void OnDisabled() override { StopBlink(); }

private:
    void Bind(const Model& model, const std::vector<Node*>& nodes, const AvatarPartsController& rig);
    Routine BlinkOnce();
    void SetEyesOpen(bool open);

    std::vector<Ref<MeshRenderer>> _meshes;
    /// The tops of what hangs on the rig's bones and dummy points.
    std::vector<Ref<Node>> _addRootBoneList;
    std::vector<Ref<SpringChain>> _partsSpringNodeList;
    PartsHeightType _heightType = PartsHeightType::Default;
    RoutineHandle _blinkRoutine;
};

}  // namespace Lumo
