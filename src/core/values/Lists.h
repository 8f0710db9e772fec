#pragma once

#include <algorithm>
#include <vector>

namespace Lumo {

/// Appends `entry` unless it is null or in the list already.
template <class Entry, class T>
void AddOnce(std::vector<Entry>& list, T* entry) {
    if (entry && std::find(list.begin(), list.end(), entry) == list.end()) list.emplace_back(entry);
}

}  // namespace Lumo
