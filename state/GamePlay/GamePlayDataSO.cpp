#include "state/GamePlay/GamePlayDataSO.h"

#include <optional>
#include <string>

#include "core/GameUtilities/Clock.h"
#include "core/GameUtilities/DateTimeUtilities.h"
#include "dashboard/Builder/Dashboard.h"
#include "dashboard/Elements/Dashboard_Button.h"
#include "dashboard/Elements/Dashboard_Input.h"
#include "flow/Seams/MainMenuUIUpdateHook.h"
#include "platform/text/NumberParse.h"
#include "services/KestrunTracking/USER.h"
#include "state/BattlePass/BattlePassDataSO.h"
#include "state/Economic/EconomicDataSO.h"
#include "state/Seams/GamePlayManagerHook.h"
#include "state/Seams/GamePlayViewHook.h"
#include "state/Seams/LevelDifficultyHook.h"
#include "state/Seams/MainMenuManagerHook.h"
#include "state/Seams/RaceActorsHook.h"
#include "state/VehicleDatabase/VehicleBodyDatabase.h"
#include "state/VehicleDatabase/VehicleColorDatabase.h"
#include "state/VehicleDatabase/VehicleLedDatabase.h"
#include "state/VehicleDatabase/VehicleWheelDatabase.h"

namespace state {
namespace {

// A whole number of at least `minimum`, else none.
std::optional<int32_t> ParseAtLeast(std::string_view text, int32_t minimum) {
    const std::optional<int32_t> number = platform::NumberParse::Int32(text);
    if (!number || *number < minimum) return std::nullopt;
    return number;
}

template <class T>
void AddEntry(const char* id, const char* group, engine::KeyCode groupKey, engine::KeyCode key,
              std::function<void(T&)> setUp) {
    auto content = dashboard::Dashboard::Element<T>();
    if (!content) return;
    content->SetID(id).SetGroup(group).SetGroupKeyCode(groupKey).BuildAction(
        [key, setUp = std::move(setUp)](T* element) {
            if (!element) return;
            if (key != engine::KeyCode::None) element->SetKeyCode(key);
            setUp(*element);
        });
    content->Register();
}

void AddInput(const char* id, engine::KeyCode key, std::function<void(std::string_view)> action) {
    AddEntry<dashboard::Dashboard_Input>(id, dashboard::DevDashboardView::kDefaultGroup, engine::KeyCode::None, key,
                                         [action = std::move(action)](dashboard::Dashboard_Input& input) {
                                             input.SetAction([action](const std::string& text) { action(text); });
                                         });
}

void AddButton(const char* id, const char* group, engine::KeyCode groupKey, engine::KeyCode key,
               std::function<void()> action) {
    AddEntry<dashboard::Dashboard_Button>(id, group, groupKey, key,
                                          [action = std::move(action)](dashboard::Dashboard_Button& button) {
                                              button.SetAction(action);
                                          });
}

}  // namespace

void GamePlayDataSO::Initialization(engine::Object* parent) {
    PlayerData* record = BindableRecord(parent);
    if (!record) return;
    data = record->GamePlayData();
    if (!data) {
        data = std::make_shared<GamePlayData>();
        record->SetGamePlayData(data);
    }
    data->onLevelChange = [self = engine::Ref<GamePlayDataSO>(this)] {
        if (GamePlayDataSO* asset = self.Get()) asset->OnLevelChange();
    };
    VerifyBattlePassData();
    if (!data->VehicleArchivedData()) data->SetVehicleArchivedData(std::make_shared<VehicleArchivedData>());
    data->VehicleArchivedData()->VerifyData(m_EconomicData, _playerVehicle);
    if (!data->BoostNitroGamePlayData()) data->SetBoostNitroGamePlayData(std::make_shared<BoostNitroGamePlayData>());
    IsInitialized = true;
    DevFunc_Build_DataAsset();
}

void GamePlayDataSO::VerifyBattlePassData() {
    if (!data->BattlePassData()) data->SetBattlePassData(std::make_shared<BattlePassData>());
    BattlePassData& season = *data->BattlePassData();
    if (!season.batlePass) season.batlePass = std::make_shared<Scripts::Data::ItemBattlePass>();
    Scripts::Data::ItemBattlePass& progress = *season.batlePass;
    if (!progress.unlock_itemvip) progress.unlock_itemvip.emplace();
    if (!progress.unlock_itemfree) progress.unlock_itemfree.emplace();
    const size_t levels = m_BattlePassData ? static_cast<size_t>(m_BattlePassData->GetTotalLevel()) : 0;
    if (progress.unlock_itemvip->size() < levels) progress.unlock_itemvip->resize(levels, false);
    if (progress.unlock_itemfree->size() < levels) progress.unlock_itemfree->resize(levels, false);
    if (season.timeEndBattlePass != 0) {
        const engine::DateTime end = core::DateTimeUtilities::ToTimeOrMin(season.timeEndBattlePass);
        if ((end - core::Clock::UtcNow()).TotalSeconds() <= 0.0 && m_BattlePassData)
            m_BattlePassData->ResetBattlePass();
        return;
    }
    season.buy_battlepass = false;
    season.timeEndBattlePass = BattlePassDataSO::NextSeasonEnd();
}

int32_t GamePlayDataSO::GetCurrentVehicleAdsCount(std::string_view id) const {
    const VehicleArchivedData* archive = Vehicle();
    return archive ? archive->GetCurrentVehicleAdsCount(id) : 0;
}

bool GamePlayDataSO::UnlockVehicleByAds(std::string_view id, int32_t cost) {
    VehicleArchivedData* archive = Vehicle();
    return archive && archive->UnlockVehicleByAds(id, cost);
}

void GamePlayDataSO::OnLevelChange() {
    if (m_LevelChangeChannel) m_LevelChangeChannel->RaiseEvent(std::to_string(data->Level()));
    Kestrun::Tracking::USER::PUSH::_UNLOCK_LEVEL(data->Level());
}

void GamePlayDataSO::DevFunc_Build_DataAsset() {
    using engine::KeyCode;
    const engine::Ref<GamePlayDataSO> self(this);
    auto withSelf = [self](void (GamePlayDataSO::*entry)(std::string_view)) {
        return [self, entry](std::string_view text) {
            if (GamePlayDataSO* asset = self.Get()) (asset->*entry)(text);
        };
    };
    AddInput("SetLevel", KeyCode::Alpha1, withSelf(&GamePlayDataSO::DevSetLevel));
    AddInput("SetLevelNitro", KeyCode::None, withSelf(&GamePlayDataSO::DevSetLevelNitro));
    AddInput("SetIndexNitro", KeyCode::None, withSelf(&GamePlayDataSO::DevSetIndexNitro));
    AddButton("Unlock All Car", dashboard::DevDashboardView::kDefaultGroup, KeyCode::None, KeyCode::None, [self] {
        if (GamePlayDataSO* asset = self.Get()) asset->DevUnlockAllCar();
    });
    AddButton("win", "Game", KeyCode::F3, KeyCode::Alpha1, [] {
        if (IRaceActors* actors = RaceActorsHook::Get()) actors->RaceCompleteAll();
    });
    AddButton("Show/Hide UI", "Game", KeyCode::None, KeyCode::None, [] {
        if (IGamePlayView* hud = GamePlayViewHook::Get()) hud->ToggleAllUI();
    });
    AddButton("Show/Hide Nitro Shield", "Game", KeyCode::None, KeyCode::None, [] {
        if (IGamePlayView* hud = GamePlayViewHook::Get()) hud->ToggleNitroShieldUI();
    });
}

void GamePlayDataSO::DevSetLevel(std::string_view text) {
    const std::optional<int32_t> level = ParseAtLeast(text, 1);
    if (!level || !data) return;
    data->SetLevel(*level);
    if (ILevelDifficulty* difficulty = LevelDifficultyHook::Get()) difficulty->ResetNormalIndex();
    if (Travion::IMainMenuUIUpdate* menu = Travion::MainMenuUIUpdateHook::Get()) menu->ResetUpdate();
    if (IGamePlayManager* director = GamePlayManagerHook::Get()) director->ResetLevel();
    if (IMainMenuManager* home = MainMenuManagerHook::Get()) {
        home->OnReFocus();
        home->SetActiveView(true);
    }
}

void GamePlayDataSO::DevSetLevelNitro(std::string_view text) {
    const std::optional<int32_t> level = ParseAtLeast(text, 0);
    if (!level || !data || !data->BoostNitroGamePlayData()) return;
    BoostNitroGamePlayData& nitro = *data->BoostNitroGamePlayData();
    nitro.SetTimeUnlock(0);
    nitro.SetCurrentLevel(*level);
    nitro.SetDisplayLevel(*level);
}

void GamePlayDataSO::DevSetIndexNitro(std::string_view text) {
    const std::optional<int32_t> index = platform::NumberParse::Int32(text);
    if (!index || !data || !data->BoostNitroGamePlayData()) return;
    data->BoostNitroGamePlayData()->SetCurrentIndex(*index);
}

void GamePlayDataSO::DevUnlockAllCar() {
    VehicleArchivedData* archive = Vehicle();
    if (!archive || !m_EconomicData) return;
    if (m_EconomicData->bodyData)
        for (const VehicleBodyDataSO* body : m_EconomicData->bodyData->GetDataBase())
            if (body) archive->UnlockBody(body->id);
    if (m_EconomicData->wheelData)
        for (const VehicleWheelDataSO* wheel : m_EconomicData->wheelData->GetDataBase())
            if (wheel) archive->UnlockWheel(wheel->id);
    if (m_EconomicData->colorData)
        for (const VehicleColorDataSO* color : m_EconomicData->colorData->GetDataBase())
            if (color) archive->UnlockColorInAllCar(color->id);
    if (m_EconomicData->ledData)
        for (const VehicleLedDataSO* led : m_EconomicData->ledData->GetDataBase())
            if (led) archive->UnlockLed(led->id);
}

}  // namespace state
