#pragma once

#include <span>
#include <string>
#include <string_view>

namespace state {

// The last entry with exactly this id (so with duplicate ids the last one wins), or none.
template <class T>
T* FindById(std::span<T* const> entries, std::string_view id) {
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        if (*entry && (*entry)->id == id) return *entry;
    return nullptr;
}

// Unlocks the entry of every owned id, walking the ids from the end; ids no entry has are skipped.
template <class T>
void UnlockOwned(std::span<T* const> entries, std::span<const std::string> ownedIds) {
    for (auto id = ownedIds.rbegin(); id != ownedIds.rend(); ++id)
        if (T* entry = FindById(entries, *id)) entry->Unlock();
}

}  // namespace state
