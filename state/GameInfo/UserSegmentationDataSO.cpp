/*
 * Loads the list of segment reward tables from a settings file and hands out one table by segment
 * number. Callers share the tables held here, so they must treat them as read-only.
 */
#include "state/GameInfo/UserSegmentationDataSO.h"

#include "platform/json/SettingsFile.h"

namespace state {

std::shared_ptr<UserSegmentationData> UserSegmentationDataSO::GetData(int32_t segment) const {
    if (datas.empty()) return nullptr;
    // With a single table loaded, segment 1 fails this test and gets entry 0.
    if (segment >= 0 && static_cast<size_t>(segment) < datas.size()) return datas[segment];
    return datas.front();
}

bool UserSegmentationDataSO::ReadFile(const std::filesystem::path& file) {
    const std::optional<platform::SettingsFile> settings = platform::SettingsFile::Load(file, "User segments");
    if (!settings) return false;
    if (!platform::JsonText::Member(settings->Root(), "datas")) {
        settings->Skip("'datas' is missing");
        return false;
    }
    const platform::Json* list = settings->Array(settings->Root(), "datas");
    if (!list) return false;
    // Tables are read into a local list and moved over only on success, so a bad entry cannot
    // leave datas half filled.
    std::vector<std::shared_ptr<UserSegmentationData>> tables;
    std::string error;
    if (!platform::JsonConverter<decltype(tables)>::ReadJson(*list, tables, error)) {
        settings->Skip("'datas' " + error);
        return false;
    }
    datas = std::move(tables);
    return true;
}

}  // namespace state
