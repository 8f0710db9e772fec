#pragma once

#include <vector>

#include "data/Enumerations.h"

namespace Lumo {

/// Which catalogue items the pickers show and in what order, as the player's unlock record decides.
struct ItemOrder {
    /// For the dress room: parts or skin colours, without those whose first-login day has yet to grant them.
    static std::vector<int> GetSortPartsIndex(Gender gender, Parts parts);

    /// Rewards of the last day, then what is new, then the rest; within each: rewards, free, advertisement.
    static std::vector<int> GetSortPartsIndexList(Gender gender, Parts parts);
    static std::vector<int> GetSortMotionIndexList(Gender gender);
    static std::vector<int> GetSortDecorationIndexList(const std::vector<DecorationItemType>& types);

    /// The player's rewards, what advertisements have opened, then the free items. An index may come twice.
    static std::vector<int> GetPurchaseAndFreePartsIndexList(Gender gender, Parts parts);
    static std::vector<int> GetPurchaseAndFreeMotionIndexList(Gender gender);
};

}  // namespace Lumo
