#include "state/GameInfo/UserSegmentationDataSO.h"

#include <fmt/format.h>

#include "engine/core/TextFile.h"
#include "engine/log/Debug.h"

namespace state {

std::shared_ptr<UserSegmentationData> UserSegmentationDataSO::GetData(int32_t segment) const {
    if (datas.empty()) return nullptr;
    if (segment >= 0 && static_cast<size_t>(segment) < datas.size()) return datas[segment];
    return datas.front();
}

bool UserSegmentationDataSO::ReadFile(const std::filesystem::path& file) {
    const std::optional<std::string> text = engine::ReadTextFile(file);
    if (!text) {
        engine::Debug::LogError(fmt::format("User segments: cannot read {}", file.string()));
        return false;
    }
    const platform::JsonParseResult parsed = platform::JsonText::Parse(*text);
    std::string error = parsed.error;
    std::vector<std::shared_ptr<UserSegmentationData>> tables;
    if (parsed.ok()) {
        const platform::Json* list = platform::JsonText::Member(*parsed.value, "datas");
        if (!list) {
            error = "no \"datas\" list";
        } else if (!platform::JsonConverter<decltype(tables)>::ReadJson(*list, tables, error)) {
            error = "\"datas\": " + error;
        }
    }
    if (!error.empty()) {
        engine::Debug::LogError(fmt::format("User segments: {} is unreadable: {}", file.string(), error));
        return false;
    }
    datas = std::move(tables);
    return true;
}

}  // namespace state
