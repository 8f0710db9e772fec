#pragma once

#include <optional>

namespace Lumo {

/// The shop's one offer: a package drawn once in each period, which an advertisement starts.
struct DailyPackage {
    /// Offered, started, or over but with the next draw still to come.
    enum class Phase { Idle, Running, Ended };

    /// The index of the package to list; nothing when offline or without one.
    /// Ends a package whose time is up, draws when a draw is due, and saves what it changes.
    static std::optional<int> Offer();
    static Phase CurrentPhase();
};

}  // namespace Lumo
