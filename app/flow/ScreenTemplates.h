#pragma once

#include <functional>
#include <string>

#include "engine/core/Prefab.h"
#include "flow/Runtime/Internal/ElementType.h"

namespace Travion {
class UIFlowElement;
}

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Travion {
class TravionUICanvas;
class UIFlowElement;
}  // namespace Travion

namespace app::flow {

// The show and hide animation a screen template carries.
enum class ScreenAnimation {
    None,    // shown and hidden at once
    Bubble,  // the safe view pops in by scale
    Fade,    // the whole screen fades by a canvas group
};

// Fills the safe view of a screen with its content.
using ScreenContent = std::function<void(engine::GameObject& root, engine::RectTransform& safeView)>;
// Adds the screen's flow canvas to its root; a plain flow canvas when unset.
using ScreenCanvas = std::function<Travion::TravionUICanvas*(engine::GameObject& root)>;

// A screen or popup template: a full-screen root with a canvas, a 1080 × 1920 scaler, a full-size
// "SafeView" child, a flow canvas bound to the element asset of that class in the loaded manager, and
// the chosen animation. The element classes of screens are known when their templates are instantiated,
// since adds run only once the manager has loaded.
engine::Prefab ScreenTemplate(std::string name, const Travion::ElementType& type, ScreenAnimation animation,
                              ScreenContent content = {}, ScreenCanvas makeCanvas = {});

// Gives the object a rect that fills its parent.
engine::RectTransform* Stretch(engine::GameObject& object);
// The element asset of the class in the loaded manager, or none.
Travion::UIFlowElement* ElementOf(const Travion::ElementType& type);

}  // namespace app::flow
