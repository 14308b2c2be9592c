/*
 * Picks a level's map from its lists, instantiates it asynchronously and hands the initialised
 * road map to a callback. Normal and knock-out levels share one path: PreloadLevel may build an
 * instance ahead, GetLevel waits for it when given a runner, and HandOutLevel uses it if it is
 * still the wanted map or makes a new one. Challenge and street levels skip the preload and go
 * straight to Instantiate. When a map is missing or fails to load, the callback receives a null
 * road map.
 */
#include "state/LevelCollection/LevelCollectionSO.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResettableState.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "platform/prefs/PlayerPrefs.h"
#include "state/RemoteConfig/GameRemoteDataSO.h"
#include "state/Seams/ILevelRoadMap.h"

namespace state {

using engine::AssetReference;
using engine::AsyncOperationHandle;
using engine::AsyncOperationStatus;
using engine::GameObject;

LevelCollectionSO::Statics& LevelCollectionSO::GetStatics() {
    return engine::ResettableState<Statics>();
}

int32_t LevelCollectionSO::TOTAL_NITRO_LEVEL() {
    return GetStatics().TOTAL_NITRO_LEVEL;
}

void LevelCollectionSO::SetTOTAL_NITRO_LEVEL(int32_t value) {
    GetStatics().TOTAL_NITRO_LEVEL = value;
}

bool LevelCollectionSO::OverrideDisable1v1Mode() {
    return GetStatics().OverrideDisable1v1Mode;
}

void LevelCollectionSO::SetOverrideDisable1v1Mode(bool value) {
    GetStatics().OverrideDisable1v1Mode = value;
}

void LevelCollectionSO::OnObjectEnabled() {
    ResidentDataAsset::OnObjectEnabled();
    // Two nitro maps make one level, matching the index in GetChallengeLevel; an odd last map is
    // not counted, so 7 maps give 3 levels.
    SetTOTAL_NITRO_LEVEL(static_cast<int32_t>(nitroChallengeMap.size() / 2));
    SetOverrideDisable1v1Mode(platform::PlayerPrefs::GetInt(kDisable1v1Key) == 1);
    m_IsCustomLevelEnable = platform::PlayerPrefs::GetInt(kCustomLevelKey) == 1;
    // Inserted before subscribing, with the flag already set, so a later update with the same
    // setting does not insert the maps twice.
    if (m_IsCustomLevelEnable) AddCustomLevel();
    if (GameRemoteDataSO* remote = m_GameRemoteData.Get())
        remote->OnRemoteConfigUpdate().Add(this, &LevelCollectionSO::OnRemoteConfigUpdate);
}

void LevelCollectionSO::OnDisable() {
    if (GameRemoteDataSO* remote = m_GameRemoteData.Get())
        remote->OnRemoteConfigUpdate().Remove(this, &LevelCollectionSO::OnRemoteConfigUpdate);
}

void LevelCollectionSO::OnRemoteConfigUpdate() {
    const bool enable = platform::PlayerPrefs::GetInt(kCustomLevelKey) == 1;
    // Acts only on a change, since adding again would duplicate the custom maps in the list.
    if (enable == m_IsCustomLevelEnable) return;
    if (enable) {
        AddCustomLevel();
    } else {
        RemoveCustomLevel();
    }
    m_IsCustomLevelEnable = enable;
}

void LevelCollectionSO::AddCustomLevel() {
    for (const RemoteLevel& remote : remoteMaps) {
        // Clamped to the list's current size, so a too large index appends and a negative one goes
        // first. Each index counts the maps inserted before it: X at 1 and Y at 2 turn A, B, C
        // into A, X, Y, B, C.
        const auto place = static_cast<size_t>(
            std::clamp<int32_t>(remote.indexInsert, 0, static_cast<int32_t>(mapReference.size())));
        mapReference.insert(mapReference.begin() + static_cast<std::ptrdiff_t>(place), remote.map);
    }
}

void LevelCollectionSO::RemoveCustomLevel() {
    // Matched by reference text rather than by index, because each insertion shifts the positions
    // of those around it.
    std::erase_if(mapReference, [this](const AssetReference& entry) {
        return std::any_of(remoteMaps.begin(), remoteMaps.end(), [&entry](const RemoteLevel& remote) {
            return remote.map.ToString() == entry.ToString();
        });
    });
}

std::optional<AssetReference> LevelCollectionSO::Wrapped(const std::vector<AssetReference>& list,
                                                         int32_t index, std::string_view listName) {
    // Also guards the remainder below against a division by zero.
    if (list.empty()) {
        engine::Debug::LogError(fmt::format("The level collection has no {} map.", listName));
        return std::nullopt;
    }
    const auto count = static_cast<int32_t>(list.size());
    // The remainder of a negative number is negative in C++, so the count is added and the
    // remainder taken again. With 5 maps, index 7 gives 2 and index -1 gives 4.
    return list[static_cast<size_t>((index % count + count) % count)];
}

std::optional<AssetReference> LevelCollectionSO::GetLevelReference(int32_t level, int32_t knockOutLevel,
                                                                   bool& is1vs1) const {
    // Set on each path, so the caller's old value never survives. It can be true with no result,
    // when the knock-out list is empty.
    is1vs1 = false;
    // With 1v1 off no level is a knock-out, so nothing is subtracted and level 8 takes index 7.
    if (OverrideDisable1v1Mode()) return Wrapped(mapReference, level - 1, "normal");
    if (level >= kFirstKnockOutLevel && (level - kFirstKnockOutLevel) % kKnockOutEvery == 0) {
        is1vs1 = true;
        return Wrapped(knockOutMap, knockOutLevel, "knock-out");
    }
    // Levels count from 1. Subtracting the knock-out count keeps normal maps in sequence across a
    // knock-out: if level 7 was the first one, level 6 took index 5 and level 8 with a count of 1
    // takes index 6.
    return Wrapped(mapReference, level - knockOutLevel - 1, "normal");
}

AsyncOperationHandle<GameObject*> LevelCollectionSO::PreloadLevel(int32_t level, int32_t knockOutLevel) {
    const std::optional<AssetReference> reference =
        GetLevelReference(level, knockOutLevel, isPreload1vs1Mode);
    if (!reference) return {};
    // Set before the load starts, so that a completion arriving at once can clear it for good.
    m_IsPreload = true;
    // Remembered so that HandOutLevel can tell whether the instance is still the wanted map.
    m_PreloadReference = *reference;
    auto load = reference->InstantiateAsync();
    load.Completed(
        [self = engine::Ref<LevelCollectionSO>(this)](const AsyncOperationHandle<GameObject*>& done) {
            if (LevelCollectionSO* collection = self.Get()) collection->OnPreloadDone(done);
        });
    return load;
}

void LevelCollectionSO::OnPreloadDone(const AsyncOperationHandle<GameObject*>& done) {
    // A failed preload ends too, so that the first request makes the level itself.
    if (done.Status() == AsyncOperationStatus::Succeeded) preloadLevelObject = done.Result();
    // Cleared after the instance is stored, because a waiting IEWaitPreload takes this as its
    // signal to hand out the level.
    m_IsPreload = false;
}

void LevelCollectionSO::GetLevel(int32_t level, int32_t knockOutLevel, engine::Camera* camera,
                                 LevelCallback callback, engine::Component* runner) {
    // Waiting needs a component to run the coroutine; without one the level is made at once,
    // beside the running preload.
    if (m_IsPreload && runner) {
        runner->StartCoroutine(IEWaitPreload(level, knockOutLevel, camera, std::move(callback)));
        return;
    }
    HandOutLevel(level, knockOutLevel, camera, std::move(callback));
}

engine::Routine LevelCollectionSO::IEWaitPreload(int32_t level, int32_t knockOutLevel, engine::Camera* camera,
                                                 LevelCallback callback) {
    const engine::Ref<LevelCollectionSO> self(this);
    const engine::Ref<engine::Camera> watched(camera);  // the camera may go while the preload runs
    while (self && self->m_IsPreload) co_await engine::NextFrame();
    // If the collection is gone, the callback is not called. A vanished camera is passed on as
    // null.
    if (self) self->HandOutLevel(level, knockOutLevel, watched.Get(), std::move(callback));
}

void LevelCollectionSO::HandOutLevel(int32_t level, int32_t knockOutLevel, engine::Camera* camera,
                                     LevelCallback callback) {
    bool is1vs1 = false;
    const std::optional<AssetReference> reference = GetLevelReference(level, knockOutLevel, is1vs1);
    if (GameObject* preloaded = preloadLevelObject.Get()) {
        // Cleared before the callback runs, so a request made from inside it cannot receive the
        // same instance again.
        preloadLevelObject = {};
        // Compares maps, not level numbers, so a different level that wraps to the same map can
        // still use the preload.
        if (reference && *reference == m_PreloadReference) {
            if (callback) callback(InitializedRoadMap(preloaded, camera), isPreload1vs1Mode);
            return;
        }
        // The level changed since the preload: that instance is not the one asked for.
        if (!AssetReference::ReleaseInstance(preloaded)) engine::Object::Destroy(preloaded);
    }
    if (!reference) {
        if (callback) callback(nullptr, false);
        return;
    }
    Instantiate(*reference, camera, [callback = std::move(callback), is1vs1](ILevelRoadMap* roadMap) {
        // The 1v1 flag is reported only together with a road map, so a failed load reads as null
        // and false.
        if (callback) callback(roadMap, roadMap && is1vs1);
    });
}

void LevelCollectionSO::GetChallengeLevel(int32_t level, int32_t index, engine::Camera* camera,
                                          ChallengeCallback callback) {
    // Level and index count from 0: level 2 with index 1 is entry 5. Unlike the other lists this
    // one does not wrap, and an entry outside it is an error.
    const int32_t entry = index + level * 2;
    if (entry < 0 || entry >= static_cast<int32_t>(nitroChallengeMap.size())) {
        engine::Debug::LogError(fmt::format("The level collection has no nitro map {}.", entry));
        if (callback) callback(nullptr);
        return;
    }
    Instantiate(nitroChallengeMap[static_cast<size_t>(entry)], camera, std::move(callback));
}

void LevelCollectionSO::GetStreetRacingLevel(int32_t level, engine::Camera* camera, StreetCallback callback) {
    const std::optional<AssetReference> reference = Wrapped(streetRacingMap, level, "street");
    if (!reference) {
        if (callback) callback(nullptr, 0);
        return;
    }
    const auto count = static_cast<int32_t>(streetRacingMap.size());
    // Repeats the wrapping of Wrapped, so the reported index is that of the chosen map: with 4
    // maps, level 9 gives 1. The list is known not to be empty here.
    const int32_t mapIndex = (level % count + count) % count;
    Instantiate(*reference, camera, [callback = std::move(callback), mapIndex](ILevelRoadMap* roadMap) {
        // Index 0 is also a valid map, so the caller must test the road map to recognise a
        // failure.
        if (callback) callback(roadMap, roadMap ? mapIndex : 0);
    });
}

void LevelCollectionSO::Instantiate(const AssetReference& reference, engine::Camera* camera,
                                    std::function<void(ILevelRoadMap*)> done) {
    // The camera is held by a weak reference, as it may be destroyed before the load completes.
    reference.InstantiateAsync().Completed(
        [camera = engine::Ref<engine::Camera>(camera),
         done = std::move(done)](const AsyncOperationHandle<GameObject*>& made) {
            GameObject* level = made.Status() == AsyncOperationStatus::Succeeded ? made.Result() : nullptr;
            if (done) done(level ? InitializedRoadMap(level, camera.Get()) : nullptr);
        });
}

ILevelRoadMap* LevelCollectionSO::InitializedRoadMap(GameObject* level, engine::Camera* camera) {
    ILevelRoadMap* roadMap = level->GetComponent<ILevelRoadMap>();
    // Returns what the initialisation answers, not the component found, so a null can come from
    // either step.
    return roadMap ? roadMap->Initialization(camera) : nullptr;
}

}  // namespace state
