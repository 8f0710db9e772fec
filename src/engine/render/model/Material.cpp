/*
 * Keeps one map from property names to colours, in which a plain number sits in the red part, so
 * `GetFloat` and `GetColor` read the same entries.
 */
#include "engine/render/model/Material.h"

#include "engine/reflect/Coding.h"

namespace Engine {

float Material::GetFloat(std::string_view name, float absent) const {
    const auto found = _values.find(name);
    return found == _values.end() ? absent : found->second.r;
}

Color Material::GetColor(std::string_view name) const {
    const auto found = _values.find(name);
    return found == _values.end() ? Color::White() : found->second;
}

void Material::SetColor(std::string_view name, const Color& value) {
    if (const auto found = _values.find(name); found != _values.end()) {
        found->second = value;
    } else {
        // A `std::string` key is built only here, for a new name.
        _values.emplace(name, value);
    }
}

void Material::Read(const Value& from, const ReadContext&) {
    if (!from.IsMap()) from.Fail("a map of properties is expected");
    // Properties that the data does not name keep their values.
    for (const Value& property : from.Items()) {
        if (property.IsNumber()) {
            SetFloat(property.Key(), property.AsFloat());
        } else {
            Engine::Read(_values[property.Key()], property);
        }
    }
}

}  // namespace Engine
