/*
 * Builds the quit confirmation as a prefab and puts it in the Addressables catalogue under kKey.
 * BuildContent gets the screen's root and safe view, lays out the panel and joins each button to
 * an object that already exists: the quit button to the flow element, the close button to the
 * canvas on the root. No state is kept here.
 */
#include "app/menus/QuitGamePopupTemplate.h"

#include "app/flow/ScreenTemplates.h"
#include "app/menus/MenuTemplateButtons.h"
#include "app/menus/MenuUiKit.h"
#include "core/UISelectable/UIButton.h"
#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "flow/ElementScripts/PopupQuitGameElement.h"
#include "flow/Runtime/Components/TravionUICanvas.h"

namespace app::menus {
namespace {

using namespace engine;
using Travion::PopupQuitGameElement;

void BuildContent(GameObject& root, RectTransform& safeView) {
    GameObject& screen = *safeView.gameObject();
    MenuUiKit::Panel(*MenuUiKit::Fill(screen, "Shield"), MenuUiKit::kDim, true);
    RectTransform* panelRect = MenuUiKit::Box(screen, "Panel", {0.5f, 0.5f}, {860, 560});
    MenuUiKit::Panel(*panelRect, MenuUiKit::kPanel, true);
    GameObject& panel = *panelRect->gameObject();
    MenuUiKit::LocalizedLabel(*MenuUiKit::Box(panel, "Question", {0.5f, 0.65f}, {760, 200}), "quit_game_question",
                              52.0f);
    // The quit handler belongs to the flow element, not to a component on the root. If the lookup
    // or the cast gives null, the button is still made, with an empty handler.
    auto* element = dynamic_cast<PopupQuitGameElement*>(
        flow::ElementOf(Travion::ElementType::Of<PopupQuitGameElement>()));
    MenuTemplateButtons::Add(panel, "QuitButton", {0.5f, 0.2f}, {360, 120}, "quit_game",
                             element ? MenuTemplateButtons::Call(*element, &PopupQuitGameElement::OnClick_QuitGame)
                                     : std::function<void()>{});
    // The root must already carry its TravionUICanvas here, since the close button is bound to it.
    auto* canvas = root.GetComponent<Travion::TravionUICanvas>();
    core::UIButton* close = MenuTemplateButtons::Add(
        panel, "CloseButton", {0.95f, 0.92f}, {90, 90}, "",
        MenuTemplateButtons::Call(*canvas, &Travion::TravionUICanvas::ReleaseCanvas));
    MenuUiKit::Label(*MenuUiKit::Fill(*close->gameObject(), "Label"), "X", 52.0f);
}

}  // namespace

void QuitGamePopupTemplate::Register() {
    Addressables::Catalog().AddTemplate(kKey, Build());
}

Prefab QuitGamePopupTemplate::Build() {
    return flow::ScreenTemplate(kKey, Travion::ElementType::Of<PopupQuitGameElement>(), flow::ScreenAnimation::Bubble,
                                BuildContent);
}

}  // namespace app::menus
