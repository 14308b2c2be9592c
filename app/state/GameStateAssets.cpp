/*
 * Builds the graph of game-state data assets and fills the level lists from their file. Assets are
 * made in the order of their links, each receiving pointers to those made before it; where two
 * need each other, the second link is set once both exist. The asset database owns them all, and
 * the returned struct only points into it. A repeated request finds the player data there and
 * builds nothing.
 */
#include "app/state/GameStateAssets.h"

#include <memory>
#include <string>
#include <vector>

#include "app/menus/RewardAssets.h"
#include "app/race/VehicleTemplates.h"
#include "core/EventChannels/Channels.h"
#include "engine/assets/Resources.h"
#include "engine/core/AssetDatabase.h"
#include "engine/ui/SpriteAtlas.h"
#include "platform/DataFolders.h"
#include "platform/json/SettingsFile.h"
#include "race/Difficulty/LevelDifficultyReader.h"
#include "state/BattlePass/BattlePassDataSO.h"
#include "state/DailyBonus/DailyBonusConfig.h"
#include "state/Economic/EconomicDataSO.h"
#include "state/Economic/EconomicEventChannelSO.h"
#include "state/Economic/StoreConfigDatabase.h"
#include "state/Feature/FeatureDataSO.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/GameInfo/GameInfoDataSO.h"
#include "state/GameInfo/UserSegmentationDataSO.h"
#include "state/GamePlay/GamePlayDataSO.h"
#include "state/Garage/PlayerVehicle.h"
#include "state/LevelCollection/LevelCollectionSO.h"
#include "state/PlayerData/PlayerDataSO.h"
#include "state/RemoteConfig/GameRemoteDataSO.h"
#include "state/StreetRacing/StreetRacingDataSO.h"
#include "state/VehicleDatabase/VehicleBodyDatabase.h"
#include "state/VehicleDatabase/VehicleCatalogueLoader.h"
#include "state/VehicleDatabase/VehicleColorDatabase.h"

namespace app {
namespace {

using namespace ::state;

// Makes the asset, sets its links, then hands it to the database, which enables it.
template <class T, class Link>
T* Make(const char* name, Link link) {
    auto asset = std::make_unique<T>();
    asset->SetName(name);
    link(*asset);
    // Taken before the move, which leaves the unique pointer empty. The database owns the asset
    // afterwards, so callers hold the result without deleting it.
    T* raw = asset.get();
    engine::AssetDatabase::Add(std::move(asset));
    return raw;
}

std::vector<engine::AssetReference> ReadReferences(const platform::SettingsFile& file, const char* member) {
    std::vector<std::string> keys;
    file.Read(member, keys);
    // The braces hold two iterators, so the vector's range constructor makes one reference per
    // key, in the order of the file.
    return {keys.begin(), keys.end()};
}

// The economy hub, its store products and the daily bonus.
void MakeEconomy(GameInfoDataSO* gameInfo, GamePlayDataSO* gamePlay, FinanceDataSO* finance,
                 EconomicDataSO* economy) {
    // Made before the hub, which links to it; the hub in turn has to exist before the daily bonus.
    auto* products = Make<StoreConfigDatabase>("StoreConfigDatabase", [](StoreConfigDatabase& asset) {
        asset.ReadFile(StoreConfigDatabase::DefaultFile());
    });
    auto* hub = Make<EconomicEventChannelSO>("EconomicEventChannelSO", [&](EconomicEventChannelSO& asset) {
        asset.gameInfoData = gameInfo;
        asset.gamePlayData = gamePlay;
        asset.financeData = finance;
        asset.storeConfig = products;
        asset.currentEconomic = economy;
    });
    // The economy data was made and enabled earlier, because other assets link to it, so this link
    // reaches it late. Code that runs while it is being enabled cannot count on the daily bonus.
    economy->dailyBonusConfig = Make<DailyBonusConfig>("DailyBonusConfig", [&](DailyBonusConfig& asset) {
        asset.m_GameInfoData = gameInfo;
        asset.m_EconomicEvent = hub;
        asset.m_ItemManager = menus::RewardAssets::Items();
        const auto* sprites = engine::Resources::Load<engine::SpriteAtlas>("DailyBonus");
        // Without the atlas the daily bonus is still made and keeps the links set above; only its
        // four sprites are not assigned.
        if (!sprites) return;
        asset.normalBackground = sprites->GetSprite("normalBackground");
        asset.specialBackground = sprites->GetSprite("specialBackground");
        asset.currentBackground = sprites->GetSprite("currentBackground");
        asset.cashSpecial = sprites->GetSprite("cashSpecial");
    });
}

GameStateAssets Make() {
    const std::filesystem::path content = platform::DataFolders::ContentPath();
    // Loaded first because the economy data takes its body, colour, wheel and LED tables from
    // here.
    const VehicleCatalogue catalogue = VehicleCatalogueLoader::Load(VehicleCatalogueLoader::DefaultFolder());
    VehicleTemplates::Register(catalogue);

    auto* remote = Make<GameRemoteDataSO>("GameRemoteDataSO",
                                          [](GameRemoteDataSO& asset) { asset.m_Path = "remote_data"; });
    auto* segments = Make<UserSegmentationDataSO>(
        "UserSegmentationDataSO",
        [&](UserSegmentationDataSO& asset) { asset.ReadFile(content / "state" / "user_segments.json"); });
    // Made without links because nearly everything below points to it, directly or through another
    // asset. Its own link to the game info is set further down, once that exists.
    auto* vehicle = Make<PlayerVehicle>("PlayerVehicle", [](PlayerVehicle&) {});
    auto* finance = Make<FinanceDataSO>("FinanceDataSO", [vehicle](FinanceDataSO& asset) {
        asset.enable_ReEncode = true;
        asset.playerVehicle = vehicle;
    });
    auto* economy = Make<EconomicDataSO>("EconomicDataSO", [&](EconomicDataSO& asset) {
        asset.bodyData = catalogue.body;
        asset.colorData = catalogue.color;
        asset.wheelData = catalogue.wheel;
        asset.ledData = catalogue.led;
        asset.vehicle = vehicle;
    });
    auto* levelChange = engine::AssetDatabase::Create<core::StringEventChannelSO>("LevelChangeChannel");
    // The difficulty installs itself as the game-play data's difficulty (the developer's set-level).
    race::LevelDifficultyReader::Load(race::LevelDifficultyReader::DefaultFile());
    auto* gamePlay = Make<GamePlayDataSO>("GamePlayDataSO", [&](GamePlayDataSO& asset) {
        asset.m_EconomicData = economy;
        asset._playerVehicle = vehicle;
        asset.m_LevelChangeChannel = levelChange;
    });
    auto* pass = Make<BattlePassDataSO>("BattlePassDataSO", [gamePlay](BattlePassDataSO& asset) {
        asset.m_GamePlayData = gamePlay;
        asset.ReadFile(BattlePassDataSO::DefaultFile());
    });
    // The battle pass and the game-play data point at each other. The pass gets its link while
    // being made; the game-play data, already enabled by then, gets the other one here.
    gamePlay->m_BattlePassData = pass;
    auto* gameInfo = Make<GameInfoDataSO>("GameInfoDataSO", [&](GameInfoDataSO& asset) {
        asset.m_UserSegmentationDataSO = segments;
        asset.m_GameRemoteDataSO = remote;
    });
    vehicle->gameInfoData = gameInfo;
    // Has to follow the four assets it is given: their pointers are copied into the hub and the
    // daily bonus as they are now.
    MakeEconomy(gameInfo, gamePlay, finance, economy);
    // The catalogue's body and colour tables can be null, so each is tested before it is linked
    // back to the game-play data. The economy data above took the same pointers untested and may
    // hold nulls.
    if (catalogue.body) {
        catalogue.body->m_GamePlayData = gamePlay;
        catalogue.body->playerVehicle = vehicle;
    }
    if (catalogue.color) catalogue.color->gamePlayData = gamePlay;
    auto* street = Make<StreetRacingDataSO>("StreetRacingDataSO", [](StreetRacingDataSO&) {});
    GameStateAssets assets;
    assets.remote = remote;
    // Made after the finance, game-play, game info and street data, since it links to all four
    // before it is enabled.
    assets.player = Make<PlayerDataSO>("PlayerDataSO", [&](PlayerDataSO& asset) {
        asset.m_Path = "player_data";
        asset.m_FinanceData = finance;
        asset.m_GamePlayData = gamePlay;
        asset.m_GameInfoData = gameInfo;
        asset.m_StreetRacingData = street;
    });
    assets.feature =
        Make<FeatureDataSO>("FeatureDataSO", [](FeatureDataSO& asset) { asset.m_Path = "feature_data"; });
    assets.levels = Make<LevelCollectionSO>("LevelCollectionSO", [&](LevelCollectionSO& asset) {
        asset.m_GameRemoteData = remote;
        // Read inside the link step, so the lists are filled before the asset is enabled.
        ReadLevelCollection(content / "levels" / "collection.json", asset);
    });
    return assets;
}

}  // namespace

void ReadLevelCollection(const std::filesystem::path& file, state::LevelCollectionSO& levels) {
    const std::optional<platform::SettingsFile> document =
        platform::SettingsFile::Load(file, "Level collection");
    // A file that cannot be loaded leaves the lists as they were.
    if (!document) return;
    levels.mapReference = ReadReferences(*document, "mapReference");
    levels.nitroChallengeMap = ReadReferences(*document, "nitroChallengeMap");
    levels.streetRacingMap = ReadReferences(*document, "streetRacingMap");
    levels.knockOutMap = ReadReferences(*document, "knockOutMap");
    // The four lists above are replaced by assignment, but remote levels are appended one by one.
    // Clearing first keeps a second read from doubling them, and a file without the array leaves
    // the list empty.
    levels.remoteMaps.clear();
    const platform::Json* remote = document->Array(document->Root(), "remoteMaps");
    if (!remote) return;
    for (const platform::Json& entry : *remote) {
        std::string map;
        state::LevelCollectionSO::RemoteLevel level;
        // An entry needs both values: one with a map but no place is dropped whole, and the
        // entries after it are still read. The level is declared inside the loop, so nothing
        // carries over from a dropped entry.
        if (!document->Read(entry, "map", map) || !document->Read(entry, "indexInsert", level.indexInsert)) {
            document->Skip("a remote level without its map or place");
            continue;
        }
        level.map = engine::AssetReference(map);
        levels.remoteMaps.push_back(std::move(level));
    }
}

GameStateAssets MakeGameStateAssets() {
    // The player data stands for the whole set: when it is found by name, the other three are
    // looked up by type and nothing is made or read from disk again.
    if (auto* player = engine::AssetDatabase::Find<state::PlayerDataSO>("PlayerDataSO"))
        return {player, engine::AssetDatabase::FindFirst<state::GameRemoteDataSO>(),
                engine::AssetDatabase::FindFirst<state::FeatureDataSO>(),
                engine::AssetDatabase::FindFirst<state::LevelCollectionSO>()};
    return Make();
}

}  // namespace app
