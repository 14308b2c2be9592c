/*
 * Builds meshes, lines, textures and global settings through the engine and reads their data back,
 * without running a frame. The mesh tests compare counts, bounds and winding with values worked
 * out by hand, the line and texture tests also try indexes past the end, and the last test changes
 * the global settings and resets the engine to see the defaults return.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class RenderDataTest : public EngineFixture {};

TEST_F(RenderDataTest, MeshBuildersMakeClosedOutwardFacingShapes) {
    struct Case {
        Mesh* mesh;
        int vertices;
        int triangles;
    };
    // A box keeps four corners for each of its six faces, so faces meeting at an edge can have
    // different normals: 6 x 4 = 24 vertices and 6 x 2 = 12 triangles. The plane, split in 2 along
    // both sides, has 3 x 3 = 9 vertices and 2 x 2 x 2 = 8 triangles.
    for (const Case c :
         {Case{Mesh::CreateBox("box", {2, 4, 6}), 24, 12},
          Case{Mesh::CreatePlane("plane", {10, 10}, 2), 9, 8}, Case{Mesh::CreateQuad("quad"), 4, 2}}) {
        EXPECT_EQ(c.mesh->vertexCount(), c.vertices) << c.mesh->name();
        EXPECT_EQ(c.mesh->triangles().size(), static_cast<size_t>(c.triangles) * 3) << c.mesh->name();
        // Winding agrees with the given normals.
        const auto given = c.mesh->normals();
        // The plain auto above makes a copy, so recalculating from the winding cannot alter the
        // values it is compared with.
        c.mesh->RecalculateNormals();
        for (size_t i = 0; i < given.size(); ++i)
            EXPECT_EQ(c.mesh->normals()[i], given[i]) << c.mesh->name() << i;
    }
    Mesh* box = Mesh::CreateBox("box2", {2, 4, 6});
    EXPECT_EQ(box->boundsMin(), Vector3(-1, -2, -3));
    EXPECT_EQ(box->boundsMax(), Vector3(1, 2, 3));
    // Two indexes are no whole triangle, and 24 is one past the last of the 24 vertices. A refused
    // list must leave the old one in place, hence the 36 indexes below.
    EXPECT_FALSE(box->SetTriangles({0, 1}));
    EXPECT_FALSE(box->SetTriangles({0, 1, 24}));
    EXPECT_EQ(box->triangles().size(), 36u);

    auto* filter = GameObject::Create("shape")->AddComponent<MeshFilter>();
    filter->SetSharedMesh(box);
    EXPECT_EQ(filter->sharedMesh(), box);
}

TEST_F(RenderDataTest, CylinderLiesAlongXAndFacesOutward) {
    Mesh* wheel = Mesh::CreateCylinder("wheel", 0.35f, 0.24f, 12);
    // The length 0.24 runs half to each side of the origin. The ring reaches the full radius at
    // both ends of y and z because 12 is divisible by four.
    EXPECT_EQ(wheel->boundsMin(), Vector3(-0.12f, -0.35f, -0.35f));
    EXPECT_EQ(wheel->boundsMax(), Vector3(0.12f, 0.35f, 0.35f));
    // 12 sides and 12 triangles in each cap.
    EXPECT_EQ(wheel->triangles().size(), static_cast<size_t>(12 * 2 + 12 * 2) * 3);
    const auto& v = wheel->vertices();
    const auto& t = wheel->triangles();
    for (size_t i = 0; i < t.size(); i += 3) {
        const Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
        // The cross product points to the side from which the winding is the front. It is not
        // normalized, since just its sign against the outward vector matters.
        const Vector3 facing = Vector3::Cross(b - a, c - a);
        const Vector3 centre = (a + b + c) / 3.0f;
        // Outward: away from the axis on the side, along the axis at the caps.
        const bool cap = std::abs(a.x - b.x) < 1e-6f && std::abs(b.x - c.x) < 1e-6f;
        const Vector3 out = cap ? Vector3{centre.x, 0, 0} : Vector3{0, centre.y, centre.z};
        EXPECT_GT(Vector3::Dot(facing, out), 0.0f) << "triangle " << i / 3;
    }
    for (size_t i = 0; i < v.size(); ++i) EXPECT_NEAR(wheel->normals()[i].magnitude(), 1.0f, 1e-5f);
    // A side count of 1 is raised to 3: 3 x 2 side triangles and 3 in each cap make 12.
    EXPECT_EQ(Mesh::CreateCylinder("thin", 1, 1, 1)->triangles().size(), static_cast<size_t>(3 * 4) * 3);
}

TEST_F(RenderDataTest, LinePositionsWidthsAndSpace) {
    auto* line = GameObject::Create("road")->AddComponent<LineRenderer>();
    line->SetPositionCount(3);
    EXPECT_TRUE(line->SetPosition(2, {0, 0, 5}));
    // The capture has to exist before the out-of-range calls, or their error would not be
    // recorded.
    ScopedLogCapture log;
    EXPECT_FALSE(line->SetPosition(3, {1, 1, 1}));
    EXPECT_EQ(line->GetPosition(-1), Vector3::zero());
    EXPECT_TRUE(log->Contains(LogType::Error, "LineRenderer: position index out of range"));

    line->transform()->SetPosition({0, 100, 0});
    // Positions are in world space by default, so moving the transform changes nothing until the
    // flag is cleared.
    EXPECT_EQ(line->WorldPositions()[2], Vector3(0, 0, 5));
    line->SetUseWorldSpace(false);
    EXPECT_EQ(line->WorldPositions()[2], Vector3(0, 100, 5));

    line->SetStartWidth(2.0f);
    line->SetEndWidth(0.0f);
    line->SetWidthMultiplier(0.5f);
    // Halfway from 2 to 0 is 1, and the multiplier 0.5 makes it 0.5.
    EXPECT_FLOAT_EQ(line->WidthAt(0.5f), 0.5f);
}

TEST_F(RenderDataTest, TexturesKeepSizeAndPixels) {
    auto* target = AssetDatabase::Create<RenderTexture>("rt", 256, 512, 16);
    EXPECT_EQ(target->depth(), 16);
    EXPECT_FALSE(target->IsCreated());
    EXPECT_TRUE(target->Create());
    EXPECT_TRUE(target->IsCreated());
    target->Release();
    EXPECT_FALSE(target->IsCreated());
    // A depth of 17 is taken up to 24, while 16 above is kept as given.
    EXPECT_EQ(AssetDatabase::Create<RenderTexture>("odd", 4, 4, 17)->depth(), 24);
    EXPECT_FALSE(AssetDatabase::Create<RenderTexture>("empty", 0, 4)->Create());

    auto* image = AssetDatabase::Create<Texture2D>("img", 2, 2);
    EXPECT_TRUE(image->SetPixel(1, 0, Color::red()));
    // Writes outside the image are refused, unlike reads, which are clamped to the edge.
    EXPECT_FALSE(image->SetPixel(2, 0, Color::red()));
    EXPECT_EQ(image->GetPixel(1, 0), Color::red());
    EXPECT_EQ(image->GetPixel(5, -3), Color::red());  // clamped to (1, 0)
    // With false the texture keeps its size but no pixels, so writing fails and reading gives
    // clear.
    auto* sizeOnly = AssetDatabase::Create<Texture2D>("gpu", 8, 8, false);
    EXPECT_FALSE(sizeOnly->SetPixel(0, 0, Color::red()));
    EXPECT_EQ(sizeOnly->GetPixel(0, 0), Color::clear());
}

TEST_F(RenderDataTest, GlobalSettingsResetWithTheEngine) {
    RenderSettings::SetFog(true);
    RenderSettings::SetAmbientLight(Color::red());
    QualitySettings::SetAntiAliasing(6);
    // 6 is brought down to 4, and the quality levels below are held to 0..3.
    EXPECT_EQ(QualitySettings::antiAliasing(), 4);
    QualitySettings::SetQualityLevel(99);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
    QualitySettings::SetQualityLevel(-1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    // Set away from its default of 1, so that the check after the reset can tell the two apart.
    QualitySettings::SetVSyncCount(0);
    Engine::Reset(std::make_unique<ManualClock>());
    EXPECT_FALSE(RenderSettings::fog());
    EXPECT_EQ(QualitySettings::vSyncCount(), 1);
    EXPECT_EQ(QualitySettings::antiAliasing(), 0);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
}

}  // namespace
