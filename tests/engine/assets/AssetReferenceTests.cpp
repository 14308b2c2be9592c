/*
 * Tests that an AssetReference loads, instantiates and unloads by its key. The fixture fills the
 * Addressables catalog with one scene, one template and one data asset, and the tests reach each
 * of them through a reference. Operations finish over frames, so a test starts one, steps frames
 * until its handle is done, and then reads the result. Loaded assets and scenes stay held by the
 * reference until they are released or unloaded through it, while instances do not.
 */
#include "engine/assets/AssetReference.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Its own type lets the tests load through a typed handle.
struct Tuning : DataAsset {
    float grip = 1.0f;
};

class AssetReferenceTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The catalog entry below maps the key garage to this registered name, so both must agree
        // on the spelling Garage.
        SceneManager::RegisterScene("Garage", [](Scene) { GameObject::Create("Lift"); });
        Addressables::Catalog().AddScene("garage", "Garage");
        Addressables::Catalog().AddTemplate("cone", Prefab{"Cone", [](GameObject&) {}});
        Addressables::Catalog().AddDataAsset("tuning", [] {
            auto asset = std::make_unique<Tuning>();
            // The release test expects its Ref to turn empty, so the asset must be one that may be
            // unloaded.
            asset->SetNeverUnload(false);
            return asset;
        });
        // Runs after the catalog is filled, and the frame that follows lets the initialization
        // advance before a test body starts.
        Addressables::InitializeAsync();
        Frame();
    }
    void TearDown() override {
        Addressables::Catalog().Clear();
        EngineFixture::TearDown();
    }
    // Gives up quietly after 20 frames, so an operation that never ends fails the caller's next
    // check instead of hanging the run.
    static void FramesUntilDone(const AsyncOperationHandleBase& handle) {
        for (int i = 0; i < 20 && !handle.IsDone(); ++i) Frame();
    }
};

TEST(AssetReference, EqualsByKeyAndReadsAsItsKey) {
    EXPECT_EQ(AssetReference("track/harbour"), AssetReference("track/harbour"));
    EXPECT_FALSE(AssetReference("track/harbour") == AssetReference("track/dunes"));
    EXPECT_EQ(AssetReference("track/harbour").ToString(), "track/harbour");
    EXPECT_TRUE(AssetReference("a").RuntimeKeyIsValid());
    EXPECT_FALSE(AssetReference().RuntimeKeyIsValid());
}

TEST_F(AssetReferenceTest, ALoadIsHeldUntilReleasedAndASecondLoadAnswersTheHeldOne) {
    ScopedLogCapture log;
    AssetReference reference("tuning");
    auto load = reference.LoadAssetAsync<Tuning>();
    FramesUntilDone(load);
    ASSERT_NE(load.Result(), nullptr);
    EXPECT_TRUE(reference.IsValid());
    EXPECT_TRUE(reference.IsDone());

    auto again = reference.LoadAssetAsync<Tuning>();
    EXPECT_EQ(again, load);
    EXPECT_TRUE(log->ContainsText("already been loaded"));

    // A Ref turns empty once its target is destroyed, so it shows that the asset itself went and
    // not just the handle.
    Ref<DataAsset> asset = load.Result();
    reference.ReleaseAsset();
    EXPECT_FALSE(reference.IsValid());
    EXPECT_FALSE(load.IsValid());
    EXPECT_FALSE(asset);

    // A release with nothing held only warns, and the reference can still load again afterwards.
    reference.ReleaseAsset();
    EXPECT_TRUE(log->Contains(LogType::Warning, "Cannot release a null or unloaded asset."));
    auto reloaded = reference.LoadAssetAsync<Tuning>();
    FramesUntilDone(reloaded);
    EXPECT_NE(reloaded.Result(), nullptr);
}

TEST_F(AssetReferenceTest, InstancesBelongToTheCallerAndAreNotHeld) {
    GameObject* parent = GameObject::Create("Track");
    const AssetReference reference("cone");
    auto first = reference.InstantiateAsync(parent->transform());
    auto second = reference.InstantiateAsync();
    // Only the second handle is waited on; the assertion on cone checks that the earlier request
    // has finished too.
    FramesUntilDone(second);
    Ref<GameObject> cone = first.Result();
    ASSERT_TRUE(cone);
    EXPECT_EQ(cone->transform()->parent(), parent->transform());
    EXPECT_NE(second.Result(), cone.Get());
    EXPECT_FALSE(reference.IsValid());

    EXPECT_TRUE(AssetReference::ReleaseInstance(cone.Get()));
    Frame();
    EXPECT_FALSE(cone);
    EXPECT_TRUE(second.Result() != nullptr);
}

TEST_F(AssetReferenceTest, ASceneLoadedThroughTheReferenceUnloadsThroughIt) {
    AssetReference reference("garage");
    auto load = reference.LoadSceneAsync();
    FramesUntilDone(load);
    ASSERT_EQ(load.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_TRUE(load.Result().scene().IsValid());

    auto unload = reference.UnLoadScene();
    FramesUntilDone(unload);
    EXPECT_EQ(unload.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_FALSE(reference.IsValid());
}

TEST_F(AssetReferenceTest, AFailedLoadReportsTheMissingKey) {
    AssetReference reference("nowhere");
    auto load = reference.LoadAssetAsync<Tuning>();
    FramesUntilDone(load);
    EXPECT_EQ(load.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(load.OperationException(), "Invalid key 'nowhere': no such keyed asset.");
}

}  // namespace
