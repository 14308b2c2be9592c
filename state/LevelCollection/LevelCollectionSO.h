#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/GameUtilities/ResidentDataAsset.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
class Component;
class GameObject;
}  // namespace engine

namespace state {

class GameRemoteDataSO;
class ILevelRoadMap;

// The level lists of every race mode, and which level a race loads: the normal levels with a knock-out
// level every fifth level from 13 on, the nitro-tournament pairs, the street maps and the knock-out maps.
// Extra levels join the normal list while the remote switch is on. Instantiated levels belong to the
// caller.
class LevelCollectionSO : public core::ResidentDataAsset {
public:
    static constexpr const char* kDisable1v1Key = "Disable1v1";
    static constexpr const char* kCustomLevelKey = "enableCustomLevel_Tolvo";
    static constexpr int32_t kFirstKnockOutLevel = 13;
    static constexpr int32_t kKnockOutEvery = 5;

    struct RemoteLevel {
        engine::AssetReference map;  // the extra level
        int32_t indexInsert = 0;     // its place in the normal list
    };
    using LevelCallback = std::function<void(ILevelRoadMap* roadMap, bool is1vs1)>;
    using ChallengeCallback = std::function<void(ILevelRoadMap* roadMap)>;
    using StreetCallback = std::function<void(ILevelRoadMap* roadMap, int32_t mapIndex)>;

    // Nitro-tournament levels: two maps each. Set when the collection is enabled; 0 until then and after
    // an engine reset.
    static int32_t TOTAL_NITRO_LEVEL();
    static void SetTOTAL_NITRO_LEVEL(int32_t value);
    // The developer switch that turns the knock-out levels off.
    static bool OverrideDisable1v1Mode();
    static void SetOverrideDisable1v1Mode(bool value);

    void OnObjectEnabled() override;
    void OnDisable() override;

    // Follows the remote switch of the extra levels.
    void OnRemoteConfigUpdate();
    void AddCustomLevel();
    void RemoveCustomLevel();

    // The level of the player's level (from 1) after knockOutLevel knock-out levels; none (logged) when
    // its list is empty.
    std::optional<engine::AssetReference> GetLevelReference(int32_t level, int32_t knockOutLevel,
                                                            bool& is1vs1) const;
    // Starts instantiating that level for the first race and answers the operation (invalid when there is
    // no level).
    engine::AsyncOperationHandle<engine::GameObject*> PreloadLevel(int32_t level, int32_t knockOutLevel);
    // The normal or knock-out level: the preloaded one when it is still the right one (waiting on the
    // runner while it loads), else a new instance; (none, false) when it cannot be made.
    void GetLevel(int32_t level, int32_t knockOutLevel, engine::Camera* camera, LevelCallback callback,
                  engine::Component* runner);
    // The tournament map at index + level × 2; none when it cannot be made.
    void GetChallengeLevel(int32_t level, int32_t index, engine::Camera* camera, ChallengeCallback callback);
    // The street map at level mod count, with that index; (none, 0) when it cannot be made.
    void GetStreetRacingLevel(int32_t level, engine::Camera* camera, StreetCallback callback);

    bool isPreload() const { return m_IsPreload; }
    bool isCustomLevelEnable() const { return m_IsCustomLevelEnable; }

    // ------------------------------------------------------------------ set in the asset
    engine::Ref<GameRemoteDataSO> m_GameRemoteData;         // whose update event it follows
    std::vector<engine::AssetReference> mapReference;       // normal levels in play order
    std::vector<RemoteLevel> remoteMaps;                    // extra levels
    std::vector<engine::AssetReference> nitroChallengeMap;  // two maps per tournament level
    std::vector<engine::AssetReference> streetRacingMap;
    std::vector<engine::AssetReference> knockOutMap;

private:
    struct Statics {
        int32_t TOTAL_NITRO_LEVEL = 0;        // tournament levels
        bool OverrideDisable1v1Mode = false;  // knock-out levels off
    };
    static Statics& GetStatics();

    // The entry at index mod count, never negative; none (logged) for an empty list.
    static std::optional<engine::AssetReference> Wrapped(const std::vector<engine::AssetReference>& list,
                                                         int32_t index, std::string_view listName);
    engine::Routine IEWaitPreload(int32_t level, int32_t knockOutLevel, engine::Camera* camera,
                                  LevelCallback callback);
    void HandOutLevel(int32_t level, int32_t knockOutLevel, engine::Camera* camera, LevelCallback callback);
    // Instantiates the level and hands its initialised road map to done (none on failure).
    static void Instantiate(const engine::AssetReference& reference, engine::Camera* camera,
                            std::function<void(ILevelRoadMap*)> done);
    static ILevelRoadMap* InitializedRoadMap(engine::GameObject* level, engine::Camera* camera);
    void OnPreloadDone(const engine::AsyncOperationHandle<engine::GameObject*>& done);

    engine::Ref<engine::GameObject> preloadLevelObject;  // the preloaded instance, until taken
    engine::AssetReference m_PreloadReference;           // the level it was made from
    bool m_IsPreload = false;                            // a preload runs
    bool isPreload1vs1Mode = false;                      // the preloaded level is a knock-out level
    bool m_IsCustomLevelEnable = false;                  // the extra levels are in the normal list
};

}  // namespace state
