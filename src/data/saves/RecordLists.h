#pragma once

#include <algorithm>

/// Searches in the lists of the save records, whose entries carry their own numbers.
namespace Lumo::RecordLists {

/// The first entry whose member `number` is `wanted`, or null.
template <class List, class Entry>
auto* Find(List& list, int Entry::*number, int wanted) {
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const Entry& entry) { return entry.*number == wanted; });
    return found == list.end() ? nullptr : &*found;
}

/// Removes that entry, and says whether there was one.
template <class List, class Entry>
bool Remove(List& list, int Entry::*number, int wanted) {
    const Entry* entry = Find(list, number, wanted);
    if (!entry) return false;
    list.erase(list.begin() + (entry - list.data()));
    return true;
}

/// The smallest number from 1 up that no entry has.
template <class List, class Entry>
int FirstFreeNumber(const List& list, int Entry::*number) {
    int free = 1;
    while (Find(list, number, free)) ++free;
    return free;
}

}  // namespace Lumo::RecordLists
