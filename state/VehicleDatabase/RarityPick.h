#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/math/Random.h"

namespace state {

// A reward part and whether it is the first of its kind the player gets.
template <class T>
struct RewardPick {
    T* item = nullptr;           // the part, or none
    bool isFirstReward = false;  // the player owned exactly one part of its kind before
};

// Among the entries the filter accepts, those sharing the highest rarity, one drawn uniformly; none
// when the filter accepts none.
template <class T, class Filter>
T* PickByRarity(std::span<T* const> entries, Filter&& accepts) {
    std::vector<T*> best;
    int32_t bestRarity = std::numeric_limits<int32_t>::min();
    for (T* entry : entries) {
        if (!entry || !accepts(*entry)) continue;
        if (entry->rarity > bestRarity) {
            best.clear();
            bestRarity = entry->rarity;
        }
        if (entry->rarity == bestRarity) best.push_back(entry);
    }
    if (best.empty()) return nullptr;
    return best[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(best.size())))];
}

// Whether exactly one entry is owned.
template <class T>
bool ExactlyOneOwned(std::span<T* const> entries) {
    int32_t owned = 0;
    for (const T* entry : entries)
        if (entry && entry->isUnlock) ++owned;
    return owned == 1;
}

}  // namespace state
