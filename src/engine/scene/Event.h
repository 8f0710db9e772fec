#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Console.h"
#include "engine/reflect/TypeInfo.h"

namespace Engine {

/// A handler named in scene data: `{target: /Hub/Bar, call: OnClickTab, arg: 2}` (`args: [..]` for several).
/// `call` may be `Class.Method`; it is looked for on the target's components, then on its node (`SetActive`).
/// Without `target`, the nearest node from the widget upward that has the handler serves; then the name
/// alone will do: `onClick: OnClickClose`.
struct Binding {
    Ref<Object> target;
    const Method* method = nullptr;
    std::vector<Value> arguments;

    /// A handler that was given no arguments but takes some gets `raised`, the event's own.
    void Call(std::span<const Value> raised = {}) const;
    /// "Class.Method" or "Class.Method(argument)".
    std::string Name() const;

    /// Finds the target and the handler, and takes the arguments as they stand. `Read` also checks them.
    void Find(const Value& from, const ReadContext& context);
    void Read(const Value& from, const ReadContext& context);
    void CloneFrom(const Binding& from, const CloneMap& map);
};

/// The handlers that scene data gave an event: one binding or a list of them.
class BoundEvent {
public:
    const std::vector<Binding>& Bindings() const { return _bindings; }

    void Read(const Value& from, const ReadContext& context);
    void CloneFrom(const BoundEvent& from, const CloneMap& map);

protected:
    std::vector<Binding> _bindings;
};

/// Something that happened, for whoever listens: the handlers of scene data, then those added by code.
/// A listener may add or remove listeners or destroy its object; one that throws is reported and the rest run.
template <class... Args>
class Event : public BoundEvent {
public:
    /// The listener is dropped with `owner`. Null keeps it for good.
    void Add(const Object* owner, std::function<void(Args...)> listener) {
        auto next = Kept([](const Listener&) { return true; });
        next->push_back({owner, std::move(listener)});
        _listeners = std::move(next);
    }
    void Remove(const Object* owner) {
        _listeners = Kept([owner](const Listener& listener) { return listener.owner.Get() != owner; });
    }
    bool Has(const Object* owner) const {
        if (_listeners)
            for (const Listener& listener : *_listeners)
                if (listener.owner.Get() == owner) return true;
        return false;
    }
    /// Drops the listeners added by code.
    void Clear() { _listeners.reset(); }
    bool IsEmpty() const { return _bindings.empty() && (!_listeners || _listeners->empty()); }

    void Raise(Args... args) const {
        const auto listeners = _listeners;
        for (size_t i = 0; i < _bindings.size(); ++i)
            Console::Guard([&] { _bindings[i].Call(std::array<Value, sizeof...(Args)>{ToValue(args)...}); });
        if (!listeners) return;
        for (const Listener& listener : *listeners)
            if (listener.IsLive()) Console::Guard([&] { listener.call(args...); });
    }

private:
    struct Listener {
        Ref<const Object> owner;
        std::function<void(Args...)> call;

        bool IsLive() const { return owner || !owner.WasSet(); }
    };

    template <class T>
    static Value ToValue(const T& argument) {
        if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) return argument;
        return {};
    }

    // The list is replaced, never changed, so that raising needs no copy.
    template <class Test>
    std::shared_ptr<std::vector<Listener>> Kept(Test keep) const {
        auto kept = std::make_shared<std::vector<Listener>>();
        if (_listeners)
            for (const Listener& listener : *_listeners)
                if (listener.IsLive() && keep(listener)) kept->push_back(listener);
        return kept;
    }

    std::shared_ptr<const std::vector<Listener>> _listeners;
};

}  // namespace Engine
