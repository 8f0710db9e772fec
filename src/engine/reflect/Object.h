#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace Engine {

struct TypeInfo;
template <class T>
class TypeBuilder;

/// An object seen through its description.
struct ObjectView {
    const TypeInfo* type = nullptr;
    void* address = nullptr;
};

class Object;

/// Shared by an object and its `Ref`s, and freed by the last of them.
struct Life {
    Object* object;
    int holders;
};

/// Anything that a `Ref` can point at, and that can own a listener or a tween.
class Object {
public:
    using Reflected = Object;

    Object() : _life(new Life{this, 1}) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    bool IsAlive() const { return _life->object != nullptr; }
    static const TypeInfo& StaticType();
    virtual ObjectView Reflect() { return {&StaticType(), this}; }

protected:
    /// From here on every `Ref` to this object tests false.
    void Expire() { _life->object = nullptr; }

private:
    template <class T>
    friend class Ref;
    Life* _life;
};

[[noreturn]] void ThrowEmptyRef();

/// A weak handle: it reads as a null pointer once its object is destroyed, and throws when it is then followed.
/// `T` may be incomplete where the handle is declared, and may be an interface that an `Object` implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : _pointer(pointer) {
        if constexpr (std::is_base_of_v<Object, T>) {
            if (pointer) Hold(static_cast<const Object*>(pointer)->_life);
        } else if (const auto* object = dynamic_cast<const Object*>(pointer)) {
            Hold(object->_life);
        }
    }
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}
    Ref(const Ref& other) : _pointer(other._pointer) { Hold(other._life); }
    Ref(Ref&& other) noexcept : _pointer(other._pointer), _life(std::exchange(other._life, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(_pointer, other._pointer);
        std::swap(_life, other._life);
        return *this;
    }
    ~Ref() {
        // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDelete): the analyser cannot count the other holders.
        if (_life && --_life->holders == 0) delete _life;
    }

    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDelete): the analyser cannot count the other holders.
    T* Get() const { return _life && _life->object ? _pointer : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const {
        if (!Get()) ThrowEmptyRef();
        return _pointer;
    }
    T& operator*() const { return *operator->(); }

    /// True when it was given an object, whether or not that still lives.
    bool WasSet() const { return _life != nullptr; }

private:
    void Hold(Life* life) {
        _life = life;
        // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDelete): the analyser cannot count the other holders.
        if (life) ++life->holders;
    }

    T* _pointer = nullptr;
    Life* _life = nullptr;
};

}  // namespace Engine

/// Last line of a component class that scene data places, clones or calls. Its .cpp holds the `DESCRIBE`.
#define REFLECTED(Class)                      \
public:                                       \
    ::Engine::ObjectView Reflect() override { \
        return {&StaticType(), this};         \
    }                                         \
    REFLECTED_RECORD(Class)

/// Last line of a plain record that is read from scene data or JSON. Its .cpp holds the `DESCRIBE_RECORD`.
#define REFLECTED_RECORD(Class)                    \
public:                                            \
    using Reflected = Class;                       \
    static const ::Engine::TypeInfo& StaticType(); \
                                                   \
private:                                           \
    static void DescribeMembers(::Engine::TypeBuilder<Class>& type);
