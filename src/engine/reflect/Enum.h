#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace Engine {

struct EnumMember {
    std::string_view name;
    int64_t value;
};

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires(E e) {
    EnumMembersOf(e);
};

template <DescribedEnum E>
std::span<const EnumMember> EnumMembers() {
    return EnumMembersOf(E{});
}

/// Empty for a value without a name.
template <DescribedEnum E>
std::string_view EnumName(E value) {
    for (const EnumMember& member : EnumMembers<E>())
        if (member.value == static_cast<int64_t>(value)) return member.name;
    return {};
}

template <DescribedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const EnumMember& member : EnumMembers<E>())
        if (member.name == name) return static_cast<E>(member.value);
    return std::nullopt;
}

}  // namespace Engine

/// Names the members of an enumeration (up to 256). Stands in the enumeration's namespace, outside any class:
///     DESCRIBE_ENUM(Image::Fill, Horizontal, Vertical, Radial)
#define DESCRIBE_ENUM(Enum, ...)                                                                          \
    [[maybe_unused]] inline std::span<const ::Engine::EnumMember> EnumMembersOf(Enum) {                   \
        using Described = Enum;                                                                           \
        static constexpr ::Engine::EnumMember members[] = {ENGINE_EACH(ENGINE_ENUM_MEMBER, __VA_ARGS__)}; \
        return members;                                                                                   \
    }
#define ENGINE_ENUM_MEMBER(name) {#name, static_cast<int64_t>(Described::name)},

// Applies `macro` to each further argument.
#define ENGINE_EACH(macro, ...) __VA_OPT__(ENGINE_SCAN4(ENGINE_EACH_STEP(macro, __VA_ARGS__)))
#define ENGINE_EACH_STEP(macro, first, ...) macro(first) __VA_OPT__(ENGINE_EACH_AGAIN ENGINE_PARENS(macro, __VA_ARGS__))
#define ENGINE_EACH_AGAIN() ENGINE_EACH_STEP
#define ENGINE_PARENS ()
#define ENGINE_SCAN4(...) ENGINE_SCAN3(ENGINE_SCAN3(ENGINE_SCAN3(ENGINE_SCAN3(__VA_ARGS__))))
#define ENGINE_SCAN3(...) ENGINE_SCAN2(ENGINE_SCAN2(ENGINE_SCAN2(ENGINE_SCAN2(__VA_ARGS__))))
#define ENGINE_SCAN2(...) ENGINE_SCAN1(ENGINE_SCAN1(ENGINE_SCAN1(ENGINE_SCAN1(__VA_ARGS__))))
#define ENGINE_SCAN1(...) ENGINE_SCAN(ENGINE_SCAN(ENGINE_SCAN(__VA_ARGS__)))
#define ENGINE_SCAN(...) __VA_ARGS__
