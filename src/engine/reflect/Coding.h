#pragma once

#include <array>
#include <limits>
#include <memory>
#include <optional>

#include "engine/Math.h"
#include "engine/assets/AssetSource.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/TypeInfo.h"

namespace Engine {

/// How a type stands in data. To add one, specialise this with
///     static void Read(T& to, const Value& from, const ReadContext& context);
///     static Value Write(const T& from);                             // else it is written as null
///     static void Clone(T& to, const T& from, const CloneMap& map);  // else it is assigned
/// or give the type the members `Read(from, context)` and, as needed, `Write()` and `CloneFrom(from, map)`.
template <class T>
struct Coding;

template <class T>
concept SelfCoding = requires(T& t, const Value& from, const ReadContext& context) {
    t.Read(from, context);
};
template <class T>
concept Record = !SelfCoding<T> && requires {
    T::StaticType();
};

template <class T>
void Read(T& to, const Value& from, const ReadContext& context = {}) {
    Coding<T>::Read(to, from, context);
}

template <class T>
Value Write(const T& from) {
    if constexpr (requires { Coding<T>::Write(from); }) return Coding<T>::Write(from);
    return {};
}

template <class T>
void Clone(T& to, const T& from, const CloneMap& map) {
    if constexpr (requires { Coding<T>::Clone(to, from, map); }) {
        Coding<T>::Clone(to, from, map);
    } else {
        to = from;
    }
}

template <SelfCoding T>
struct Coding<T> {
    static void Read(T& to, const Value& from, const ReadContext& context) { to.Read(from, context); }
    static Value Write(const T& from) {
        if constexpr (requires { from.Write(); }) return from.Write();
        return {};
    }
    static void Clone(T& to, const T& from, const CloneMap& map) {
        if constexpr (requires { to.CloneFrom(from, map); }) {
            to.CloneFrom(from, map);
        } else {
            to = from;
        }
    }
};

template <Record T>
struct Coding<T> {
    static void Read(T& to, const Value& from, const ReadContext& context) { T::StaticType().Read(&to, from, context); }
    static Value Write(const T& from) { return T::StaticType().Write(&from); }
    static void Clone(T& to, const T& from, const CloneMap& map) { T::StaticType().Clone(&to, &from, map); }
};

template <class T>
requires std::is_arithmetic_v<T>
struct Coding<T> {
    static void Read(T& to, const Value& from, const ReadContext&) {
        if constexpr (std::is_same_v<T, bool>) {
            to = from.AsBool();
        } else if constexpr (std::is_floating_point_v<T>) {
            to = static_cast<T>(from.AsReal());
        } else {
            to = static_cast<T>(from.AsInteger());
            if (static_cast<int64_t>(to) != from.AsInteger()) from.Fail("the number is out of range");
        }
    }
    static Value Write(T from) { return from; }
};

/// A member's name or number; a list of them is their bits together. Written as the number.
int64_t ReadEnum(const Value& from, std::span<const EnumMember> members);
template <class T>
requires std::is_enum_v<T>
struct Coding<T> {
    static void Read(T& to, const Value& from, const ReadContext&) {
        std::span<const EnumMember> members;
        if constexpr (DescribedEnum<T>) members = EnumMembers<T>();
        to = static_cast<T>(ReadEnum(from, members));
    }
    static Value Write(T from) { return static_cast<int64_t>(from); }
};

#define ENGINE_CODING(T)                                                    \
    template <>                                                             \
    struct Coding<T> {                                                      \
        using Coded = T;                                                    \
        static void Read(Coded& to, const Value& from, const ReadContext&); \
        static Value Write(const Coded& from);                              \
    };
// A vector is `[x, y, ...]` (missing parts stay), one number for all its parts, or `{x: .., y: ..}`, as it is written.
ENGINE_CODING(Vec2)
ENGINE_CODING(Vec3)
ENGINE_CODING(Vec4)
// Euler angles `[x, y, z]`, or `{x, y, z, w}`.
ENGINE_CODING(Quat)
// "#RRGGBB", "#RRGGBBAA", a palette name, either with an alpha behind a blank ("plum 0.5"), or `{r, g, b, a}`.
ENGINE_CODING(Color)
// `[x, y, width, height]`.
ENGINE_CODING(Rect)
ENGINE_CODING(std::string)
ENGINE_CODING(TextKey)
ENGINE_CODING(Value)
#undef ENGINE_CODING

/// A path to an object (see SceneCompiler.h).
Object* ReadReference(const Value& from, const ReadContext& context, ObjectTest accepts);
template <class T>
struct Coding<Ref<T>> {
    static void Read(Ref<T>& to, const Value& from, const ReadContext& context) {
        to = dynamic_cast<T*>(ReadReference(from, context, IsA<T>));
    }
    static Value Write(const Ref<T>& from) { return Value::Of(dynamic_cast<Object*>(from.Get())); }
    static void Clone(Ref<T>& to, const Ref<T>& from, const CloneMap& map) {
        to = dynamic_cast<T*>(map.Follow(dynamic_cast<Object*>(from.Get())));
    }
};

/// The path of a built-in asset. Clones share it.
template <class T>
requires Asset<std::remove_const_t<T>>
struct Coding<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& to, const Value& from, const ReadContext&) {
        to = from.IsNull() ? nullptr : Resources().Load<std::remove_const_t<T>>(from.AsText());
        if (!to && !from.IsNull()) from.Fail("unknown asset '" + from.AsText() + "'");
    }
};

/// What `std::optional` and a shared record have in common: null stands for absent.
template <class Holder, Holder (*Make)()>
struct OptionalCoding {
    static void Read(Holder& to, const Value& from, const ReadContext& context) {
        to = from.IsNull() ? Holder() : Make();
        if (to) Engine::Read(*to, from, context);
    }
    static Value Write(const Holder& from) { return from ? Engine::Write(*from) : Value(); }
    static void Clone(Holder& to, const Holder& from, const CloneMap& map) {
        to = from ? Make() : Holder();
        if (to) Engine::Clone(*to, *from, map);
    }
};
template <class T>
std::optional<T> MakeOptional() {
    return T{};
}
template <class T>
std::shared_ptr<T> MakeShared() {
    return std::make_shared<T>();
}
template <class T>
struct Coding<std::optional<T>> : OptionalCoding<std::optional<T>, MakeOptional<T>> {};
template <class T>
requires(!Asset<std::remove_const_t<T>>) struct Coding<std::shared_ptr<T>>
    : OptionalCoding<std::shared_ptr<T>, MakeShared<T>> {
};

/// What `std::vector` and `std::array` have in common.
template <class List>
struct ListCoding {
    static void Read(List& to, const Value& from, const ReadContext& context) {
        if (!from.IsList() && !from.IsNull()) from.Fail("a list is expected");
        Reset(to, from.Size());
        if (from.Size() > to.size()) from.Fail("the list is too long");
        for (size_t i = 0; i < from.Size(); ++i) Engine::Read(to[i], from.Items()[i], context);
    }
    static Value Write(const List& from) {
        Value list = Value::List();
        for (const auto& item : from) list.Add(Engine::Write(item));
        return list;
    }
    static void Clone(List& to, const List& from, const CloneMap& map) {
        Reset(to, from.size());
        for (size_t i = 0; i < from.size(); ++i) Engine::Clone(to[i], from[i], map);
    }
    static void Reset(List& list, size_t size) {
        if constexpr (requires { list.clear(); }) list = List(size);
    }
};
template <class T>
struct Coding<std::vector<T>> : ListCoding<std::vector<T>> {};
template <class T, size_t N>
struct Coding<std::array<T, N>> : ListCoding<std::array<T, N>> {};

template <class T>
constexpr Codec::Kind KindOf() {
    using enum Codec::Kind;
    if (std::is_same_v<T, bool>) return Bool;
    if (std::is_same_v<T, char>) return Char;
    if (std::is_same_v<T, uint8_t>) return UInt8;
    if (std::is_integral_v<T>) return sizeof(T) == 1 ? Int8 : sizeof(T) == 2 ? Int16 : sizeof(T) == 4 ? Int32 : Int64;
    if (std::is_floating_point_v<T>) return sizeof(T) == 4 ? Float : Double;
    if (std::is_base_of_v<std::string, T>) return Text;
    if (std::is_enum_v<T>) return Enum;
    return requires(T t) {
        t.WasSet();
    }
    ? Reference : Other;
}

template <class T>
inline constexpr Codec codecOf{
    KindOf<T>(),
    [](void* to, const Value& from, const ReadContext& context) { Read(*static_cast<T*>(to), from, context); },
    [](const void* from) { return Write(*static_cast<const T*>(from)); },
    [](void* to, const void* from, const CloneMap& map) {
        Clone(*static_cast<T*>(to), *static_cast<const T*>(from), map);
    },
    [](const Value& from, const ReadContext& context) {
        T value{};
        Read(value, from, context);
        return Write(value);
    }};

/// "#RRGGBB", "#RRGGBBAA" or a name from `DefineColor`.
std::optional<Color> ParseColor(std::string_view text);
/// Adds a name to the palette, which starts with white, black and clear.
void DefineColor(std::string name, Color color);

}  // namespace Engine
