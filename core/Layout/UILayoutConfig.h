#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {
class RectTransform;
}

namespace core {

// A named layout preset: the rect settings it applies.
struct UILayoutConfig {
    // One setting of one rectangle.
    struct RectData {
        virtual ~RectData() = default;
        virtual void SetUp() = 0;

        engine::Ref<engine::RectTransform> transform;  // the rectangle it sets
    };
    struct AnchorPosition : RectData {
        void SetUp() override;
        engine::Vector2 anchorPosition;  // anchored position to give
    };
    struct SizeDelta : RectData {
        void SetUp() override;
        engine::Vector2 sizeDelta;  // size delta to give
    };
    struct Active : RectData {
        void SetUp() override;
        bool active = true;  // whether the rectangle's object is on
    };

    std::string id;                                   // preset name
    std::vector<std::unique_ptr<RectData>> rectData;  // applied last to first
};

}  // namespace core
