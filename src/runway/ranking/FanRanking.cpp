/*
 * Keeps each gender's league in the user record and derives the ranked list from it. `Build` gets
 * or starts the league, adds rivals who are newly active and the player, then hands over to
 * `Renumber`, which refreshes the player's fans, sorts, writes the ranks back and saves. Callers
 * receive copies, so changing the returned list does not change the record.
 */
#include "runway/ranking/FanRanking.h"

#include <algorithm>

#include "data/saves/OffLineDataManager.h"
#include "data/saves/RecordLists.h"
#include "data/tables/ShowLookups.h"
#include "data/text/LanguageUtility.h"

namespace Lumo {
namespace {

using Entry = FanRanking::Entry;
using Entries = FanRanking::Entries;

// A rank of -1 stands until `Renumber` gives a real one.
Entry Newcomer(const FanRankCSVData& rival) {
    return {.tableIndex = rival.Index,
            .nickName = LanguageUtility::GetDescription(rival.ListNicknameLanguageKey),
            .fanCount = rival.StartFan,
            .ranking = -1};
}

void AddPlayer(Entries& league) {
    if (FanRanking::FindPlayer(league)) return;
    // The player goes in at the front, and so comes before rivals with equal fans.
    league.insert(league.begin(), {.isMe = true, .nickName = OffLineDataManager::Instance().UserInfo().NickName()});
}

/// The stored league, which begins with its first use.
Entries& LeagueOf(Gender gender) {
    Entries& league = OffLineDataManager::Instance().UserInfo().FanCountDataList(gender);
    if (league.empty()) {
        league = FanRanking::FIrstLoadData(FanRankUtility::GetFanRankList());
        AddPlayer(league);
    }
    return league;
}

}  // namespace

Entries FanRanking::FIrstLoadData(const Table& table) {
    Entries rivals;
    for (const FanRankCSVData* rival : table)
        if (rival->IsView == 1 && rival->FirstLoginCheckDayCount == 0) rivals.push_back(Newcomer(*rival));
    return rivals;
}

Entries FanRanking::AddFirstLoginDayList(const Table& table) {
    Entries rivals;
    // Walks the keys from 1 to the count and passes over those without a row.
    for (int key = 1; key <= table.Count(); ++key)
        if (const FanRankCSVData* rival = table.Find(key); rival && rival->IsActiveItem())
            rivals.push_back(Newcomer(*rival));
    return rivals;
}

Entries FanRanking::RemoveOverlapData(const Entries& originList, Entries addList) {
    std::erase_if(addList, [&](const Entry& rival) {
        return RecordLists::Find(originList, &Entry::tableIndex, rival.tableIndex) != nullptr;
    });
    return addList;
}

// Points into the given vector, so inserting into that vector can leave the pointer dangling.
Entry* FanRanking::FindPlayer(Entries& entries) {
    const auto found = std::find_if(entries.begin(), entries.end(), [](const Entry& entry) { return entry.isMe; });
    return found == entries.end() ? nullptr : &*found;
}

Entries FanRanking::Build(Gender gender) {
    Entries& league = LeagueOf(gender);
    // `IsActiveItem` may hold for rivals who joined earlier; without this filter they would be
    // added again on a later build.
    const Entries joining = RemoveOverlapData(league, AddFirstLoginDayList(FanRankUtility::GetFanRankList()));
    league.insert(league.end(), joining.begin(), joining.end());
    AddPlayer(league);
    return Renumber(gender);
}

Entries FanRanking::Renumber(Gender gender) {
    Entries& league = LeagueOf(gender);
    if (Entry* player = FindPlayer(league))
        player->fanCount = OffLineDataManager::Instance().UserInfo().GetFanCount(gender);

    // The stored order stays, for it decides between equal counts.
    std::vector<Entry*> order;
    // Rivals without a table row stay in the stored league with their old rank, but are neither
    // ranked nor returned.
    for (Entry& entry : league)
        if (entry.isMe || FanRankUtility::GetFanRankDataIndex(entry.tableIndex)) order.push_back(&entry);
    std::stable_sort(order.begin(), order.end(), [](Entry* a, Entry* b) { return a->fanCount > b->fanCount; });

    Entries ranked;
    for (Entry* entry : order) {
        // The rank is written to the stored entry before the copy is made, so both agree. Equal
        // counts still get different ranks: 500, 500 and 300 fans become 1, 2 and 3.
        entry->ranking = static_cast<int>(ranked.size()) + 1;
        ranked.push_back(*entry);
    }
    OffLineDataManager::Instance().SaveUserInfoData();
    return ranked;
}

}  // namespace Lumo
