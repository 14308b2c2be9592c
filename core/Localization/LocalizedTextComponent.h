#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/math/Color.h"

namespace engine {
class Text;
}

namespace core {

// A localised string event that writes each refreshed string into its text; code may also set the text or
// its colour directly.
class LocalizedTextComponent : public engine::LocalizeStringEvent {
public:
    engine::Text* Target() const { return target.Get(); }
    // Each expects target to be set; without one it does nothing.
    void SetText(std::string_view text);
    // `length` characters of a buffer from `start`, clipped to the buffer.
    void SetText(std::span<const char> chars, int start, int length);
    void SetColor(engine::Color color);

    engine::Ref<engine::Text> target;  // the text shown

protected:
    void UpdateString(const std::string& value) override;
};

}  // namespace core
