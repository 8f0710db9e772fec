/*
 * Delayed calls funnel through one path: a public form picks a wait and a count, `Defer` wraps
 * them in a routine, and `StartRoutine` hands that to the game manager, which outlives scenes. The
 * colour helpers choose between a mesh material and a tintable graphic. The others are small
 * stateless operations on nodes, curves, files, downloads and text.
 */
#include "core/CommonUtility.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/values/Extensions.h"
#include "engine/render/Screen.h"
#include "engine/render/model/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/widgets/graphics/Text.h"
#include "platform/Device.h"
#include "platform/Files.h"

namespace Lumo {
namespace {

// Takes its arguments by value because the routine outlives the call that made it. With `times` at
// 0 or less the loop is skipped and the action runs without a wait.
Routine CallAfter(CommonUtility::Action action, Wait wait, int times) {
    for (int i = 0; i < times; ++i) co_await wait;
    action();
}

// The delay goes through `WaitSecond::Get` on each round, so 0.25 repeats about every 0.2 s.
Routine Repeat(std::function<bool()> function, float delay, int count) {
    for (int calls = 0; count <= 0 || calls < count; ++calls) {
        co_await WaitSecond::Get(delay);
        if (!function()) break;
    }
}

// An empty action starts nothing and gives an empty handle, which lets `CallAfter` call it
// unchecked.
RoutineHandle Defer(CommonUtility::Action action, Wait wait, int times, const Object* owner) {
    return action ? CommonUtility::StartRoutine(CallAfter(std::move(action), wait, times), owner) : RoutineHandle();
}

// The node must have a `Tintable`, since the result is dereferenced unchecked.
Tintable& TintableOf(Node& obj) {
    return *Ref<Tintable>(obj.Get<Tintable>());
}

// Depth first, a parent ahead of its children. The starting node itself is not tested.
void CollectTagged(const Node& node, std::string_view tag, std::vector<Ref<Node>>& tagged) {
    for (Node* child : node.Children()) {
        if (child->Tag() == tag) tagged.emplace_back(child);
        CollectTagged(*child, tag, tagged);
    }
}

}  // namespace

RoutineHandle CommonUtility::StartRoutine(Routine routine, const Object* owner) {
    // `Instance()` creates a manager when there is none, which must not happen while the world
    // ends.
    if (World::IsEnding()) return {};
    return GameManager::Instance().StartRoutine(std::move(routine), owner);
}

RoutineHandle CommonUtility::Invoke(Action action, InvokeDelayType type, const Object* owner) {
    switch (type) {
        case InvokeDelayType::NextFrame: return Defer(std::move(action), Wait::NextFrame(), 1, owner);
        case InvokeDelayType::EndOfFrame: return Defer(std::move(action), WaitSecond::EndOfFrame, 1, owner);
        case InvokeDelayType::FixedStep: return Defer(std::move(action), WaitSecond::FixedStep, 1, owner);
    }
    // Reached only by a value outside the enum. The 0 selects the `skipFrame` overload, so the
    // action runs without a wait.
    return Invoke(std::move(action), 0, owner);
}

RoutineHandle CommonUtility::Invoke(Action action, int skipFrame, const Object* owner) {
    return Defer(std::move(action), Wait::NextFrame(), skipFrame, owner);
}

RoutineHandle CommonUtility::InvokeDelay(Action action, float delay, const Object* owner) {
    return Defer(std::move(action), WaitSecond::Get(delay), 1, owner);
}

RoutineHandle CommonUtility::InvokeDelayRepeat(std::function<bool()> function, float delay, int count,
                                               const Object* owner) {
    return function ? StartRoutine(Repeat(std::move(function), delay, count), owner) : RoutineHandle();
}

void CommonUtility::SetColor(Node& obj, const Color& color, std::string_view target) {
    auto* renderer = obj.Get<MeshRenderer>();
    // `target` counts only for a node with a `MeshRenderer`; elsewhere it is ignored and the
    // tintable is coloured.
    if (renderer && !target.empty()) return renderer->GetMaterial().SetColor(target, color);
    TintableOf(obj).SetColor(color);
}

Color CommonUtility::GetColor(Node& obj, std::string_view target) {
    auto* renderer = obj.Get<MeshRenderer>();
    return renderer && !target.empty() ? renderer->GetMaterial().GetColor(target) : TintableOf(obj).GetColor();
}

// Goes to the tintable even when the node has a `MeshRenderer`.
void CommonUtility::SetAlpha(Node& obj, float alpha) {
    SetAlpha(TintableOf(obj), alpha);
}

void CommonUtility::SetAlpha(Tintable& graphic, float alpha) {
    graphic.SetColor(ColorExtension::SetAlpha(graphic.GetColor(), alpha));
}

void CommonUtility::SetActive(Node* obj, bool active) {
    if (obj) obj->SetActive(active);
}

void CommonUtility::SetActive(const std::vector<Ref<Node>>& objs, bool active) {
    for (Node* obj : objs) SetActive(obj, active);
}

void CommonUtility::SetLayer(Node* obj, int layerIndex, bool child) {
    if (!obj) return;
    obj->SetLayer(layerIndex);
    // An inactive child ends the descent, so its whole branch keeps its layers, active nodes below
    // it included. The first node is set whether active or not.
    for (Node* below : obj->Children())
        if (child && below->IsActiveSelf()) SetLayer(below, layerIndex, true);
}

void CommonUtility::DestroyClearTag() {
    std::vector<Ref<Node>> tagged;
    CollectTagged(World::Root(), "ClearObject", tagged);
    // Destruction waits until the walk is over, so the tree does not change under it. A tagged
    // node may go with a tagged parent and leave its reference empty, hence the check.
    for (const Ref<Node>& node : tagged)
        if (node) node->Destroy();
    Console::Info(fmt::format("<color=cyan>Destroy ClearObject {}</color>", tagged.size()));
}

Vec3 CommonUtility::RotatePointAroundPivot(Vec3 point, Vec3, Vec3 angles) {
    return FromEuler(angles) * Vec3(point.x, 0, 0);
}

Vec3 CommonUtility::BezierCurve(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    // Blends the two legs, then the results. On one axis with 0, 10, 0 and `t` 0.5, the legs give
    // 5 and 5, and the curve 5.
    return BezierCurve(t, BezierCurve(t, p0, p1), BezierCurve(t, p1, p2));
}

float CommonUtility::ConvertPixelsToDP(float pixels) {
    // At 320 dpi the divisor is 2, so 100 pixels are 50 dp.
    return pixels / (Screen::Dpi() / 160);
}

void CommonUtility::DeleteFile(const std::filesystem::path& path) {
    Platform::Files::Delete(path);
}

Routine CommonUtility::DownloadString(std::string path, std::function<void(std::string)> doneCallback,
                                      std::function<void(std::string)> errorCallback) {
    // Checks once a frame until the response is done, then calls exactly one of the callbacks, so
    // both must be set.
    const auto response = Platform::Device::Current().web->Send({.url = path});
    while (!response->done) co_await Wait::NextFrame();
    if (response->error.empty()) {
        doneCallback(std::string(Platform::AsText(response->body)));
    } else {
        errorCallback(response->error);
    }
}

void CommonUtility::SetTextOverByteBestfit(Text& text, const std::string& msg, int byteCount) {
    text.SetText(msg);
    // With a `byteCount` of 10, 11 bytes switch it on and 10 do not. It is not switched off here
    // for a later, shorter text.
    if (std::ssize(msg) > byteCount) text.SetBestFit(true);
}

std::string CommonUtility::ReplaceEmoji(std::string_view data) {
    std::string kept;
    for (size_t i = 0; i < data.size();) {
        // In UTF-8 those are exactly the characters of four bytes.
        const bool isBeyond = static_cast<unsigned char>(data[i]) >= 0xF0;
        if (!isBeyond) kept += data[i];
        // The lead byte takes its three followers with it: `a`, a four-byte character and `b`
        // shrink from 6 bytes to 2.
        i += isBeyond ? 4 : 1;
    }
    return kept;
}

}  // namespace Lumo
