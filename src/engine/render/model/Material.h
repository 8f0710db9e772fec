#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace Engine {

class Value;
struct ReadContext;

/// The named properties of one renderer, laid over the surfaces that it draws.
class Material {
public:
    /// Multiplies the whole mesh; only its skin when `UsesSkinColor` is 1 or more.
    static constexpr std::string_view MainColorName = "_Color";
    static constexpr std::string_view UsesSkinColorName = "_USE_SKIN_COLOR";
    /// 1 is eyes open, 0 eyes closed.
    static constexpr std::string_view BlinkName = "_Blink";

    bool HasProperty(std::string_view name) const { return _values.contains(name); }
    float GetFloat(std::string_view name, float absent = 0) const;
    void SetFloat(std::string_view name, float value) { SetColor(name, {value, 0, 0, 0}); }
    /// White when the property is absent.
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, const Color& value);

    Color MainColor() const { return GetColor(MainColorName); }
    void SetMainColor(const Color& color) { SetColor(MainColorName, color); }

    /// In scene data: `{_Color: rose, _Blink: 1}`.
    void Read(const Value& from, const ReadContext& context);

private:
    std::map<std::string, Color, std::less<>> _values;
};

}  // namespace Engine
