#include "engine/reflect/TypeInfo.h"

#include <fmt/format.h>

#include <map>

namespace Engine {
namespace {

std::map<std::string_view, const TypeInfo& (*)()>& Registry() {
    static std::map<std::string_view, const TypeInfo& (*)()> registry;
    return registry;
}

}  // namespace

Object* CloneMap::Follow(Object* original) const {
    const auto found = clones.find(original);
    return found == clones.end() ? original : found->second;
}

Value Method::Call(ObjectView object, std::span<const Value> arguments) const {
    if (arguments.size() != parameters.size())
        throw DataError(fmt::format("{} takes {} arguments, not {}", name, parameters.size(), arguments.size()));
    return call(static_cast<char*>(object.address) + offset, arguments);
}

const Field* TypeInfo::FindField(std::string_view wanted) const {
    const Field* withUnderscore = nullptr;
    for (const Field& field : fields) {
        if (field.name == wanted) return &field;
        if (field.name.starts_with('_') && field.name.substr(1) == wanted) withUnderscore = &field;
    }
    return withUnderscore;
}

const Method* TypeInfo::FindMethod(std::string_view wanted, size_t parameterCount) const {
    for (const Method& method : methods)
        if (method.name == wanted && method.parameters.size() == parameterCount) return &method;
    return nullptr;
}

void TypeInfo::Read(void* address, const Value& map, const ReadContext& context) const {
    if (!map.IsMap() && !map.IsNull()) map.Fail(fmt::format("the fields of {} are expected", name));
    for (const Value& item : map.Items()) {
        if (const Field* field = FindField(item.Key())) {
            if (!context.skipUnreadable) {
                field->codec->read(field->In(address), item, context);
                continue;
            }
            try {
                field->codec->read(field->In(address), item, context);
            } catch (const DataError& error) {
                context.skipUnreadable(error);
            }
        } else if (context.strict) {
            std::string known;
            for (const Field& other : fields) known += fmt::format(" {}", other.name);
            item.Fail(fmt::format("{} has no such field; it has{}", name, known));
        }
    }
}

Value TypeInfo::Write(const void* address) const {
    Value map = Value::Map();
    for (const Field& field : fields) map.Set(std::string(field.name), field.codec->write(field.In(address)));
    return map;
}

void TypeInfo::Clone(void* to, const void* from, const CloneMap& map) const {
    for (const Field& field : fields) field.codec->clone(field.In(to), field.In(from), map);
}

void TypeInfo::Inherit(const TypeInfo& base, std::ptrdiff_t offset) {
    fields.insert(fields.begin(), base.fields.begin(), base.fields.end());
    for (size_t i = 0; i < base.fields.size(); ++i) fields[i].offset += offset;
    for (const Method& method : base.methods) methods.emplace_back(method).offset += offset;
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : &found->second();
}

bool TypeInfo::Register(std::string_view name, const TypeInfo& (*describe)()) {
    return Registry().emplace(name, describe).second;
}

}  // namespace Engine
