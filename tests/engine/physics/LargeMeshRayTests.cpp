/*
 * Checks that rays against one large mesh collider give the same answers as rays against the same
 * surface cut into small meshes. The fixture builds a hilly ground twice from one height function,
 * on two layers, and a helper casts each ray once per layer mask and compares the two results. The
 * first test sends short, long, level and missing rays at the unmoved ground; the second moves
 * both copies alike and repeats the short rays.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

constexpr int kQuads = 24;         // per side of the hilly ground
constexpr float kQuadSize = 3.0f;  // metres
constexpr int32_t kWholeLayer = 8;
constexpr int32_t kPartsLayer = 9;

float Height(float x, float z) {
    return 2.0f * std::sin(x * 0.21f) * std::cos(z * 0.17f) + 0.05f * x;
}

// The ground's quads with a lower corner in [from, to) along x, as triangles.
void AddQuads(int from, int to, std::vector<Vector3>& vertices, std::vector<int32_t>& indices) {
    // Corners are computed from the column number within the full ground, so a part and the whole
    // get the very same floats for the same quad. Each quad pushes its own four corners, unshared
    // with its neighbours.
    for (int i = from; i < to; ++i)
        for (int j = 0; j < kQuads; ++j) {
            const auto base = static_cast<int32_t>(vertices.size());
            for (const auto& [di, dj] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
                const float x = static_cast<float>(i + di) * kQuadSize;
                const float z = static_cast<float>(j + dj) * kQuadSize;
                vertices.push_back({x, Height(x, z), z});
            }
            // Corners 0 to 3 lie at (0,0), (1,0), (0,1) and (1,1) in x and z; with this order the
            // edge cross product of both triangles points up.
            for (int32_t k : {0, 2, 1, 1, 2, 3}) indices.push_back(base + k);
        }
}

GameObject* MakeGround(const char* name, int32_t layer, int from, int to) {
    std::vector<Vector3> vertices;
    std::vector<int32_t> indices;
    AddQuads(from, to, vertices, indices);
    GameObject* ground = GameObject::Create(name);
    ground->SetLayer(layer);
    ground->AddComponent<MeshCollider>()->SetMesh(std::move(vertices), std::move(indices));
    return ground;
}

// Stricter than ==, which would let 0.0f match -0.0f.
bool SameBits(float a, float b) {
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

// One ground as one large mesh on a layer, and the same triangles as eight small meshes on another: a ray
// must meet both alike, to the bit.
class LargeMeshRayTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        whole = MakeGround("Whole", kWholeLayer, 0, kQuads);
        for (int part = 0; part < 8; ++part) {
            // Each part takes 3 of the 24 columns, part 1 being 3 to 6. The ranges meet without
            // gap or overlap because kQuads divides by 8.
            GameObject* piece = MakeGround("Part", kPartsLayer, part * kQuads / 8, (part + 1) * kQuads / 8);
            parts.push_back(piece);
        }
    }

    void ExpectAlike(Vector3 origin, Vector3 direction, float length) const {
        RaycastHit a;
        RaycastHit b;
        const bool hitWhole = Physics::Raycast(origin, direction, a, length, 1 << kWholeLayer);
        const bool hitParts = Physics::Raycast(origin, direction, b, length, 1 << kPartsLayer);
        // A failed ASSERT_ leaves this helper only, and the calling test goes on. Two misses count
        // as agreement, so callers must check separately that rays hit at all.
        ASSERT_EQ(hitWhole, hitParts) << origin.x << " " << origin.z;
        if (!hitWhole) return;
        EXPECT_TRUE(SameBits(a.distance, b.distance)) << a.distance << " vs " << b.distance;
        for (int k = 0; k < 3; ++k) EXPECT_TRUE(SameBits(a.normal[k], b.normal[k])) << k;
        EXPECT_EQ(a.collider->gameObject(), whole);
    }

    GameObject* whole = nullptr;
    std::vector<GameObject*> parts;
};

}  // namespace

TEST_F(LargeMeshRayTest, ShortAndLongRaysMeetTheSameTrianglesAsTheTreesDo) {
    const float side = kQuads * kQuadSize;
    int hits = 0;
    for (int i = 0; i < 60; ++i) {
        const float x = std::fmod(static_cast<float>(i) * 7.31f, side);
        const float z = std::fmod(static_cast<float>(i) * 11.77f, side);
        const Vector3 tilted =
            (Quaternion::Euler(static_cast<float>(i % 7), 0.0f, static_cast<float>(i % 5)) * Vector3::down());
        ExpectAlike({x, Height(x, z) + 0.6f, z}, tilted, 1.5f);                           // a wheel's ray
        ExpectAlike({x, 30.0f, z}, {0.3f, -1.0f, 0.2f}, 100.0f);                          // from high above
        // Height is 0 at x = 0, so this ray runs level at y = 0.5 from x = -5 to x = 77, past the
        // far edge at 72.
        ExpectAlike({-5.0f, Height(0.0f, z) + 0.5f, z}, Vector3::right(), side + 10.0f);  // along the ground
        RaycastHit hit;
        hits += Physics::Raycast({x, Height(x, z) + 0.6f, z}, tilted, hit, 1.5f, 1 << kWholeLayer) ? 1 : 0;
    }
    // Without this count the comparison would also pass if both grounds were missed by every ray.
    EXPECT_GT(hits, 50) << "the short rays reach the ground";
    ExpectAlike({side * 2.0f, 5.0f, side * 2.0f}, Vector3::down(), 20.0f);  // beside the ground: none
}

TEST_F(LargeMeshRayTest, RaysFollowTheMeshWhenItMoves) {
    const Vector3 shift{40.0f, -3.0f, 10.0f};
    const Quaternion turn = Quaternion::Euler(0.0f, 30.0f, 0.0f);
    whole->transform()->SetPositionAndRotation(shift, turn);
    // The parts' vertices are already in the whole ground's coordinates, so the same pose for each
    // piece keeps them joined.
    for (GameObject* part : parts) part->transform()->SetPositionAndRotation(shift, turn);
    for (int i = 0; i < 30; ++i) {
        const Vector3 local{std::fmod(static_cast<float>(i) * 5.3f, 70.0f), 0.0f,
                            std::fmod(static_cast<float>(i) * 9.1f, 70.0f)};
        const Vector3 above = shift + turn * Vector3{local.x, Height(local.x, local.z) + 0.6f, local.z};
        ExpectAlike(above, Vector3::down(), 1.5f);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(above, Vector3::down(), hit, 1.5f, 1 << kWholeLayer)) << i;
        // The start is 0.6 above the curved height, but the ray meets a flat triangle that departs
        // a little from the curve, hence the wide tolerance.
        EXPECT_NEAR(hit.distance, 0.6f, 0.2f);
    }
}
