/*
 * Plays a clip with three named events on an object that carries both hook components, and checks
 * that each event reaches the callback list matching its name. The lambdas count calls, so a lost
 * event and a repeated one both fail the test.
 */
#include "core/Extensions/AnimationHooks.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "support/EngineFixture.h"

using namespace engine;

TEST_F(EngineFixture, ClipEventsReachTheHooksByName) {
    auto* clip = AssetDatabase::Create<AnimationClip>("Pulse");
    clip->SetLength(1.0f);
    clip->AddEvent({0.25f, "RaiseEvent", {}, 0.0f, 0});
    clip->AddEvent({0.5f, "RaiseEvent2", {}, 0.0f, 0});
    clip->AddEvent({0.9f, "OnCompleted", {}, 0.0f, 0});
    GameObject* go = GameObject::Create("fx");
    auto* hook = go->AddComponent<core::AnimationEventHook>();
    auto* callback = go->AddComponent<core::AnimationCallback>();
    int first = 0, second = 0, done = 0;
    hook->OnRaiseEvent.Add([&] { ++first; });
    hook->OnRaiseEvent2.Add([&] { ++second; });
    callback->onCompleted.Add([&] { ++done; });
    auto* animator = go->AddComponent<Animator>();
    animator->AddState("Pulse", clip);
    animator->Play("Pulse");
    // Four frames of 0.25 s cover the clip's full 1.0 s. The events at 0.25 and 0.5 fall exactly
    // on frame steps, while the one at 0.9 lies between the last two.
    Frames(4, 0.25);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(done, 1);
}
