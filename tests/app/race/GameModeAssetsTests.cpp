/*
 * Checks the assets behind the game modes: the registry with its music cues, the loading
 * backgrounds, the fallback when a mode has no logic, and the pause overlay. Templates are
 * registered first and then loaded through the asynchronous catalogue, so the tests run a few
 * frames before they read a result. Registry and channels are shared objects, found again by name
 * or by registering once more.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/race/GameModeAssets.h"
#include "app/race/StreetLogicTemplate.h"
#include "app/race/PauseCanvasTemplate.h"
#include "core/AudioSystem/AudioCueEventChannelSO.h"
#include "core/AudioSystem/AudioCueSingleSO.h"
#include "core/EventChannels/Channels.h"
#include "engine/assets/Addressables.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Sprite.h"
#include "race/GameMode/BackgroundMusicControl.h"
#include "race/GameMode/GamePlayModeManagerSO.h"
#include "race/Logic/Normal/NormalGamePlayLogic.h"
#include "race/Pause/PauseCanvasController.h"
#include "support/EngineFixture.h"

using namespace engine;
using race::GamePlayMode;

namespace {

// Each test registers what it needs, so the fixture only has to empty the catalogue afterwards;
// otherwise a replaced template, such as the street one without a logic, would reach the next
// test.
class GameModeAssetsTest : public EngineFixture {
protected:
    void TearDown() override {
        Addressables::Catalog().Clear();
        EngineFixture::TearDown();
    }
};

TEST_F(GameModeAssetsTest, TheRegistryHoldsTheThreeModesWithNormalTheDefaultAndAMusicCueEach) {
    race::GamePlayModeManagerSO& registry = app::GameModeAssets::Register();
    ASSERT_EQ(registry.inGameMode.size(), 3u);
    // The order is part of the check, because defaultIndex 0 has to point at Normal.
    const GamePlayMode modes[] = {GamePlayMode::Normal, GamePlayMode::NitroBoost, GamePlayMode::StreetRacing};
    for (size_t i = 0; i < 3; ++i) {
        const race::GamePlayLogicData& entry = registry.inGameMode[i];
        EXPECT_EQ(entry.mode, modes[i]);
        EXPECT_EQ(entry.isDefault, i == 0);
        // The cast gives null for any other kind of cue, so it is asserted before the cue is read.
        auto* cue = dynamic_cast<core::AudioCueSingleSO*>(entry.backgroundMusic.m_AudioCue);
        ASSERT_NE(cue, nullptr) << i;
        EXPECT_TRUE(cue->looping);
        ASSERT_NE(cue->m_AudioClip, nullptr);
        EXPECT_GT(cue->m_AudioClip->length(), 1.0f);
        EXPECT_EQ(entry.backgroundMusic.m_AudioCueEventChannel->name(), app::GameModeAssets::kMusicChannel);
    }
    EXPECT_EQ(registry.defaultIndex, 0);
    // Registering again must hand back the same registry, not a second one, or the music control
    // checked next could follow a different object from the rest of the game.
    EXPECT_EQ(&app::GameModeAssets::Register(), &registry);
    EXPECT_EQ(AssetDatabase::Find<race::BackgroundMusicControl>(app::GameModeAssets::kMusicControl)->gameMode,
              &registry);
}

TEST_F(GameModeAssetsTest, TheOtherModesBackgroundsLoadBySpriteKey) {
    app::GameModeAssets::Register();
    for (const char* key : {"LoadingBackground_NitroBoost", "LoadingBackground_StreetRacing"}) {
        // The load finishes over later frames, so the result is read only after some have run.
        auto load = Addressables::LoadAssetAsync<Sprite>(key);
        Frames(3);
        ASSERT_NE(load.Result(), nullptr) << key;
        EXPECT_FALSE(load.Result()->textureName().empty());
    }
}

TEST_F(GameModeAssetsTest, AModeWithoutALogicFallsBackToTheLevelRaceLogic) {
    race::GamePlayModeManagerSO& registry = app::GameModeAssets::Register();
    // The street template made into one without a logic.
    Addressables::Catalog().AddTemplate(app::StreetLogicTemplate::kKey,
                                        engine::Prefab{"NoLogic", [](GameObject&) {}});
    // Capturing starts before the mode change, so the message about the failed load cannot be
    // missed.
    ScopedLogCapture log;
    registry.ChangeToMode(GamePlayMode::StreetRacing);
    // Counts the callbacks, because the caller must get one answer even though the street logic
    // fails before the normal one is supplied. The lambda writes to these locals, so the frames
    // have to run before the test returns.
    int answers = 0;
    race::BaseGamePlayLogic* answered = nullptr;
    registry.LoadLogic([&](race::BaseGamePlayLogic* logic, bool) {
        answered = logic;
        ++answers;
    });
    Frames(6);
    EXPECT_EQ(answers, 1);
    EXPECT_NE(dynamic_cast<race::NormalGamePlayLogic*>(answered), nullptr);
    EXPECT_TRUE(log->ContainsText("Could not load the StreetRacing logic"));
    // The registry itself goes back to the default mode, so the mode and the logic in use still
    // agree.
    EXPECT_TRUE(registry.IsDefaultMode());
}

TEST_F(GameModeAssetsTest, ThePauseOverlayStartsHiddenAndLetsTouchesThrough) {
    app::PauseCanvasTemplate::Register();
    auto made = Addressables::InstantiateAsync(app::PauseCanvasTemplate::kKey);
    Frames(3);
    GameObject* overlay = made.Result();
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->activeSelf());
    auto* group = overlay->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(group->blocksRaycasts());

    // The controller is set up before the event is raised and while the overlay is still inactive,
    // so it has to hear the channel while hidden. A time scale of 0.5 then activates the overlay
    // at half opacity.
    overlay->GetComponent<race::PauseCanvasController>()->Initialization();
    AssetDatabase::Find<core::FloatEventChannelSO>(app::PauseCanvasTemplate::kTimeScaleChannel)
        ->RaiseEvent(0.5f);
    EXPECT_TRUE(overlay->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
}

}  // namespace
