/*
 * Turns handlers named in scene data into bindings that can be called. Reading goes from
 * BoundEvent to Binding, where Find picks the target and method and Read resolves the arguments;
 * Call later uses the stored result without another search. Cloning redirects targets and object
 * arguments through the clone map.
 */
#include "engine/scene/Event.h"

#include <fmt/format.h>

#include "engine/reflect/Coding.h"

namespace Engine {
namespace {

/// The handler that `call` names on `object`. Without arguments one that takes none is preferred.
const Method* FindHandler(Object& object, std::string_view call, size_t argumentCount) {
    const TypeInfo& type = *object.Reflect().type;
    if (const size_t dot = call.find('.'); dot != std::string_view::npos) {
        // The class must be the object's own type: the name of a base class does not match.
        if (call.substr(0, dot) != type.name) return nullptr;
        call.remove_prefix(dot + 1);
    }
    const Method* method = type.FindMethod(call, argumentCount);
    // With no arguments written, a handler with one parameter also serves; Call then fills it from
    // the event.
    return method || argumentCount > 0 ? method : type.FindMethod(call, 1);
}

}  // namespace

void Binding::Call(std::span<const Value> raised) const {
    if (!target) return;
    // An event that raises 2 gives a one-parameter handler 2 if the scene wrote no argument; with
    // `arg: 5` the handler gets 5.
    const bool passesRaised = arguments.empty() && !method->parameters.empty();
    method->Call(target->Reflect(), passesRaised ? raised : std::span<const Value>(arguments));
}

std::string Binding::Name() const {
    if (!target) return {};
    std::string list;
    for (const Value& argument : arguments) list += (list.empty() ? "" : ",") + argument.ToText();
    const std::string name = fmt::format("{}.{}", target->Reflect().type->name, method->name);
    return arguments.empty() ? name : fmt::format("{}({})", name, list);
}

void Binding::Find(const Value& from, const ReadContext& context) {
    for (const Value& item : from.Items())
        if (item.Key() != "target" && item.Key() != "call" && item.Key() != "arg" && item.Key() != "args")
            item.Fail("a handler has target, call and arg or args");
    const std::string call = from.IsText() ? from.AsText() : from["call"].ToText();
    arguments = from.Find("arg") ? std::vector{from["arg"]} : from["args"].Items();

    // The number of arguments is part of the test, so a handler of the right name alone is not
    // enough.
    const auto hasHandler = [&](Object* object) { return FindHandler(*object, call, arguments.size()) != nullptr; };
    const std::string path = from.Find("target") ? from["target"].AsText() : "";
    target = context.find ? context.find(path, hasHandler) : nullptr;
    if (!target)
        from.Fail(fmt::format("no handler '{}' is found at '{}'", call, path.empty() ? "this node or above" : path));
    method = FindHandler(*target, call, arguments.size());
}

void Binding::Read(const Value& from, const ReadContext& context) {
    Find(from, context);
    for (size_t i = 0; i < arguments.size(); ++i) {
        const Codec& parameter = *method->parameters[i];
        // Every argument is resolved, but only a reference keeps the result; the others stay as
        // written.
        Value resolved = parameter.resolve(arguments[i], context);
        if (parameter.kind == Codec::Kind::Reference) arguments[i] = std::move(resolved);
    }
}

void Binding::CloneFrom(const Binding& from, const CloneMap& map) {
    *this = from;
    target = map.Follow(from.target);
    for (Value& argument : arguments)
        if (argument.AsObject()) argument = Value::Of(map.Follow(argument.AsObject()));
}

void BoundEvent::Read(const Value& from, const ReadContext& context) {
    // A lone binding is wrapped as a list of one; null is passed on unwrapped.
    Engine::Read(_bindings, from.IsList() || from.IsNull() ? from : Value::List({from}), context);
}

void BoundEvent::CloneFrom(const BoundEvent& from, const CloneMap& map) {
    Clone(_bindings, from._bindings, map);
}

}  // namespace Engine
