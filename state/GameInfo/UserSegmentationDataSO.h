#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/DataAsset.h"
#include "state/GameInfo/UserSegmentationData.h"

namespace state {

// The reward tables of the user segments; entry 0 is the fallback.
class UserSegmentationDataSO : public engine::DataAsset {
public:
    using engine::DataAsset::DataAsset;

    // The segment's table; the first for a segment beyond the list; none for an empty list.
    std::shared_ptr<UserSegmentationData> GetData(int32_t segment) const;
    // Reads {"datas": [table, ...]}; false, logged, when the file is missing or its list does not fit
    // (the tables stay as they were).
    bool ReadFile(const std::filesystem::path& file);

    std::vector<std::shared_ptr<UserSegmentationData>> datas;  // one table per segment
};

}  // namespace state
