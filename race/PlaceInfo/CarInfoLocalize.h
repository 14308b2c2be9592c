#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/Text.h"

namespace race {

// A floating tag's text that follows the player's language: it takes the locale's font and knows the
// localised word shown for an empty player name.
class CarInfoLocalize : public engine::Component {
public:
    // The frame's and content's scales of the wide name look.
    static constexpr engine::Vector3 kNameFrameScale{0.8f, 0.5f, 1.0f};
    static constexpr engine::Vector3 kNameContentScale{0.625f, 1.0f, 1.0f};

    // The localised "player" of "KestrunString", read again once the locale has changed.
    static std::string GetDefaultName();

    void OnEnable() override;
    // Gives the text the current locale's font.
    virtual void SetUpLocale();
    void OnDisable() override;
    // Forgets the cached default name and sets the locale up again.
    void OnLocaleChange();

    // ------------------------------------------------------------------ set in the template
    engine::Ref<engine::Text> target;  // the tag's text

protected:
    // The tag's frame (child 0) and its content (the frame's child 0); null when the template lacks them.
    engine::Transform* Frame() const;
    engine::Transform* Content() const;
    // Sets the frame's and the content's scales, where they exist.
    void SetLook(engine::Vector3 frameScale, engine::Vector3 contentScale) const;
    void SetText(const std::string& text) const;
};

}  // namespace race
