/*
 * Holds saving back until loading has completed and turns application events into hooks and saves.
 * Save requests, focus loss and quit all end in SaveGameData, which writes nothing until
 * SetLoadDataCompleted(true) has run. The live manager, the flags and the events share one static
 * block, so other code reaches them without holding the component, while the records come from the
 * manager's own scene references.
 */
#include "state/Manager/GameManager.h"

#include <algorithm>

#include "core/Extensions/ExtensionUtil.h"
#include "core/GameUtilities/Clock.h"
#include "core/GameUtilities/DateTimeUtilities.h"
#include "core/GameUtilities/MainThreadDispatcher.h"
#include "core/GameUtilities/SpeedUnitsUtility.h"
#include "core/NotificationSystem/DotNotificationManager.h"
#include "engine/core/ResettableState.h"
#include "engine/core/Time.h"
#include "services/KestrunTracking/USER.h"
#include "state/Economic/EconomicEventChannelSO.h"
#include "state/Feature/FeatureDataSO.h"
#include "state/GameInfo/GameInfoData.h"
#include "state/PlayerData/PlayerData.h"
#include "state/PlayerData/PlayerDataSO.h"
#include "state/RemoteConfig/GameRemoteDataSO.h"

namespace state {

GameManager::Statics& GameManager::GetStatics() {
    return engine::ResettableState<Statics>();
}

engine::Event<int32_t>& GameManager::ForceSaveGameData() {
    return GetStatics().ForceSaveGameData;
}

void GameManager::RegisterApplicationStop(Hook action) {
    GetStatics().onApplicationStop.Add(std::move(action));
}

void GameManager::UnregisterApplicationStop(const Hook& action) {
    GetStatics().onApplicationStop.Remove(action);
}

void GameManager::RegisterApplicationResume(Hook action) {
    GetStatics().onApplicationResume.Add(std::move(action));
}

void GameManager::UnregisterApplicationResume(const Hook& action) {
    GetStatics().onApplicationResume.Remove(action);
}

engine::Event<>& GameManager::onApplicationStop() {
    return GetStatics().onApplicationStop;
}

engine::Event<>& GameManager::onApplicationResume() {
    return GetStatics().onApplicationResume;
}

bool GameManager::LoadDataCompleted() {
    return GetStatics().m_LoadDataCompleted;
}

void GameManager::SetLoadDataCompleted(bool value) {
    if (value && instance())
        if (EconomicEventChannelSO* economy = instance()->economicEventChannel.Get())
            economy->Initialization();
    if (value && IsNewDay()) {
        // No null checks are needed here: IsNewDay returns true only after it has found the
        // manager, its player record and the game information.
        PlayerDataSO* player = instance()->playerData.Get();
        player->Data()->GameInfoData()->SetTimeNextDay(0);
    }
    // Raised last, so a save requested while the economy hub starts or the day is reset is still
    // refused.
    GetStatics().m_LoadDataCompleted = value;
}

bool GameManager::IsStartGame() {
    return GetStatics().IsStartGame;
}

void GameManager::SetIsStartGame(bool value) {
    GetStatics().IsStartGame = value;
}

GameManager* GameManager::instance() {
    return GetStatics().instance;
}

void GameManager::Awake() {
    GetStatics().instance = this;
}

void GameManager::Start() {
    core::SpeedUnitsUtility::SetUp();
}

void GameManager::OnEnable() {
    ForceSaveGameData().Add(this, &GameManager::SaveGameData);
}

void GameManager::OnDestroy() {
    Statics& statics = GetStatics();
    // This empties the lists for everyone, so hooks registered by other objects end with the
    // manager too.
    statics.ForceSaveGameData.Clear();
    statics.onApplicationStop.Clear();
    statics.onApplicationResume.Clear();
    // A newer manager may already have taken the slot in Awake, and its entry must stay.
    if (statics.instance == this) statics.instance = nullptr;
}

void GameManager::OnAppFocus(bool focus) {
    if (!instance()) return;
    if (focus) {
        // The resume hooks go through the main-thread dispatcher, whereas the stop hooks below run
        // directly, inside this call.
        core::MainThreadDispatcher::RunOnMainThread([] { onApplicationResume().Raise(); },
                                                    "ApplicationResume");
        return;
    }
    // The hooks run first so that whatever they change in the records is part of the save that
    // follows.
    onApplicationStop().Raise();
    SaveGameData(static_cast<int32_t>(SaveDataType::ALL));
}

void GameManager::OnAppQuit() {
    onApplicationStop().Raise();
    SaveGameData(static_cast<int32_t>(SaveDataType::ALL));
}

void GameManager::SaveGameData(int32_t saveType) {
    // Until loading completes the records may not hold the stored values yet, and saving them
    // could overwrite good data.
    if (!LoadDataCompleted()) return;
    // A type is named when its bit is set: 5 writes the player and feature records but not the
    // remote one, since 5 & 2 is 0.
    const auto has = [saveType](SaveDataType type) { return (saveType & static_cast<int32_t>(type)) != 0; };
    if (has(SaveDataType::PLAYER_DATA))
        if (PlayerDataSO* player = playerData.Get()) player->SaveData();
    if (has(SaveDataType::FEATURE))
        if (FeatureDataSO* feature = featureData.Get()) feature->SaveData();
    if (has(SaveDataType::REMOTE))
        if (GameRemoteDataSO* remote = gameRemote.Get()) remote->SaveData();
    // A partial save ends here. Play time, connection state and the notification dots go out with
    // a full save.
    if (saveType != static_cast<int32_t>(SaveDataType::ALL)) return;
    Kestrun::Tracking::USER::PUSH::_TIME_PLAY(engine::Time::realtimeSinceStartup());
    Kestrun::Tracking::USER::PUSH::_STATUS_INTERNET(core::ExtensionUtil::IsConnectInternet());
    core::DotNotificationManager::Save();
}

bool GameManager::IsNewDay() {
    GameManager* manager = instance();
    PlayerDataSO* player = manager ? manager->playerData.Get() : nullptr;
    GameInfoData* gameInfo = player && player->Data() ? player->Data()->GameInfoData().get() : nullptr;
    if (!gameInfo) return false;
    const engine::DateTime now = core::Clock::UtcNow();
    const int64_t stored = gameInfo->TimeDailyBonus();
    // A stored 0 means the time was never set and counts as due. A stored time equal to now is due
    // as well.
    if (stored != 0 && core::DateTimeUtilities::ToTimeOrMin(stored) > now) return false;
    const engine::DateTime tomorrow = now.AddHours(24);
    // Adding the 24 hours first lets the date carry over month and year ends. At 15:20:37 this
    // then takes off 15 hours, 20 minutes and 36 seconds, which leaves 00:00:01.
    const engine::DateTime next = tomorrow.AddHours(-tomorrow.Hour())
                                      .AddMinutes(-tomorrow.Minute())
                                      .AddSeconds(-std::max(tomorrow.Second() - 1, 0));
    // Storing the next time makes the reset happen once: another call on the same day finds it in
    // the future and returns false.
    gameInfo->SetTimeDailyBonus(core::DateTimeUtilities::ToLong(next));
    gameInfo->SetCountFreeCash(0);
    gameInfo->SetCountBonus(0);
    return true;
}

}  // namespace state
