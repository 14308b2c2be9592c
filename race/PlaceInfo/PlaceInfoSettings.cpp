/*
 * Reads the tag settings from a JSON file on top of the built-in defaults, so a file that fails to
 * load yields the defaults unchanged.
 */
#include "race/PlaceInfo/PlaceInfoSettings.h"

#include <optional>

#include "platform/DataFolders.h"
#include "platform/json/SettingsFile.h"

namespace race {

PlaceInfoSettings PlaceInfoSettings::Read(const std::filesystem::path& file) {
    PlaceInfoSettings settings;
    const std::optional<platform::SettingsFile> document = platform::SettingsFile::Load(file, "Place tags");
    if (!document) return settings;
    // Read into a local first, so a negative count is reported without ever reaching the settings;
    // 0 is accepted.
    int32_t count = settings.aiTagCount;
    if (document->Read("aiTagCount", count)) {
        if (count >= 0) {
            settings.aiTagCount = count;
        } else {
            document->Skip("'aiTagCount' below 0");
        }
    }
    document->Read("activeProgressThreshold", settings.activeProgressThreshold);
    document->Read("minActiveProgressThreshold", settings.minActiveProgressThreshold);
    return settings;
}

std::filesystem::path PlaceInfoSettings::DefaultFile() {
    return platform::DataFolders::ContentPath() / "placeinfo" / "PlaceInfo.json";
}

}  // namespace race
