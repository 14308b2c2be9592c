/*
 * Tests which assets Resources::UnloadUnusedAssets frees and when. The call only returns an
 * operation, and the freeing happens in a later frame, so each test checks the state both before
 * and after stepping frames. Assets are looked up by name, because a raw pointer neither holds an
 * asset nor shows that it is gone.
 */
#include <memory>
#include <string>

#include "engine/assets/Addressables.h"
#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

struct Settings : DataAsset {};

class UnloadUnusedAssetsTest : public EngineFixture {
protected:
    void TearDown() override {
        Addressables::Catalog().Clear();
        EngineFixture::TearDown();
    }
    static bool Loaded(const std::string& name) { return AssetDatabase::Find<DataAsset>(name) != nullptr; }
    template <class T, class... A>
    static T* Unloadable(const std::string& name, A&&... args) {
        T* asset = AssetDatabase::Create<T>(name, std::forward<A>(args)...);
        // Without this the asset would survive like Resident below, which keeps the default flag
        // and is expected to stay.
        asset->SetNeverUnload(false);
        return asset;
    }
};

TEST_F(UnloadUnusedAssetsTest, FreesAtTheNextFrameWhatNoHandleOrLoadHoldsAndWhatOnlyFreedAssetsHeld) {
    // Nothing but a raw pointer refers to the material, so it must not be used after the frame
    // that frees it.
    Material* material = Unloadable<Material>("Paint");
    material->SetMainTexture(Unloadable<Texture2D>("PaintTexture", 4, 4));
    const Ref<Texture2D> watched = Unloadable<Texture2D>("Watched", 4, 4);
    AssetDatabase::Create<Settings>("Resident");
    Addressables::Catalog().AddDataAsset("Keyed", [] {
        auto asset = std::make_unique<Settings>();
        asset->SetNeverUnload(false);
        return asset;
    });
    auto keyed = Addressables::LoadAssetAsync<Settings>("Keyed");
    for (int i = 0; i < 5 && !keyed.IsDone(); ++i) Frame();
    ASSERT_TRUE(Loaded("Keyed"));

    const std::shared_ptr<AsyncOperation> unload = Resources::UnloadUnusedAssets();
    EXPECT_FALSE(unload->isDone());
    EXPECT_TRUE(Loaded("Paint")) << "nothing goes before the next frame";
    Frame();
    EXPECT_TRUE(unload->isDone());
    EXPECT_FLOAT_EQ(unload->progress(), 1.0f);
    EXPECT_FALSE(Loaded("Paint"));
    EXPECT_FALSE(Loaded("PaintTexture")) << "held only by the freed material";
    EXPECT_TRUE(watched) << "a weak handle holds it";
    EXPECT_TRUE(Loaded("Resident"));
    EXPECT_TRUE(Loaded("Keyed")) << "its load holds it";
}

// Waits for the unload started when it starts, then notes the frame it went on in.
class UnloadWaiter : public Component {
public:
    void Start() override { StartCoroutine(IEWait()); }
    // A frame count is never negative, so -1 cannot be mistaken for a real frame.
    int64_t resumedAt = -1;  // frame the routine went on in; -1 while it waits

private:
    Routine IEWait() {
        co_await WaitForOperation(Resources::UnloadUnusedAssets());
        resumedAt = Time::frameCount();
    }
};

TEST_F(UnloadUnusedAssetsTest, ARoutineWaitingOnTheUnloadGoesOnOnceItIsDone) {
    Unloadable<Settings>("Scratch");
    auto* waiter = GameObject::Create("Waiter")->AddComponent<UnloadWaiter>();
    // This frame runs Start, which requests the unload, so Scratch is still loaded and the routine
    // still waits when it ends.
    Frame();
    EXPECT_EQ(waiter->resumedAt, -1) << "waits while the unload runs";
    EXPECT_TRUE(Loaded("Scratch"));
    Frames(2);
    EXPECT_FALSE(Loaded("Scratch"));
    EXPECT_GE(waiter->resumedAt, 0);
}

}  // namespace
