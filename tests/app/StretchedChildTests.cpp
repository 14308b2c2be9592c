/*
 * Checks that the two helpers which create a stretched child make it cover its parent exactly.
 * Each helper is run against parents with three different pivots, and the world corners of parent
 * and child are compared one by one.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "app/flow/ScreenTemplates.h"
#include "app/menus/MenuUiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

class StretchedChildTest : public EngineFixture {};

// The templates' stretch helpers cover their parent whatever the parent's pivot.
TEST_F(StretchedChildTest, AStretchedChildCoversItsParent) {
    // Wraps both helpers in one signature, since Stretch takes an existing object while Fill
    // creates the child itself.
    const std::function<RectTransform*(GameObject&)> helpers[] = {
        [](GameObject& parent) { return app::flow::Stretch(*GameObject::Create("Child", parent.transform())); },
        [](GameObject& parent) { return app::menus::MenuUiKit::Fill(parent, "Child"); },
    };
    // The pivot shifts the rectangle around its origin: with a size of 120 by 80, pivot (1, 1)
    // spans -120 to 0 and -80 to 0, while pivot (0, 0) spans 0 to 120 and 0 to 80.
    for (const engine::Vector2 pivot : {engine::Vector2{1, 1}, engine::Vector2{0, 0}, engine::Vector2{0.5f, 0.5f}}) {
        for (const auto& stretch : helpers) {
            SCOPED_TRACE(testing::Message() << "pivot " << pivot.x << ", " << pivot.y);
            auto* parent = GameObject::Create("Parent")->AddComponent<RectTransform>();
            parent->SetPivot(pivot);
            parent->SetSizeDelta({120, 80});
            RectTransform* child = stretch(*parent->gameObject());
            std::array<engine::Vector3, 4> outer;
            std::array<engine::Vector3, 4> inner;
            parent->GetWorldCorners(outer);
            child->GetWorldCorners(inner);
            for (size_t i = 0; i < outer.size(); ++i) {
                EXPECT_FLOAT_EQ(inner[i].x, outer[i].x);
                EXPECT_FLOAT_EQ(inner[i].y, outer[i].y);
            }
        }
    }
}

}  // namespace
