#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "core/Lumo.h"
#include "engine/reflect/Object.h"

namespace Lumo {

/// A listener's method, called with a packet's parameters. Two are the same when their names are.
class PacketMethod {
public:
    using Arguments = std::span<const std::any>;

    template <class Listener, class... Parameters>
    PacketMethod(std::string name, void (Listener::*method)(Parameters...))
        : _name(std::move(name)), _call([method](Object& target, Arguments arguments) {
              CallIfFitting(dynamic_cast<Listener&>(target), method, arguments,
                            std::index_sequence_for<Parameters...>());
          }) {}

    /// A method without parameters is always called, any other only with arguments of exactly its types.
    void Call(Object& target, Arguments arguments) const { _call(target, arguments); }
    bool operator==(const PacketMethod& other) const { return _name == other._name; }

private:
    template <class Listener, class... Parameters, size_t... I>
    static void CallIfFitting(Listener& listener, void (Listener::*method)(Parameters...), Arguments arguments,
                              std::index_sequence<I...>) {
        if (sizeof...(I) > 0 && arguments.size() != sizeof...(I)) return;
        if (((arguments[I].type() == typeid(Parameters)) && ...)) {
            (listener.*method)(std::any_cast<Parameters>(arguments[I])...);
        }
    }

    std::string _name;
    std::function<void(Object&, Arguments)> _call;
};

/// Declares that a listener wants a packet: its result or, with a method, its parameters.
struct PacketCallbackAttribute {
    uint16_t Major = 0;
    uint16_t Minor = 0;
    std::optional<PacketMethod> Method;
};

/// Names a packet whose errors a listener wants.
struct PacketErrorCallbackAttribute {
    uint16_t Major = 0;
    uint16_t Minor = 0;
};

}  // namespace Lumo
