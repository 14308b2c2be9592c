/*
 * Fills the shared race settings from one JSON file: the two camera vectors, then the end-of-race
 * step names turned into enum values. Missing members change nothing, and bad entries are reported
 * through Skip without stopping the rest.
 */
#include "app/race/RaceLogicSettings.h"

#include <optional>
#include <string>

#include "platform/json/SettingsFile.h"
#include "race/Track/TrackJson.h"

namespace app {
namespace {

void ReadVector(const platform::SettingsFile& file, const char* member, engine::Vector3& target) {
    const platform::Json* value = platform::JsonText::Member(file.Root(), member);
    if (value && !race::TrackJson::Read(*value, target))
        file.Skip(std::string("'") + member + "' is no [x, y, z]");
}

}  // namespace

void RaceLogicSettings::ReadFrom(const platform::SettingsFile& file) {
    ReadVector(file, "m_CameraToStartPosition", cameraToStartPosition);
    ReadVector(file, "m_CameraToStartRotation", cameraToStartRotation);
    std::vector<std::string> names;
    file.Read("EndGameStep", names);
    for (const std::string& name : names) {
        // Parsed steps are appended in file order and the list is not cleared first, so reading
        // twice into one object lengthens the chain.
        if (const std::optional<race::LevelCompletedStep> step = race::kLevelCompletedStepNames.Parse(name)) {
            steps.push_back(*step);
        } else {
            file.Skip("the end-of-race step '" + name + "'");
        }
    }
}

}  // namespace app
