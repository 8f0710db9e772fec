#pragma once

#include <vector>

#include "data/saves/LocalUserInfoData.h"
#include "data/tables/ShowRows.h"

namespace Lumo {

/// The rules of the league against simulated rivals. Each gender has its own, kept in the user record.
struct FanRanking {
    using Entry = LocalUserInfoData::FanCountData;
    using Entries = std::vector<Entry>;
    using Table = CSVDictionary<int, FanRankCSVData>;

    /// The rivals with whom a league starts.
    static Entries FIrstLoadData(const Table& table);
    /// The rivals whose day has come.
    static Entries AddFirstLoginDayList(const Table& table);
    /// Those of `addList` who are not in `originList`.
    static Entries RemoveOverlapData(const Entries& originList, Entries addList);

    /// Null when the player is not among them.
    static Entry* FindPlayer(Entries& entries);

    /// Lets the player and the rivals whose day has come join, and then does as `Renumber`.
    static Entries Build(Gender gender);
    /// Ranks the league by fans and saves it. Gives it in that order, without the rivals whose row is gone.
    static Entries Renumber(Gender gender);
};

}  // namespace Lumo
