/*
 * Builds the key-collecting HUD part from its templates and drives it through its named event
 * channels. One channel flashes a key graphic at a position given in fractions of the HUD, and the
 * other opens a hint overlay that stops game time until it is tapped. The fixture registers the
 * templates first, then adds the part and hands it a player car that does not drive.
 */
#include <gtest/gtest.h>

#include "app/race/CollectKeyTemplates.h"
#include "core/EventChannels/Channels.h"
#include "engine/assets/Addressables.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "race/Key/UICollectKey.h"
#include "race/Key/UICollectKeySlowMotion.h"
#include "race/Player/PlayerCarController.h"
#include "support/EngineFixture.h"

namespace {

using app::CollectKeyTemplates;
using engine::GameObject;
using engine::Vector2;

// The key part on a 1080 × 1920 HUD, the overlay template registered, a player car of its own.
class CollectKeyTemplatesTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        CollectKeyTemplates::Register();
        engine::Addressables::InitializeAsync();
        auto* hud = GameObject::Create("HUD")->AddComponent<engine::RectTransform>();
        hud->SetSizeDelta({1080.0f, 1920.0f});
        part = CollectKeyTemplates::AddTo(*hud);
        GameObject* carObject = GameObject::Create("PlayerCar");
        // The object stays inactive while the controller is added and switched off, so the
        // controller is already disabled when the object becomes active.
        carObject->SetActive(false);
        car = carObject->AddComponent<race::PlayerCarController>();
        car->SetEnabled(false);
        carObject->SetActive(true);
        part->m_PlayerCar = car;
        Frame();
    }
    void TearDown() override {
        // The catalogue is shared between tests, so the templates registered here must not outlive
        // this one.
        engine::Addressables::Catalog().Clear();
        EngineFixture::TearDown();
    }
    template <class Channel>
    static Channel& Find(const char* name) {
        // The name must belong to a registered asset of this channel type, as the result is
        // dereferenced at once.
        return *engine::AssetDatabase::Find<Channel>(name);
    }

    race::UICollectKey* part = nullptr;
    race::PlayerCarController* car = nullptr;
};

TEST_F(CollectKeyTemplatesTest, TheKeyGraphicFlashesForASecondAboveTheKey) {
    Find<core::Vector3EventChannelSO>(CollectKeyTemplates::kCollectKeyChannel)
        .RaiseEvent({0.5f, 0.5f, 20.0f});
    const engine::RectTransform* graphic = part->m_GraphicRect.Get();
    // Half of 1080 is 540 and half of 1920 is 960; the graphic sits 150 above that point, at 1110.
    EXPECT_EQ(graphic->anchoredPosition(), (Vector2{540.0f, 1110.0f}));
    Frames(45);
    EXPECT_TRUE(graphic->gameObject()->activeSelf());
    Frames(10);
    EXPECT_FALSE(graphic->gameObject()->activeSelf());
}

TEST_F(CollectKeyTemplatesTest, TheHintOverlayWaitsForTheTapThenResumesAndGoes) {
    // Sets a known scale for the overlay to return to, since the time scale is global.
    engine::Time::SetTimeScale(1.0f);
    Find<core::Vector2EventChannelSO>(CollectKeyTemplates::kSlowMotionChannel).RaiseEvent({0.5f, 0.5f});
    Frame();
    // A Ref rather than a plain pointer, because it turns false once the overlay is destroyed,
    // which the last check relies on. The argument true also finds an inactive overlay.
    const engine::Ref<race::UICollectKeySlowMotion> overlay(
        part->gameObject()->GetComponentInChildren<race::UICollectKeySlowMotion>(true));
    ASSERT_TRUE(overlay);
    Frames(130);  // the circle's 0.4 s, then 2 s to the tap control
    ASSERT_TRUE(overlay->m_TapToContinue->activeSelf());
    EXPECT_TRUE(overlay->m_TutorialRect->gameObject()->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);

    // Raises the click directly, so no pointer input or hit test is involved.
    overlay->m_TapToContinue->GetComponent<engine::Button>()->onClick.Raise();
    Frames(20);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(overlay);
}

}  // namespace
