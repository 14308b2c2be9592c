/*
 * Builds the language popup and registers it in the addressables catalog under its key. The
 * content step adds the manager to the root itself, then makes one row per entry of kLabels and
 * collects the rows' buttons in the manager in the same order. It relies on the screen template
 * having already put a TravionUICanvas on the root, since the close button is bound to it.
 */
#include "app/menus/LanguagePopupTemplate.h"

#include <string>

#include "app/flow/ScreenTemplates.h"
#include "app/menus/MenuTemplateButtons.h"
#include "app/menus/MenuUiKit.h"
#include "core/UISelectable/UIButton.h"
#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/ElementScripts/PopupLanguageElement.h"
#include "flow/Runtime/Components/TravionUICanvas.h"
#include "menus/Pickers/LanguageButton.h"
#include "menus/Pickers/PopupLanguageManager.h"

namespace app::menus {
namespace {

using namespace engine;
using Manager = ::menus::PopupLanguageManager;

// The distance from one row to the next. The rows are 120 units high, so 20 units stay free
// between them.
constexpr float kRowHeight = 140.0f;
constexpr Color kTick{0.3f, 0.85f, 0.4f, 1.0f};

void Language(GameObject& content, Manager& popup, int index, const char* label) {
    // The row's centre lies half a step below the top for index 0 and a whole step further for
    // each next one: -70, -210, -350.
    RectTransform* row = MenuUiKit::Box(content, "Language" + std::to_string(index), {0.5f, 1.0f}, {700, 120},
                                        {0, -kRowHeight * (float(index) + 0.5f)});
    MenuUiKit::Panel(*row, {1, 1, 1, 0.08f}, true);
    auto* button = row->gameObject()->AddComponent<::menus::LanguageButton>();
    button->m_Content = MenuUiKit::Label(*MenuUiKit::Fill(*row->gameObject(), "Label"), label, 48.0f);
    RectTransform* tick = MenuUiKit::Box(*row->gameObject(), "Tick", {0.5f, 0.5f}, {50, 50});
    MenuUiKit::Panel(*tick, kTick);
    button->m_CheckImage = tick;
    row->gameObject()->AddComponent<core::UIButton>()->onClick().Add(button,
                                                                     &::menus::LanguageButton::OnClick);
    // Added in label order, so a button's place in this list equals its index. The button itself
    // is not given the index, so the order must stay that of kLabels.
    popup.m_CurrentButton.emplace_back(button);
}

void BuildContent(GameObject& root, RectTransform& safeView) {
    auto* popup = root.AddComponent<Manager>();
    GameObject& screen = *safeView.gameObject();
    MenuUiKit::Panel(*MenuUiKit::Fill(screen, "Dim"), MenuUiKit::kDim, true);
    RectTransform* panelRect = MenuUiKit::Box(screen, "Panel", {0.5f, 0.5f}, {860, 1100});
    MenuUiKit::Panel(*panelRect, MenuUiKit::kPanel, true);
    GameObject& panel = *panelRect->gameObject();
    MenuUiKit::LocalizedLabel(*MenuUiKit::Box(panel, "Title", {0.5f, 0.93f}, {800, 110}), "language", 60.0f);

    // The content is as high as all its rows: three labels give 420 units, less than the 700 of
    // the list. Five rows fill it exactly and a sixth makes it scroll.
    const auto [viewport, content, scroll] = MenuUiKit::VerticalList(
        panel, {0.5f, 0.5f}, {760, 700}, {0, 20}, kRowHeight * float(LanguagePopupTemplate::kLabels.size()));
    popup->m_ScrollRect = scroll;
    for (size_t i = 0; i < LanguagePopupTemplate::kLabels.size(); ++i)
        Language(*content->gameObject(), *popup, int(i), LanguagePopupTemplate::kLabels[i]);

    MenuTemplateButtons::Add(panel, "OK", {0.5f, 0.09f}, {360, 120}, "ok",
                             MenuTemplateButtons::Call(*popup, &Manager::OnClick_OK));
    // Closing goes straight to the canvas, so OnClick_OK does not run on this path.
    auto* canvas = root.GetComponent<Travion::TravionUICanvas>();
    MenuTemplateButtons::Add(panel, "Close", {0.95f, 0.96f}, {90, 90}, "",
                             MenuTemplateButtons::Call(*canvas, &Travion::TravionUICanvas::ReleaseCanvas));
}

}  // namespace

void LanguagePopupTemplate::Register() {
    Addressables::Catalog().AddTemplate(kKey, Build());
}

Prefab LanguagePopupTemplate::Build() {
    return flow::ScreenTemplate(kKey, Travion::ElementType::Of<Travion::PopupLanguageElement>(),
                                flow::ScreenAnimation::Bubble, BuildContent);
}

}  // namespace app::menus
