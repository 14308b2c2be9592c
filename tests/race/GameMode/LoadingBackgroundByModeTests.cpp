/*
 * Checks which picture and logo state a loading background shows as the game mode changes.
 * Pictures for NitroBoost and StreetRacing are loaded by key and arrive some frames later, while
 * Normal uses the default sprite. The choice is made when the object is switched on, so tests hide
 * it, change the mode and show it again. A finished load is kept for later showings, and a failed
 * one is released.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Addressables.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "race/GameMode/LoadingBackgroundByMode.h"
#include "race/support/ModeRig.h"
#include "support/EngineFixture.h"

using namespace engine;
using race::GamePlayMode;

namespace {

// A loading background showing the default picture, with keyed pictures for the two other modes.
class LoadingBackgroundByModeTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        for (const char* key : {"BackgroundNitro", "BackgroundStreet"})
            Addressables::Catalog().AddDataAsset(key,
                                                 [] { return std::make_unique<Sprite>(Rect(0, 0, 64, 64)); });
        registry = MakeRegistry();
        defaultSprite = AssetDatabase::Create<Sprite>("BackgroundDefault");
        // The references are filled in before EndBuild, so the component is fully wired when the
        // build closes.
        Engine::BeginBuild();
        root = GameObject::Create("Background");
        root->AddComponent<RectTransform>();
        image = root->AddComponent<Image>();
        image->SetSprite(defaultSprite);
        logo = GameObject::Create("Logo", root->transform());
        // Hidden at first, so a visible logo proves that the component switched it on.
        logo->SetActive(false);
        background = root->AddComponent<race::LoadingBackgroundByMode>();
        background->_defaultBackground = defaultSprite;
        background->_logoText = logo;
        background->_backgroundNitro = AssetReference("BackgroundNitro");
        background->_backgroundStreetRacing = AssetReference("BackgroundStreet");
        Engine::EndBuild();
        Frames(2);
    }
    void TearDown() override {
        Addressables::Catalog().Clear();
        EngineFixture::TearDown();
    }

    // The loading screen shown again in a mode.
    void ShowIn(GamePlayMode mode) {
        root->SetActive(false);
        registry->ChangeToMode(mode);
        root->SetActive(true);
        // Gives a keyed picture the frames it needs to arrive.
        Frames(3);
    }
    Sprite* Loaded(const char* key) const { return AssetDatabase::Find<Sprite>(key); }

    race::GamePlayModeManagerSO* registry = nullptr;
    Sprite* defaultSprite = nullptr;
    GameObject* root = nullptr;
    GameObject* logo = nullptr;
    Image* image = nullptr;
    race::LoadingBackgroundByMode* background = nullptr;
};

TEST_F(LoadingBackgroundByModeTest, EachModeShowsItsPictureAndOnlyTheOthersShowTheLogo) {
    ShowIn(GamePlayMode::NitroBoost);
    // Without this assert a picture that never loaded could compare equal to an empty image on the
    // next line.
    ASSERT_NE(Loaded("BackgroundNitro"), nullptr);
    EXPECT_EQ(image->sprite(), Loaded("BackgroundNitro"));
    EXPECT_TRUE(logo->activeSelf());

    ShowIn(GamePlayMode::StreetRacing);
    EXPECT_EQ(image->sprite(), Loaded("BackgroundStreet"));

    ShowIn(GamePlayMode::Normal);
    EXPECT_EQ(image->sprite(), defaultSprite);
    EXPECT_FALSE(logo->activeSelf());
}

TEST_F(LoadingBackgroundByModeTest, APictureIsLoadedOncePerMode) {
    ScopedLogCapture log;
    ShowIn(GamePlayMode::NitroBoost);
    // The handle identifies the load. If it is unchanged after three more showings, the first load
    // was reused.
    const AsyncOperationHandleBase firstLoad = background->_backgroundNitro.OperationHandle();
    ShowIn(GamePlayMode::NitroBoost);
    ShowIn(GamePlayMode::Normal);
    ShowIn(GamePlayMode::NitroBoost);
    EXPECT_EQ(background->_backgroundNitro.OperationHandle(), firstLoad);
    EXPECT_EQ(image->sprite(), Loaded("BackgroundNitro"));
    // A refused second load could leave the handle as it was, so errors are counted as well.
    EXPECT_EQ(log->Count(LogType::Error), 0u);
}

TEST_F(LoadingBackgroundByModeTest, AFailedLoadKeepsThePictureAndIsReleased) {
    LoadSimulation failing;
    failing.failure = "missing picture";
    Addressables::Simulate("BackgroundStreet", failing);
    ShowIn(GamePlayMode::StreetRacing);
    EXPECT_EQ(image->sprite(), defaultSprite);
    EXPECT_FALSE(logo->activeSelf());
    // Releasing the handle leaves the reference free for another load later.
    EXPECT_FALSE(background->_backgroundStreetRacing.IsValid());
}

TEST_F(LoadingBackgroundByModeTest, APictureArrivingAfterTheModeChangedBackIsNotShown) {
    // No frame passes before ShowIn changes the mode back, so the NitroBoost load is still pending
    // when Normal becomes current. It can then finish within ShowIn's three frames, and its result
    // must be dropped.
    registry->ChangeToMode(GamePlayMode::NitroBoost);
    root->SetActive(false);
    root->SetActive(true);
    ShowIn(GamePlayMode::Normal);
    EXPECT_EQ(image->sprite(), defaultSprite);
    EXPECT_FALSE(logo->activeSelf());
}

}  // namespace
