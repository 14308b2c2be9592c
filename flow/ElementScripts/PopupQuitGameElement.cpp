/*
 * Turns the popup's button click into an engine quit request.
 */
#include "flow/ElementScripts/PopupQuitGameElement.h"

#include "engine/core/Application.h"

namespace Travion {

void PopupQuitGameElement::OnClick_QuitGame() {
    engine::Application::Quit();
}

}  // namespace Travion
