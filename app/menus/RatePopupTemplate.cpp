/*
 * Builds the rating popup: three views stacked in one panel, of which only the star view starts
 * active. ScreenTemplate is given a factory that adds the manager to the root; BuildContent
 * fetches that manager, fills in its fields and binds the buttons and the text field to its
 * methods. The layout sets only the starting state, and the manager receives the references to the
 * views, gold stars and counter.
 */
#include "app/menus/RatePopupTemplate.h"

#include <string>

#include "app/flow/ScreenTemplates.h"
#include "app/menus/MenuTemplateButtons.h"
#include "app/menus/MenuUiKit.h"
#include "core/UISelectable/UIButton.h"
#include "engine/assets/Addressables.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/ElementScripts/PopupRateElement.h"
#include "menus/Rating/PopupRateManager.h"
#include "state/GameInfo/GameInfoDataSO.h"

namespace app::menus {
namespace {

using namespace engine;
using Manager = ::menus::PopupRateManager;

constexpr int kStars = 5;
constexpr Color kStarOff{0.35f, 0.4f, 0.5f, 1.0f};
constexpr Color kStarGold{1.0f, 0.8f, 0.15f, 1.0f};

// Offset of a star from the row's centre, for stars counted from 0. With five stars the middle one
// is 2, so star 0 lies at (0 - 2) * 150 = -300, star 2 at 0 and star 4 at 300.
float StarX(int star) {
    return (float(star) - float(kStars - 1) / 2.0f) * 150.0f;
}

// Every view fills the same panel, so two active at once would overlap; the caller says which one
// starts shown.
GameObject& View(GameObject& panel, const std::string& name, const std::string& titleEntry, bool shown) {
    GameObject& view = *MenuUiKit::Fill(panel, name)->gameObject();
    MenuUiKit::LocalizedLabel(*MenuUiKit::Box(view, "Title", {0.5f, 0.86f}, {800, 120}), titleEntry, 56.0f);
    view.SetActive(shown);
    return view;
}

void StarView(GameObject& panel, Manager& popup) {
    GameObject& view = View(panel, "Rate", "rate_title", true);
    popup.m_Rate = &view;
    for (int star = 0; star < kStars; ++star) {
        RectTransform* rect = MenuUiKit::Box(view, "Star" + std::to_string(star + 1), {0.5f, 0.5f},
                                             {130, 130}, {StarX(star), 0});
        MenuUiKit::Panel(*rect, kStarOff, true);
        // SelectStar gets a rating from 1 to 5, while imagesStarGold is indexed from 0: the third
        // star sends 3 and its gold image is entry 2.
        rect->gameObject()->AddComponent<core::UIButton>()->onClick().Add(
            MenuTemplateButtons::Call(popup, &Manager::SelectStar, star + 1));
        RectTransform* gold = MenuUiKit::Fill(*rect->gameObject(), "Gold");
        popup.imagesStarGold[size_t(star)] = MenuUiKit::Panel(*gold, kStarGold);
        // The gold image covers its dim star when active, so with all of them off the popup opens
        // with no rating shown.
        gold->gameObject()->SetActive(false);
    }
}

void FeedbackView(GameObject& panel, Manager& popup) {
    GameObject& view = View(panel, "Feedback", "feedback_title", false);
    popup.m_Feedback = &view;
    RectTransform* stars = MenuUiKit::Box(view, "Stars", {0.5f, 0.7f}, {760, 110});
    popup.m_FeedbackStar = stars;
    // Five dim stars first, then the five lit ones over them.
    for (const auto& [name, color] : {std::pair{"Star", kStarOff}, std::pair{"Lit", kStarGold}}) {
        // At 0.7 of the rating row's spacing the centres lie 105 apart, from -210 to 210, which
        // leaves 5 between stars 100 wide.
        for (int star = 0; star < kStars; ++star) {
            MenuUiKit::Panel(*MenuUiKit::Box(*stars->gameObject(), name, {0.5f, 0.5f}, {100, 100},
                                             {StarX(star) * 0.7f, 0}),
                             color);
        }
    }
    RectTransform* field = MenuUiKit::Box(view, "FeedbackField", {0.5f, 0.43f}, {760, 320});
    MenuUiKit::Panel(*field, Color::white(), true);
    auto* input = field->gameObject()->AddComponent<InputField>();
    Text* text = MenuUiKit::Label(*MenuUiKit::Fill(*field->gameObject(), "Text"), "", 36.0f);
    text->SetColor(Color::black());
    input->SetTextComponent(text);
    input->SetCharacterLimit(RatePopupTemplate::kFeedbackLimit);
    input->onValueChanged.Add(&popup, &Manager::OnTextChange);
    popup.m_InputFeedback = input;
    // The counter's first text repeats kFeedbackLimit by hand, so a new limit needs a new text
    // here too.
    popup.m_AmountInputText =
        MenuUiKit::Label(*MenuUiKit::Box(view, "Amount", {0.85f, 0.25f}, {200, 60}), "0/200", 32.0f);
    MenuTemplateButtons::Add(view, "Send", {0.5f, 0.12f}, {360, 120}, "feedback_send",
                             MenuTemplateButtons::Call(popup, &Manager::OnClick_FeedBack));
}

void BuildContent(GameObject& root, RectTransform& safeView) {
    auto* popup = root.GetComponent<Manager>();
    popup->m_GameInfoData = AssetDatabase::FindFirst<state::GameInfoDataSO>();
    GameObject& screen = *safeView.gameObject();
    RectTransform* shield = MenuUiKit::Fill(screen, "Shield");
    MenuUiKit::Panel(*shield, MenuUiKit::kDim, true);
    popup->m_ShieldButton = shield->gameObject()->AddComponent<core::UIButton>();
    // Starts disabled, so a tap on the backdrop can't close the popup until the button is made
    // interactable.
    popup->m_ShieldButton->SetInteractable(false);
    popup->m_ShieldButton->onClick().Add(MenuTemplateButtons::Call(*popup, &Manager::ReleaseCanvas));
    RectTransform* panelRect = MenuUiKit::Box(screen, "Panel", {0.5f, 0.5f}, {900, 900});
    MenuUiKit::Panel(*panelRect, MenuUiKit::kPanel, true);
    GameObject& panel = *panelRect->gameObject();
    StarView(panel, *popup);
    popup->m_Thanks = &View(panel, "Thanks", "rate_thanks", false);
    FeedbackView(panel, *popup);
}

}  // namespace

void RatePopupTemplate::Register() {
    Addressables::Catalog().AddTemplate(kKey, Build());
}

Prefab RatePopupTemplate::Build() {
    return flow::ScreenTemplate(kKey, Travion::ElementType::Of<Travion::PopupRateElement>(),
                                flow::ScreenAnimation::Bubble, BuildContent,
                                [](GameObject& root) { return root.AddComponent<Manager>(); });
}

}  // namespace app::menus
