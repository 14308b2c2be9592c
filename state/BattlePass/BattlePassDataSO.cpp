/*
 * Keeps the season's progress in step with the pass table. The table comes from ReadFile, while
 * progress lives in the game-play record that Season looks up anew on each call, so a pointer from
 * it should not be kept across ResetBattlePass. UpdateContentBar is more than a getter: it spends
 * experience on levels before it describes the bar.
 */
#include "state/BattlePass/BattlePassDataSO.h"

#include <fmt/format.h>

#include "core/GameUtilities/Clock.h"
#include "core/GameUtilities/DateTimeUtilities.h"
#include "engine/core/TextFile.h"
#include "engine/log/Debug.h"
#include "platform/DataFolders.h"
#include "state/GamePlay/GamePlayDataSO.h"

namespace state {

BattlePassData* BattlePassDataSO::Season() const {
    if (!m_GamePlayData || !m_GamePlayData->Data()) return nullptr;
    return m_GamePlayData->Data()->BattlePassData().get();
}

BattlePassDataSO::ContentBar BattlePassDataSO::UpdateContentBar() {
    BattlePassData* season = Season();
    Scripts::Data::ItemBattlePass* progress = season ? season->batlePass.get() : nullptr;
    // With no season or no progress record the bar reads as full, the same answer as at the last
    // level.
    if (!progress) return {"Max", 1.0f};
    // One call can pass several levels. With needs of 100 and 150, level 0 and 120 experience
    // become level 1 and 20, and the bar reads "20/150". A level outside the table, negative
    // included, ends the loop before it is used as an index.
    while (progress->level_batlepass >= 0 && progress->level_batlepass < GetTotalLevel()) {
        const int32_t need = battlePassItems[static_cast<size_t>(progress->level_batlepass)].exp;
        if (progress->exp_batlepass < need) {
            return {fmt::format("{}/{}", progress->exp_batlepass, need),
                    need > 0 ? static_cast<float>(progress->exp_batlepass) / static_cast<float>(need) : 0.0f};
        }
        // The need was read before this call because raising the level moves the index to the next
        // row. Passing false reports an earned level, not a skipped one.
        progress->LevelUpBattlePass(false);
        progress->exp_batlepass -= need;
    }
    return {"Max", 1.0f};
}

int64_t BattlePassDataSO::NextSeasonEnd() {
    // Date() drops the time of day before the days are added: from 10 March 15:00 the end is 9
    // April 00:00, so a season runs a little short of 30 full days unless it starts at midnight.
    return core::DateTimeUtilities::ToLong(core::Clock::UtcNow().Date().AddDays(kSeasonDays));
}

void BattlePassDataSO::ResetBattlePass() {
    if (!m_GamePlayData || !m_GamePlayData->Data()) return;
    auto season = std::make_shared<BattlePassData>();
    season->batlePass = std::make_shared<Scripts::Data::ItemBattlePass>();
    // The claim lists get one entry per table row, so the table has to be loaded before a reset.
    season->batlePass->unlock_itemvip.emplace(battlePassItems.size(), false);
    season->batlePass->unlock_itemfree.emplace(battlePassItems.size(), false);
    season->timeEndBattlePass = NextSeasonEnd();
    m_GamePlayData->Data()->SetBattlePassData(std::move(season));
}

bool BattlePassDataSO::IsClaimCarD3() const { return Season() && Season()->isClaimCarD3; }
bool BattlePassDataSO::IsClaimCarD7() const { return Season() && Season()->isClaimCarD7; }
bool BattlePassDataSO::IsClaimWheel1() const { return Season() && Season()->isClaimWheel1; }
bool BattlePassDataSO::IsClaimColor2() const { return Season() && Season()->isClaimColor2; }
bool BattlePassDataSO::IsClaimColor4() const { return Season() && Season()->isClaimColor4; }
bool BattlePassDataSO::IsClaimColor6() const { return Season() && Season()->isClaimColor6; }

bool BattlePassDataSO::ReadFile(const std::filesystem::path& file) {
    const std::optional<std::string> text = engine::ReadTextFile(file);
    if (!text) {
        engine::Debug::LogError(fmt::format("Battle pass: cannot read {}", file.string()));
        return false;
    }
    const platform::JsonParseResult parsed = platform::JsonText::Parse(*text);
    // Parse errors and list errors share this string, and an empty one means success.
    std::string error = parsed.error;
    std::vector<BattlePassItem> items;
    if (parsed.ok()) {
        const platform::Json* list = platform::JsonText::Member(*parsed.value, "battlePassItems");
        if (!list) {
            error = "no \"battlePassItems\" list";
        } else if (!platform::JsonConverter<decltype(items)>::ReadJson(*list, items, error)) {
            error = "\"battlePassItems\": " + error;
        }
    }
    if (!error.empty()) {
        engine::Debug::LogError(fmt::format("Battle pass: {} is unreadable: {}", file.string(), error));
        return false;
    }
    // Rows are read into a local list and moved in only here, so a failure halfway through leaves
    // the old table whole.
    battlePassItems = std::move(items);
    return true;
}

std::filesystem::path BattlePassDataSO::DefaultFile() {
    return platform::DataFolders::ContentPath() / "state" / "battle_pass.json";
}

}  // namespace state
