/*
 * Checks that the simulation is deterministic: the same heap of boxes is built and stepped twice
 * with an engine reset between, and the final positions must be equal with no tolerance.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PhysicsTestScene.h"
#include "engine/core/Engine.h"
#include "engine/math/Quaternion.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace physics_test;

namespace {

// A heap of boxes tumbling onto the ground and into each other: every pose after a few seconds.
std::vector<Vector3> Tumble() {
    MakeGround();
    std::vector<GameObject*> boxes;
    for (int i = 0; i < 12; ++i) {
        // Neighbouring boxes are shifted by less than their width, so they land on one another,
        // and each starts with a different tilt. Many contacts make the result sensitive to any
        // difference in solving order.
        GameObject* box = MakeBox({0.35f * static_cast<float>(i % 3), 1.0f + 1.1f * static_cast<float>(i),
                                   0.3f * static_cast<float>(i % 4)});
        box->transform()->SetRotation(
            Quaternion::Euler(7.0f * static_cast<float>(i), 11.0f * static_cast<float>(i), 0.0f));
        boxes.push_back(box);
    }
    // 150 steps of 0.02 s make 3 s of simulated time.
    for (int frame = 0; frame < 150; ++frame) Engine::Step(0.02);
    std::vector<Vector3> poses;
    for (GameObject* box : boxes) poses.push_back(box->transform()->position());
    return poses;
}

bool Exactly(const std::vector<Vector3>& a, const std::vector<Vector3>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].z != b[i].z) return false;
    return true;
}

TEST_F(EngineFixture, ASimulationAfterAnEngineResetReplaysTheOneBeforeItExactly) {
    const std::vector<Vector3> first = Tumble();
    // The first positions are held by value, so they outlast the reset; the second run builds its
    // own ground and boxes.
    Engine::Reset(std::make_unique<ManualClock>());
    const std::vector<Vector3> second = Tumble();
    EXPECT_TRUE(Exactly(first, second));
}

}  // namespace
