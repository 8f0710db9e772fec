#pragma once

#include <bit>

#include "engine/reflect/Coding.h"

// For .cpp files only. A class names its fields and handlers once:
//
//     DESCRIBE(Flash, Component) {
//         MEMBERS(_cover, _fadeSeconds, OnClickShoot);
//         type.Add("Play", static_cast<void (Flash::*)(int)>(&Flash::Play));  // an overload, or another name
//     }
//     DESCRIBE_RECORD(LocalCharacter) { MEMBERS(CharacterIndex, Gender); }
//
// Only described fields are read from scene data, cloned and stored. A base that is not itself described (a class
// template, say) is passed over; its fields may be named by the subclass.

namespace Engine {

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(std::string_view name) { _info.name = name; }

    template <class M, class Owner>
    requires(!std::is_function_v<M>) void Add(std::string_view name, M Owner::*field) {
        _info.fields.push_back({name, &codecOf<M>, OffsetOf<M>(field)});
    }

    template <class Result, class Owner, class... Args>
    void Add(std::string_view name, Result (Owner::*method)(Args...)) {
        AddMethod<Result, std::remove_cvref_t<Args>...>(name, method, std::index_sequence_for<Args...>());
    }
    template <class Result, class Owner, class... Args>
    void Add(std::string_view name, Result (Owner::*method)(Args...) const) {
        AddMethod<Result, std::remove_cvref_t<Args>...>(name, method, std::index_sequence_for<Args...>());
    }

    template <class Base>
    TypeInfo Finish() {
        if constexpr (!std::is_void_v<Base>) {
            const auto start = std::bit_cast<char Base::Reflected::*>(std::ptrdiff_t{0});
            _info.Inherit(Base::StaticType(), OffsetOf<char>(start));
        }
        if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>)
            _info.create = []() -> Object* { return new T(); };
        return std::move(_info);
    }

private:
    // A pointer to a data member is the member's offset.
    template <class M>
    static std::ptrdiff_t OffsetOf(M T::*field) {
        return std::bit_cast<std::ptrdiff_t>(field);
    }

    template <class Arg>
    static Arg Argument(const Value& from) {
        Arg argument{};
        Read(argument, from);
        return argument;
    }

    template <class Result, class... Args, class Pointer, size_t... I>
    void AddMethod(std::string_view name, Pointer method, std::index_sequence<I...>) {
        auto call = [method](void* address, [[maybe_unused]] std::span<const Value> arguments) -> Value {
            T& self = *static_cast<T*>(address);
            if constexpr (requires { sizeof(Coding<std::remove_cvref_t<Result>>); }) {
                return Write((self.*method)(Argument<Args>(arguments[I])...));
            } else {
                (self.*method)(Argument<Args>(arguments[I])...);
                return {};
            }
        };
        _info.methods.push_back({name, {&codecOf<Args>...}, call});
    }

    TypeInfo _info;
};

}  // namespace Engine

#define DESCRIBE(Class, ...)                                                  \
    [[maybe_unused]] static const bool ENGINE_JOIN(registered, __COUNTER__) = \
        ::Engine::TypeInfo::Register(#Class, &Class::StaticType);             \
    ENGINE_DESCRIBE(Class, __VA_ARGS__)
#define DESCRIBE_RECORD(Class) ENGINE_DESCRIBE(Class, void)
#define MEMBERS(...) ENGINE_EACH(ENGINE_MEMBER, __VA_ARGS__) static_assert(true)

#define ENGINE_MEMBER(name) type.Add(#name, &Reflected::name);
#define ENGINE_JOIN(a, b) ENGINE_JOIN_NOW(a, b)
#define ENGINE_JOIN_NOW(a, b) a##b
#define ENGINE_DESCRIBE(Class, ...)                        \
    const ::Engine::TypeInfo& Class::StaticType() {        \
        static const ::Engine::TypeInfo info = [] {        \
            ::Engine::TypeBuilder<Reflected> type(#Class); \
            DescribeMembers(type);                         \
            return type.Finish<__VA_ARGS__>();             \
        }();                                               \
        return info;                                       \
    }                                                      \
    void Class::DescribeMembers([[maybe_unused]] ::Engine::TypeBuilder<Class>& type)
