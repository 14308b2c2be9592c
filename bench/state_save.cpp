// Writing and reading back a whole player save: it runs on the main thread and blocks a frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/TextFile.h"
#include "engine/log/Debug.h"
#include "platform/json/JsonRecord.h"
#include "platform/prefs/PlayerPrefs.h"
#include "state/DataSystem/PersistentDataUtilities.h"
#include "state/PlayerData/PlayerData.h"

namespace {

// A full save as a long-playing player has it.
state::PlayerData FullSave() {
    const auto text = engine::ReadTextFile(RACER_SOURCE_DIR "/tests/data/state/player_save.json");
    return *platform::JsonRecords::Read<state::PlayerData>(text.value_or("{}")).value;
}

void BM_WritePlayerSaveText(benchmark::State& state) {
    engine::Debug::SetConsoleEnabled(false);
    const state::PlayerData save = FullSave();
    for (auto _ : state) benchmark::DoNotOptimize(platform::JsonRecords::Write(save));
}
BENCHMARK(BM_WritePlayerSaveText);

void BM_ParsePlayerSaveText(benchmark::State& state) {
    engine::Debug::SetConsoleEnabled(false);
    const std::string text = platform::JsonRecords::Write(FullSave());
    for (auto _ : state) benchmark::DoNotOptimize(platform::JsonRecords::Read<state::PlayerData>(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParsePlayerSaveText);

// Write, store and flush through the in-memory preferences, then load it back: the store's own cost
// without the disk.
void BM_SaveAndLoadThroughTheStore(benchmark::State& state) {
    engine::Debug::SetConsoleEnabled(false);
    engine::Engine::Reset(std::make_unique<engine::ManualClock>());
    platform::PlayerPrefs::ResetForTests();
    const state::PlayerData save = FullSave();
    for (auto _ : state) {
        state::PersistentDataUtilities::Save(save, state::FileSystemMode::NORMAL, "player_data");
        benchmark::DoNotOptimize(
            state::PersistentDataUtilities::Load<state::PlayerData>(state::FileSystemMode::NORMAL, "player_data"));
    }
}
BENCHMARK(BM_SaveAndLoadThroughTheStore);

}  // namespace

BENCHMARK_MAIN();
