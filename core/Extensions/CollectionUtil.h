#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "engine/math/Random.h"

namespace core {

// An object with an integer id.
class IObjectID {
public:
    virtual ~IObjectID() = default;
    virtual int GetID() const = 0;
};

class CollectionUtil {
public:
    // Replaces the map's contents with the items keyed by GetID(), added from the last item to the first.
    // Two items with one id: answers false and leaves the map as it was.
    template <class T, class Map>
    static bool ConvertListToDictionary(Map& dictionary, const std::vector<T>& data) {
        Map converted;
        for (auto it = data.rbegin(); it != data.rend(); ++it) {
            if (!converted.emplace(IdOf(*it), *it).second) return false;
        }
        dictionary = std::move(converted);
        return true;
    }

    // Swaps each element with one at a uniformly drawn index of the whole array.
    static void RandomArray(std::vector<int>& array) {
        const int n = static_cast<int>(array.size());
        for (int i = 0; i < n; ++i) std::swap(array[static_cast<size_t>(i)], array[static_cast<size_t>(engine::Random::Range(0, n))]);
    }

private:
    template <class T>
    static int IdOf(const T& item) {
        if constexpr (std::is_pointer_v<T>) {
            return item->GetID();
        } else {
            return item.GetID();
        }
    }
};

class RandomUtil {
public:
    // Fisher-Yates from the front: item i swaps with a uniformly drawn item in 0..i.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (int i = 1; i < static_cast<int>(list.size()); ++i)
            std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(engine::Random::Range(0, i + 1))]);
    }
};

}  // namespace core
