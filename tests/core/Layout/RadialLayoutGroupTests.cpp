/*
 * Checks where a radial group puts its children, by building a root with a given set of active and
 * inactive children, filling the group's fields, forcing a rebuild and reading the child rects and
 * the group's tracker. MakeGroup appends to the fixture's child list, which the checks then walk
 * in child order, so a test that builds several groups clears the list first. Expected positions
 * come from the ring radius and the angle of a child; when children are turned to the centre,
 * their rotation is that angle minus 90 degrees.
 */
#include <string>
#include <vector>

#include "core/Layout/RadialLayoutGroup.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

struct Placement {
    float x, y, rotationZ;  // expected local position and rotation about z
};

// The expected list is shorter than the active list when some children are switched off, so the
// two need separate indexes.
struct RadialCase {
    std::string name;
    int32_t groups;
    int32_t offsetMember;
    bool turnToCenter;
    std::vector<bool> active;         // one child per entry
    std::vector<Placement> expected;  // for the active children, in child order
};

class RadialLayoutTest : public EngineFixture {
protected:
    core::RadialLayoutGroup* MakeGroup(const std::vector<bool>& active) {
        GameObject* root = GameObject::Create("radial");
        root->AddComponent<RectTransform>()->SetSizeDelta({400, 400});
        auto* group = root->AddComponent<core::RadialLayoutGroup>();
        for (size_t i = 0; i < active.size(); ++i) {
            GameObject* child = GameObject::Create("item" + std::to_string(i), root->transform());
            auto* rect = child->AddComponent<RectTransform>();
            // Corner anchors and pivot differ from the centred values the group drives, so a child
            // it placed can be told from one it left alone.
            rect->SetAnchorMin({0, 1});
            rect->SetAnchorMax({0, 1});
            rect->SetPivot({0, 0});
            children.push_back(rect);
            child->SetActive(active[i]);
        }
        return group;
    }
    // The rebuild runs at once, so no frame has to pass before the checks. The cast relies on
    // MakeGroup having given the root a RectTransform.
    static void Rebuild(core::RadialLayoutGroup* group) {
        LayoutRebuilder::ForceRebuildLayoutImmediate(dynamic_cast<RectTransform*>(group->transform()));
    }

    std::vector<RectTransform*> children;  // in child order
};

}  // namespace

// D = 1000, O = 100, spacing 100, start angle 60 in every case.
TEST_F(RadialLayoutTest, PlacesChildrenOnTheRings) {
    const RadialCase cases[] = {
        // Dealt 2, 2, 1 and rebalanced to 3, 2, 0: ring 0 (r 1000) holds children 1-3, ring 1 (r 900) 4-5.
        {"five children on three rings",
         3,
         0,
         true,
         {true, true, true, true, true},
         {{411.0058f, 911.6327f, -24.2680f},
          {500.0f, 866.0254f, -30.0f},
          {583.9942f, 811.7578f, -35.7320f},
          {406.0037f, 803.2191f, -26.8153f},
          {492.6063f, 753.2191f, -33.1847f}}},
        // Counts 1, 0: one ring used, moved to the middle radius (D + D - 2O) / 2 = D - O.
        {"one child sits on the middle radius", 2, 0, true, {true}, {{450.0f, 779.4229f, -30.0f}}},
        // Inactive children are neither counted nor placed; one ring of one group sits at (D + D - O) / 2;
        // without turning the rotation stays none.
        {"inactive children are skipped",
         1,
         0,
         false,
         {false, true, false, true},
         {{431.0404f, 846.5838f, 0.0f}, {517.6429f, 796.5838f, 0.0f}}},
    };
    for (const RadialCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The list still holds the previous case's children, and index i must match c.active.
        children.clear();
        core::RadialLayoutGroup* group = MakeGroup(c.active);
        group->m_MaxGroup = c.groups;
        group->m_OffsetMember = c.offsetMember;
        group->m_childTurnToCenter = c.turnToCenter;
        group->m_distanceToCenter = 1000;
        group->m_OffsetDistance = 100;
        group->m_spacing = 100;
        Rebuild(group);

        size_t placed = 0;
        for (size_t i = 0; i < children.size(); ++i) {
            RectTransform* child = children[i];
            if (!c.active[i]) {
                // The pivot set by MakeGroup survives and the tracker lists nothing, so the group
                // neither moved nor claimed the inactive child.
                EXPECT_EQ(child->pivot(), Vector2(0, 0));
                EXPECT_EQ(group->tracker().DrivenProperties(child), DrivenTransformProperties::None);
                continue;
            }
            // The index advances only for active children, and the count check after the loop
            // catches a table with too many entries.
            const Placement& p = c.expected[placed++];
            EXPECT_NEAR(child->localPosition().x, p.x, 0.01f);
            EXPECT_NEAR(child->localPosition().y, p.y, 0.01f);
            EXPECT_EQ(child->localRotation(), Quaternion::Euler(0, 0, p.rotationZ));
            EXPECT_EQ(child->pivot(), Vector2(0.5f, 0.5f));
            EXPECT_EQ(child->anchorMin(), Vector2(0.5f, 0.5f));
            EXPECT_EQ(child->anchorMax(), Vector2(0.5f, 0.5f));
            EXPECT_NE(group->tracker().DrivenProperties(child), DrivenTransformProperties::None);
        }
        EXPECT_EQ(placed, c.expected.size());
    }
}

// With spacing 300 the children sit at 240, 60 and -120 degrees, so the first and third share a
// point. A negative spacing walks the same angles in the opposite order.
TEST_F(RadialLayoutTest, SpacingWiderThanTheRingKeepsTheChildrenOnIt) {
    // Radius 100 takes a chord of at most 200: wider spacing steps half a turn, from 60 + 180 degrees.
    const struct {
        float spacing;
        std::vector<Placement> expected;
    } cases[] = {
        {300, {{-50.0f, -86.6025f, 150.0f}, {50.0f, 86.6025f, -30.0f}, {-50.0f, -86.6025f, -210.0f}}},
        {-300, {{-50.0f, -86.6025f, -210.0f}, {50.0f, 86.6025f, -30.0f}, {-50.0f, -86.6025f, 150.0f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spacing);
        children.clear();
        core::RadialLayoutGroup* group = MakeGroup({true, true, true});
        group->m_MaxGroup = 1;
        group->m_childTurnToCenter = true;
        group->m_distanceToCenter = 100;
        group->m_spacing = c.spacing;
        group->m_startAngle = 60;
        Rebuild(group);
        for (size_t i = 0; i < children.size(); ++i) {
            const Placement& p = c.expected[i];
            EXPECT_NEAR(children[i]->localPosition().x, p.x, 0.01f);
            EXPECT_NEAR(children[i]->localPosition().y, p.y, 0.01f);
            // Angles 150 and -210 are the same orientation, but their half angles 75 and -105 give
            // quaternions of opposite sign, so the table keeps the angle that the stepping really
            // reaches.
            EXPECT_EQ(children[i]->localRotation(), Quaternion::Euler(0, 0, p.rotationZ));
        }
    }
}

TEST_F(RadialLayoutTest, MiddleCentreAlignmentCentresTheChildrenVertically) {
    // Two rings of one member each at 90 degrees: y = 300 and y = 100.
    core::RadialLayoutGroup* group = MakeGroup({true, true});
    group->m_MaxGroup = 2;
    group->m_OffsetMember = -1;
    group->m_distanceToCenter = 300;
    group->m_OffsetDistance = 200;
    group->m_spacing = 10;
    group->m_startAngle = 90;
    auto* own = dynamic_cast<RectTransform*>(group->transform());
    // An offset on both axes shows first that the default alignment leaves the group's own
    // position alone, and then that MiddleCenter overwrites it.
    own->SetAnchoredPosition({40, 40});

    Rebuild(group);
    EXPECT_NEAR(children[0]->localPosition().y, 300.0f, 0.01f);
    EXPECT_NEAR(children[1]->localPosition().y, 100.0f, 0.01f);
    EXPECT_EQ(own->anchoredPosition(), Vector2(40, 40));

    group->SetChildAlignment(TextAnchor::MiddleCenter);
    Rebuild(group);
    EXPECT_NEAR(own->anchoredPosition().x, 0.0f, 1e-4f);
    // The children's heights 300 and 100 have their middle at 200, so the group moves down by 200
    // to bring that middle to the anchor.
    EXPECT_NEAR(own->anchoredPosition().y, -200.0f, 0.01f);
}

TEST_F(RadialLayoutTest, NoActiveChildClearsWhatTheGroupDrove) {
    core::RadialLayoutGroup* group = MakeGroup({true});
    group->m_spacing = 100;
    Rebuild(group);
    // Without this check the final one could pass on a child that had not been driven at all. The
    // second rebuild has no child to place but must still release the old one.
    ASSERT_NE(group->tracker().DrivenProperties(children[0]), DrivenTransformProperties::None);
    children[0]->gameObject()->SetActive(false);
    Rebuild(group);
    EXPECT_EQ(group->tracker().DrivenProperties(children[0]), DrivenTransformProperties::None);
}
