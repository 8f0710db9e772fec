#pragma once

#include <functional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/reflect/Value.h"

namespace Engine {

/// Says whether an object is of the class that a reference needs.
using ObjectTest = bool (*)(Object*);
template <class T>
bool IsA(Object* object) {
    return dynamic_cast<T*>(object) != nullptr;
}

/// What reading needs besides the value itself.
struct ReadContext {
    /// Scene data is strict: an unknown key is an error. A stored record skips it.
    bool strict = false;
    /// The object that a path names, seen from the node being read. Null when there is none.
    /// The empty path names the nearest accepted object from that node upward.
    std::function<Object*(std::string_view path, const std::function<bool(Object*)>& accepts)> find;
    /// Set while baking, which checks every `TextKey`.
    std::function<bool(std::string_view key)> knowsText;
    /// Set, a field that cannot be read is told here and keeps what it held, so that a stored record keeps all that
    /// can still be read. Unset, the error is thrown.
    std::function<void(const DataError& error)> skipUnreadable;
};

/// Pairs the objects of a cloned tree with their clones, so that references inside it follow.
struct CloneMap {
    std::unordered_map<const Object*, Object*> clones;

    Object* Follow(Object* original) const;
};

/// Reads, writes and clones the values of one C++ type.
struct Codec {
    enum class Kind { Other, Bool, Char, Int8, UInt8, Int16, Int32, Int64, Float, Double, Text, Enum, Reference };

    Kind kind;
    void (*read)(void* to, const Value& from, const ReadContext& context);
    Value (*write)(const void* from);
    void (*clone)(void* to, const void* from, const CloneMap& map);
    /// Reads a value and writes it again: that checks it, and turns a path into its object.
    Value (*resolve)(const Value& from, const ReadContext& context);
};

struct Field {
    std::string_view name;
    const Codec* codec;
    std::ptrdiff_t offset;

    void* In(void* address) const { return static_cast<char*>(address) + offset; }
    const void* In(const void* address) const { return static_cast<const char*>(address) + offset; }
};

struct Method {
    std::string_view name;
    std::vector<const Codec*> parameters;
    std::function<Value(void* address, std::span<const Value> arguments)> call;
    std::ptrdiff_t offset = 0;

    /// Throws `DataError` when an argument does not fit. The result is null for a method that returns nothing.
    Value Call(ObjectView object, std::span<const Value> arguments = {}) const;
};

/// The fields and handlers of a class, inherited ones included.
struct TypeInfo {
    std::string_view name;
    /// Fields: the base's first. Methods: the class's own first.
    std::vector<Field> fields;
    std::vector<Method> methods;
    /// Null for a class that cannot be made by name.
    Object* (*create)() = nullptr;

    /// `wanted` may leave out a leading underscore.
    const Field* FindField(std::string_view wanted) const;
    const Method* FindMethod(std::string_view wanted, size_t parameterCount) const;

    void Read(void* address, const Value& map, const ReadContext& context) const;
    Value Write(const void* address) const;
    void Clone(void* to, const void* from, const CloneMap& map) const;
    void Inherit(const TypeInfo& base, std::ptrdiff_t offset);

    /// Component classes by name.
    static const TypeInfo* Find(std::string_view name);
    static bool Register(std::string_view name, const TypeInfo& (*describe)());
};

/// The key of a translated text. As a field it is a string whose value baking checks against the Language table.
struct TextKey : std::string {
    using std::string::string;
    TextKey() = default;
    TextKey(std::string key) : std::string(std::move(key)) {}
};

}  // namespace Engine
