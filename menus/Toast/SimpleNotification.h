#pragma once

#include <optional>
#include <string_view>

#include "core/Localization/LocalizedTextComponent.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "state/Seams/SimpleNotificationHook.h"

namespace menus {

// The toast: one short message that rises into place at a point of the screen, stays and fades out. The
// one instance registers itself when created; a toast shown while there is none is dropped with a warning.
class SimpleNotification : public engine::Component, public state::ISimpleNotification {
public:
    static constexpr engine::Vector2 DefaultPivot{0.5f, 0.5f};

    // `point` is a fraction of the screen (the centre when none); the message rises `offset` canvas units.
    static void Show(std::string_view message, std::optional<engine::Vector2> point = std::nullopt,
                     float offset = 0.0f);
    // The same with the entry key of a localised text.
    static void ShowLocalize(std::string_view entryKey, std::optional<engine::Vector2> point = std::nullopt,
                             float offset = 0.0f);
    // The registered toast, or none.
    static SimpleNotification* Instance();

    // Game state's toasts, at the default point.
    void Show(std::string_view message, float offset) override;

    engine::Ref<core::LocalizedTextComponent> mess_Text;  // the message
    engine::Ref<engine::RectTransform> mess_Rect;         // its rectangle

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Completes a running toast, then plays a new one at the point.
    void Play(engine::Vector2 point, float offset);

    engine::Sequence _currentAnimation;  // the running toast, or none
};

}  // namespace menus
