/*
 * Turns a JSON settings file into a registered prefab that assembles the level race logic.
 * Registration reads the file once and the build function keeps its own copy of the settings, so a
 * changed file has no effect until registration runs again. Reading also handles the first-race
 * profile under a fixed asset name, and the build function later looks the profile up by that same
 * name.
 */
#include "app/race/NormalLogicTemplate.h"

#include <optional>

#include "engine/assets/Addressables.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "platform/DataFolders.h"
#include "platform/json/SettingsFile.h"
#include "race/Difficulty/LevelDifficultyReader.h"
#include "race/Difficulty/LevelDifficultySO.h"
#include "race/Logic/Normal/NormalGamePlayLogic.h"
#include "race/Progress/GameProgressData.h"
#include "state/Economic/EconomicDataSO.h"
#include "state/Feature/FeatureDataSO.h"
#include "state/GameInfo/GameInfoDataSO.h"
#include "state/GamePlay/GamePlayDataSO.h"
#include "state/Garage/PlayerVehicle.h"
#include "state/LevelCollection/LevelCollectionSO.h"

namespace app {
namespace {

using engine::AssetDatabase;

}  // namespace

std::filesystem::path NormalLogicTemplate::DefaultFile() {
    return platform::DataFolders::ContentPath() / "modes" / "NormalGamePlayLogic.json";
}

NormalLogicTemplate::Settings NormalLogicTemplate::Read(const std::filesystem::path& path) {
    Settings settings;
    const std::optional<platform::SettingsFile> file = platform::SettingsFile::Load(path, "Level race logic");
    // Without a file the default settings go back and no profile is read, but registration still
    // goes on with them.
    if (!file) return settings;
    settings.ReadFrom(*file);
    // The profile goes under the asset name kFirstProfile, not into the settings, so a file
    // lacking m_First still yields its other values.
    if (const platform::Json* first = file->Object(file->Root(), "m_First"))
        race::LevelDifficultyReader::ReadProfile(*file, *first, kFirstProfile);
    return settings;
}

void NormalLogicTemplate::Register() {
    const Settings settings = Read(DefaultFile());
    engine::Addressables::Catalog().AddTemplate(
        kKey,
        engine::Prefab{kKey, [settings](engine::GameObject& root) {
                           auto* logic = root.AddComponent<race::NormalGamePlayLogic>();
                           settings.ApplyTo(*logic);
                           // These lookups run when the prefab is built, not at registration, so
                           // the assets need to be in the database by then.
                           logic->m_First = AssetDatabase::Find<race::GameProgressData>(kFirstProfile);
                           logic->m_GamePlayData = AssetDatabase::FindFirst<state::GamePlayDataSO>();
                           logic->m_GameInfoData = AssetDatabase::FindFirst<state::GameInfoDataSO>();
                           logic->featureData = AssetDatabase::FindFirst<state::FeatureDataSO>();
                           logic->m_LevelCollection = AssetDatabase::FindFirst<state::LevelCollectionSO>();
                           logic->m_EconomicData = AssetDatabase::FindFirst<state::EconomicDataSO>();
                           logic->m_LevelDifficulty = AssetDatabase::FindFirst<race::LevelDifficultySO>();
                           logic->_playerVehicle = AssetDatabase::FindFirst<state::PlayerVehicle>();
                       }});
}

}  // namespace app
