#pragma once

#include <functional>
#include <optional>

#include "core/Lumo.h"
#include "data/Enumerations.h"
#include "engine/scene/Event.h"

namespace Lumo {

/// The uses of the game that count toward the review prompt.
enum class ReviewPopCheckState { None, ChangeCodi, ScreenShot, CharacterSave };

/// What the pages, and the things that stand on them, may ask of the hub above them.
struct Hub {
    /// Filled by the application; each may be empty.
    struct Slots {
        std::function<std::optional<MainType>()> shownPage;
        std::function<void(MainType)> moveTo;
    };
    static inline Slots Uses;

    /// Nothing outside the Main scene.
    static std::optional<MainType> ShownPage() { return Uses.shownPage ? Uses.shownPage() : std::nullopt; }
    static bool IsShowing(MainType page) { return ShownPage() == page; }
    /// Enables the pager and lets it glide to that page.
    static void MoveTo(MainType page) {
        if (Uses.moveTo) Uses.moveTo(page);
    }

    /// Raised for each use that counts; the review prompt listens, and may open.
    static inline Event<ReviewPopCheckState> CountedForReview;
};

}  // namespace Lumo
