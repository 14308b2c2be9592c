/*
 * Fills one row from a check, asking for its result once per call and keeping no pointer to it.
 * The severity is read only when the check fails, so a passing check is green whatever its level.
 */
#include "services/Core/SdkDebugger/ValidatorElement.h"

namespace Morvik {
namespace {

engine::Color ColorOf(EValidatorLevel level) {
    switch (level) {
        case EValidatorLevel::None:
            return ValidatorElement::NoneColor;
        case EValidatorLevel::Warning:
            return ValidatorElement::WarningColor;
        // Error lands here, as would any level added later without its own case, so an unknown
        // severity shows red.
        default:
            return ValidatorElement::InvalidColor;
    }
}

}  // namespace

void ValidatorElement::Set(const IValidator* validator) {
    // The row keeps its earlier text and colour when there is no check.
    if (!validator) return;
    if (txtName) txtName->SetText(validator->Name());
    if (!txtStatus) return;
    if (validator->IsValid()) {
        txtStatus->SetText("Valid");
        txtStatus->SetColor(ValidColor);
    } else {
        txtStatus->SetText("Invalid");
        txtStatus->SetColor(ColorOf(validator->Level()));
    }
}

}  // namespace Morvik
