#pragma once

#include <filesystem>

namespace state {
class FeatureDataSO;
class GameRemoteDataSO;
class LevelCollectionSO;
class PlayerDataSO;
}  // namespace state

namespace app {

// The game-state data assets the loading and manager scenes link to.
struct GameStateAssets {
    state::PlayerDataSO* player = nullptr;
    state::GameRemoteDataSO* remote = nullptr;
    state::FeatureDataSO* feature = nullptr;
    state::LevelCollectionSO* levels = nullptr;
};

// Makes every game-state data asset once, linked as the editor wired them (each enabled after its links
// are set), loads the vehicle catalogue and registers its race templates; later calls answer the same.
GameStateAssets MakeGameStateAssets();
// Fills the level lists from the collection file; what is wrong is logged and skipped.
void ReadLevelCollection(const std::filesystem::path& file, state::LevelCollectionSO& levels);

}  // namespace app
