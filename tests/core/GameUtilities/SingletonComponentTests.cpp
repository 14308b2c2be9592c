/*
 * Covers two kinds of long-lived object: a component with a single instance that is created on
 * first use and kept across scene loads, and a data asset that refuses to be unloaded.
 */
#include "core/GameUtilities/ResidentDataAsset.h"
#include "core/GameUtilities/SingletonComponent.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/SceneManager.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace core_test {
// Passing its own type to the base gives this class an instance separate from other singletons.
class AudioDirector : public core::SingletonComponent<AudioDirector> {};
}  // namespace core_test

using core_test::AudioDirector;

TEST_F(EngineFixture, SingletonCreatesOneNamedInstanceAndLaterOnesRemoveThemselves) {
    AudioDirector* first = AudioDirector::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "AudioDirector");
    EXPECT_EQ(first->gameObject()->scene().name(), "DontDestroyOnLoad");
    EXPECT_TRUE(AudioDirector::IsInstanceExisting());
    // The scene tries to add a second instance. Additive loading leaves the present scenes in
    // place.
    SceneManager::RegisterScene("Menu", [](Scene) { GameObject::Create("dup")->AddComponent<AudioDirector>(); });
    SceneManager::LoadScene("Menu", LoadSceneMode::Additive);
    // Lets the load and the removal of the duplicate finish before the checks.
    Frame();
    EXPECT_EQ(GameObject::Find("dup"), nullptr);
    EXPECT_EQ(AudioDirector::Instance(), first);
    EXPECT_TRUE(AudioDirector::IsInstanceExisting());
    Object::Destroy(first->gameObject());
    Frame();
    // Once the holder is destroyed, the singleton must report that it has no instance. Asking
    // through IsInstanceExisting doesn't create a new one.
    EXPECT_FALSE(AudioDirector::IsInstanceExisting());
}

TEST_F(EngineFixture, ResidentAssetsNeverUnload) {
    auto* asset = AssetDatabase::Create<core::ResidentDataAsset>("PlayerData");
    asset->SetNeverUnload(false);
    // Turns the flag back on after it was cleared by hand, so Unload refuses.
    asset->OnEnable();
    EXPECT_FALSE(AssetDatabase::Unload(asset));
}
