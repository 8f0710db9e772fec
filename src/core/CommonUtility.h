#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>

#include "core/Lumo.h"
#include "core/Waits.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tintable.h"

namespace Engine {
class Text;
}

namespace Lumo {

enum class InvokeDelayType { NextFrame, EndOfFrame, FixedStep };

/// Routines that outlive a scene, and small operations on scene objects, files and texts.
struct CommonUtility {
    using Action = std::function<void()>;

    /// These run on the application object. With an `owner`, the routine or call is dropped when that is destroyed;
    /// so whatever touches a scene object passes it.
    static RoutineHandle StartRoutine(Routine routine, const Object* owner = nullptr);
    static void StopRoutine(const RoutineHandle& handle) { handle.Stop(); }
    static void StopRoutineAndClear(RoutineHandle& handle) { std::exchange(handle, {}).Stop(); }
    static RoutineHandle Invoke(Action action, InvokeDelayType type, const Object* owner = nullptr);
    /// At once for a `skipFrame` of 0 or less.
    static RoutineHandle Invoke(Action action, int skipFrame, const Object* owner = nullptr);
    static RoutineHandle InvokeDelay(Action action, float delay, const Object* owner = nullptr);
    /// Waits before each call. Ends when `function` returns false, or after `count` calls if that is above 0.
    static RoutineHandle InvokeDelayRepeat(std::function<bool()> function, float delay, int count,
                                           const Object* owner = nullptr);

    /// Of the node's renderer or graphic. `target` names a colour of a renderer's material; empty is the main one.
    static void SetColor(Node& obj, const Color& color, std::string_view target = {});
    static Color GetColor(Node& obj, std::string_view target = {});
    static void SetAlpha(Node& obj, float alpha);
    static void SetAlpha(Tintable& graphic, float alpha);
    static float GetAlpha(Node& obj) { return GetColor(obj).a; }

    /// Missing objects are passed over.
    static void SetActive(Node* obj, bool active);
    static void SetActive(const std::vector<Ref<Node>>& objs, bool active);
    static int GetLayerIndex(std::string_view layerName) { return Layers::Index(layerName); }
    /// With `child`, of its active descendants too.
    static void SetLayer(Node* obj, int layerIndex, bool child);
    static void DestroyClearTag();

    template <class T>
    static T MinMax(T value, T min, T max) {
        return std::max(min, std::min(max, value));
    }
    /// Only `point.x` and `angles` enter the result.
    static Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles);
    static Vec3 BezierCurve(float t, Vec3 p0, Vec3 p1) { return (1 - t) * p0 + t * p1; }
    static Vec3 BezierCurve(float t, Vec3 p0, Vec3 p1, Vec3 p2);
    static float ConvertPixelsToDP(float pixels);

    static void DeleteFile(const std::filesystem::path& path);
    static Routine DownloadString(std::string path, std::function<void(std::string)> doneCallback,
                                  std::function<void(std::string)> errorCallback);

    /// Shows `msg`, and switches best fit on when it is longer than `byteCount` in UTF-8.
    static void SetTextOverByteBestfit(Text& text, const std::string& msg, int byteCount);
    /// Without the characters beyond the basic multilingual plane.
    static std::string ReplaceEmoji(std::string_view data);
};

}  // namespace Lumo
