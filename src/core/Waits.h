#pragma once

#include <any>
#include <functional>

#include "core/Lumo.h"
#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"

namespace Lumo {

/// The game's waits: `co_await WaitSecond::Get(0.5f)`.
struct WaitSecond {
    static constexpr Wait EndOfFrame = Wait::EndOfFrame();
    static constexpr Wait FixedStep = Wait::FixedStep();

    /// The next frame for 0 or less. Below 10.1 s it is cut down to whole tenths of a second.
    static Wait Get(float time);
};

struct EnumeratorUtility {
    static Routine WaitForSecond(std::function<void()> action, float duration);
};

/// Raises an event with arguments whose types are known only at run time.
struct DelegateExtension {
    template <class... Args>
    static bool IsValid(const Event<Args...>& list) {
        return !list.IsEmpty();
    }

    /// Calls nobody unless every argument is empty or of exactly its parameter's type.
    template <class... Args>
    static void ValidInvoke(const Event<Args...>& list, const std::vector<std::any>& args = {}) {
        if (!IsValid(list)) return;
        if (args.size() != sizeof...(Args)) return Console::Error("Parameters Error");
        [&]<size_t... I>(std::index_sequence<I...>) {
            if (((!args[I].has_value() || args[I].type() == typeid(Args)) && ...))
                list.Raise(
                    (args[I].has_value() ? std::any_cast<std::decay_t<Args>>(args[I]) : std::decay_t<Args>{})...);
        }
        (std::index_sequence_for<Args...>());
    }
};

}  // namespace Lumo
