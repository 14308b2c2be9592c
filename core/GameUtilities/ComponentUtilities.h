#pragma once

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace core {

class ComponentUtilities {
public:
    // Sizes the image to its sprite's aspect with the longer side maxSize; nothing without a sprite.
    static void SetMaxSize(engine::Image* image, float maxSize);
    // Stretches the rect over its parent with no margins (rotation kept).
    static void ResetRectTransform(engine::RectTransform* rect);
};

}  // namespace core
