#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "services/Core/Interface/IValidator.h"

namespace Morvik {

// One self-check row of the debug canvas: its name and "Valid" or "Invalid" in its severity's colour.
class ValidatorElement : public engine::Component {
public:
    static constexpr engine::Color ValidColor{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr engine::Color InvalidColor{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr engine::Color WarningColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    static constexpr engine::Color NoneColor{1.0f, 1.0f, 1.0f, 1.0f};

    // Shows the check as it stands now; the row is not refreshed later. Nothing for none.
    void Set(const IValidator* validator);

    engine::Ref<engine::Text> txtName;    // the check's name
    engine::Ref<engine::Text> txtStatus;  // its status
};

}  // namespace Morvik
