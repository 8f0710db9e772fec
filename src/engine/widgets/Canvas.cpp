#include "engine/widgets/Canvas.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/widgets/CanvasScaler.h"
#include "engine/widgets/WidgetDrawing.h"
#include "engine/widgets/input/Pointers.h"
#include "engine/widgets/layout/Arranger.h"

namespace Engine {
namespace {

struct CanvasSystem : System {
    void Step(Phase phase) override {
        if (phase == Phase::Input) {
            Canvas::FitAll();
            Pointers::ReadDevice();
        } else if (phase == Phase::Layout) {
            Canvas::FitAll();
            Arranger::SettleAll();
        }
    }

    std::vector<Canvas*> running;
};

/// Setting a transform marks all below it as moved, so an unchanged one is left alone.
void Place(Node& node, Vec3 position, const Quat& rotation, Vec3 scale) {
    const auto differs = [](Vec3 a, Vec3 b) { return glm::length(a - b) > 1e-6f * glm::length(b); };
    if (node.Parent()) scale /= node.Parent()->WorldScale();
    if (differs(node.LocalScale(), scale)) node.SetLocalScale(scale);
    if (std::abs(glm::dot(node.Rotation(), rotation)) < 1 - 1e-7f) node.SetRotation(rotation);
    if (differs(node.Position(), position)) node.SetPosition(position);
}

float PixelsPerWorldUnit(const View& view, const Node& node) {
    if (!view.camera) return 1;
    const float distance = std::max(view.camera->WorldToScreen(node.Position()).z, view.camera->Near());
    return view.pixelSize.y / view.camera->ViewSizeAt(distance).y;
}

}  // namespace

DESCRIBE(Canvas, Drawable) {
    MEMBERS(_camera, _distance, _inWorld);
}

std::span<Canvas* const> Canvas::All() {
    return World::Use<CanvasSystem>().running;
}

void Canvas::FitAll() {
    // By index: whoever hears of a new size may enable another canvas.
    for (size_t i = 0; i < All().size(); ++i) All()[i]->Fit();
}

Camera* Canvas::GetCamera() const {
    if (_camera) return _camera;
    const Canvas* above = Above();
    return above ? above->GetCamera() : nullptr;
}

void Canvas::SetCamera(Camera* camera) {
    _camera = camera;
    Fit();
}

void Canvas::SetDistance(float distance) {
    _distance = distance;
    Fit();
}

Canvas* Canvas::Above() const {
    const Node* parent = GetNode().Parent();
    return parent ? parent->GetAbove<Canvas>() : nullptr;
}

Canvas& Canvas::Root() {
    Canvas* above = Above();
    return above ? above->Root() : *this;
}

void Canvas::Fit() {
    FitTo(Screen::Size());
}

void Canvas::FitTo(Vec2 pixelSize) {
    WidgetRect* rect = GetNode().GetRect();
    if (!rect || _inWorld || Above() || pixelSize.x <= 0 || pixelSize.y <= 0) return;

    const CanvasScaler* scaler = Get<CanvasScaler>();
    const Vec2 size = pixelSize / (scaler ? scaler->PixelsPerUnit(pixelSize) : 1.f);
    const Vec2 middle(0.5f);
    if (rect->AnchorMin() != middle || rect->AnchorMax() != middle) rect->SetAnchors(middle, middle);
    if (rect->Pivot() != middle) rect->SetPivot(middle);
    if (rect->SizeDelta() != size) rect->SetSizeDelta(size);

    if (_camera) {
        const Node& eye = _camera->GetNode();
        const float scale = _camera->ViewSizeAt(_distance).y / size.y;
        Place(GetNode(), eye.Position() + eye.Forward() * _distance, eye.Rotation(), Vec3(scale));
    } else {
        Place(GetNode(), Vec3(pixelSize / 2.f, 0), Quat(1, 0, 0, 0), Vec3(pixelSize.y / size.y));
    }
}

bool Canvas::IsSeenBy(const Camera* camera) const {
    const Canvas* above = Above();
    if (above && !above->IsRunning()) return false;
    if (_camera) return camera == _camera.Get();
    if (above) return above->IsSeenBy(camera);
    return _inWorld ? Drawable::IsSeenBy(camera) : camera == nullptr;
}

void Canvas::Prepare(const View& view) {
    if (view.pixelSize == Screen::Size()) return Fit();
    FitTo(view.pixelSize);
    Arranger::SettleAll();
}

void Canvas::Draw(const View& view) {
    DrawWidgets(GetNode(), view.batcher, PixelsPerWorldUnit(view, GetNode()));
}

void Canvas::Finish(const View& view) {
    if (view.pixelSize == Screen::Size()) return;
    Fit();
    Arranger::SettleAll();
}

void Canvas::OnCreated() {
    if (!GetNode().GetRect()) GetNode().Add<WidgetRect>();
    Fit();
}

void Canvas::OnEnabled() {
    Drawable::OnEnabled();
    World::Use<CanvasSystem>().running.push_back(this);
    Fit();
}

void Canvas::OnDisabled() {
    std::erase(World::Use<CanvasSystem>().running, this);
    Drawable::OnDisabled();
}

}  // namespace Engine
