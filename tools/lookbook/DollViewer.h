#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/model/Model.h"

namespace Platform {
class Window;
}
namespace Engine {
class Camera;
class ClipPlayer;
class SpringDynamics;
class World;
}  // namespace Engine

namespace Lookbook {
using namespace Engine;

/// Throws when the file is missing or damaged.
std::shared_ptr<const Model> ReadModel(const std::filesystem::path& file);

/// As PNG. Throws when the file cannot be written.
void WritePicture(const Bitmap& picture, const std::filesystem::path& file);

/// Where the camera stands. Space is the engine's: the doll faces +z and her left is -x.
struct Shot {
    Vec3 center{0, 0.85f, 0};
    /// How much of the world the picture shows from bottom to top.
    float span = 1.9f;
    /// Degrees round the doll toward her left, from straight in front; and degrees above level.
    float turn = 0, tilt = 0;
    int width = 480, height = 800;
    Color background = Color::Clear();

    /// Moves and zooms so that `bounds`, and `margin` of its size on each side, just fits.
    Shot& Fit(const Bounds& bounds, float margin = 0.06f);
};

/// Dresses and poses a doll off screen and takes her picture with the game's renderer. It brings its own graphics
/// context and world, so there is one at a time, on one thread.
class DollViewer {
public:
    DollViewer();
    ~DollViewer();

    /// Starts again with this skeleton, in its rest pose and wearing nothing.
    void SetRig(const Model& rig);
    /// Returns the box round the part as it is worn.
    Bounds Wear(const Model& part);
    void SetSkinColor(const Color& color) { _skinColor = color; }
    void SetEyesClosed(bool closed) { _eyesClosed = closed; }
    /// Plays the clip up to `time`, so that hair and cloth swing as they would. Null only lets them settle.
    void Pose(const std::shared_ptr<const Clip>& clip, float time);

    /// Round all that she wears.
    Bounds WornBounds() const;
    /// Of what she wears, as the game draws it: of two variants of a part only the one that fits the rest.
    size_t DrawnTriangles() const;
    /// Throws for a name that the rig lacks.
    Vec3 PositionOf(std::string_view bone) const;
    /// One of front, quarter, side, back, back-quarter, left, face, face-quarter, face-side, face-back, top, torso,
    /// hips, hands and feet, in a picture of this size.
    Shot NamedShot(const std::string& name, int width, int height) const;
    Bitmap Take(const Shot& shot);

private:
    void Attach(const Model& part, const std::vector<Node*>& nodes);
    void AddChain(SpringChain& chain);

    std::unique_ptr<Platform::Window> _window;
    std::unique_ptr<World> _world;
    Ref<Camera> _camera;
    Ref<Node> _doll, _rig;
    Ref<ClipPlayer> _player;
    Ref<SpringDynamics> _dynamics;
    /// The rig's own nodes, without those that parts have brought.
    std::map<std::string, Ref<Node>> _skeleton;
    float _headHeight = 1;
    Color _skinColor;
    bool _eyesClosed = false;
};

/// Pictures of one size side by side, `columns` to a row.
Bitmap MakeSheet(const std::vector<Bitmap>& pictures, int columns);

}  // namespace Lookbook
