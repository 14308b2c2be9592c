/*
 * Builds the flag picker screen and puts it in the addressables catalog under its key. Build()
 * gives the screen template a function that adds the manager and BuildContent, which fills the
 * safe view and hands the manager its data assets and list. The list gets Row as its template, so
 * rows are described apart from the panel that shows them. Flag clicks go to the row's item, while
 * the close button goes to the manager.
 */
#include "app/menus/SelectFlagTemplate.h"

#include <array>

#include "app/flow/ScreenTemplates.h"
#include "app/menus/MenuTemplateButtons.h"
#include "app/menus/MenuUiKit.h"
#include "engine/assets/Addressables.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "flow/ElementScripts/SelectFlagElement.h"
#include "menus/Pickers/SelectFlagItem.h"
#include "menus/Pickers/SelectFlagManager.h"
#include "race/Roster/CountryDataSO.h"
#include "state/GameInfo/GameInfoDataSO.h"

namespace app::menus {
namespace {

using namespace engine;
using Manager = ::menus::SelectFlagManager;
using Item = ::menus::SelectFlagItem;

constexpr float kRowHeight = 150.0f;
constexpr Color kMark{0.3f, 0.85f, 0.4f, 1.0f};

// One row: four flags, each a button with its selection mark as first child.
void Row(GameObject& row) {
    auto* rect = row.AddComponent<RectTransform>();
    rect->SetSizeDelta({0, kRowHeight});
    auto* item = row.AddComponent<Item>();
    // Pairs an image field with its click handler, so slot i sets both from one entry. Keep the
    // pairs in step, or a tap on one flag would run another flag's handler.
    const std::array<std::pair<Ref<Image>*, void (Item::*)()>, 4> slots{
        std::pair{&item->m_Flag1, &Item::OnClick_Flag1}, std::pair{&item->m_Flag2, &Item::OnClick_Flag2},
        std::pair{&item->m_Flag3, &Item::OnClick_Flag3}, std::pair{&item->m_Flag4, &Item::OnClick_Flag4}};
    for (size_t i = 0; i < slots.size(); ++i) {
        // The anchors split the row into quarters and centre a flag in its quarter: i = 0 gives
        // 0.125, i = 3 gives 0.875.
        RectTransform* flag = MenuUiKit::Box(row, "Flag" + std::to_string(i + 1),
                                             {0.125f + 0.25f * float(i), 0.5f}, {160, 120});
        *slots[i].first = MenuUiKit::Panel(*flag, Color::white(), true);
        RectTransform* mark = MenuUiKit::Box(*flag->gameObject(), "Selected", {1.0f, 0.0f}, {48, 48});
        MenuUiKit::Panel(*mark, kMark);
        // Marks start hidden, so a new row shows no selection.
        mark->gameObject()->SetActive(false);
        flag->gameObject()->AddComponent<Button>()->onClick.Add(item, slots[i].second);
    }
}

void BuildContent(GameObject& root, RectTransform& safeView) {
    // The manager must already be on the root, as the pointer is used without a check.
    auto* picker = root.GetComponent<Manager>();
    picker->m_CountryData = AssetDatabase::FindFirst<race::CountryDataSO>();
    picker->m_GameInfoData = AssetDatabase::FindFirst<state::GameInfoDataSO>();
    GameObject& screen = *safeView.gameObject();
    MenuUiKit::Panel(*MenuUiKit::Fill(screen, "Dim"), MenuUiKit::kDim, true);
    RectTransform* panelRect = MenuUiKit::Box(screen, "Panel", {0.5f, 0.5f}, {900, 1400});
    MenuUiKit::Panel(*panelRect, MenuUiKit::kPanel, true);
    GameObject& panel = *panelRect->gameObject();
    MenuUiKit::LocalizedLabel(*MenuUiKit::Box(panel, "Title", {0.5f, 0.95f}, {800, 100}), "select_flag",
                              56.0f);

    const auto [viewport, content, scroll] = MenuUiKit::VerticalList(panel, {0.5f, 0.47f}, {840, 1150});
    auto* list = viewport->gameObject()->AddComponent<RecyclingListView>();
    list->SetScrollRect(scroll);
    // Must equal the height Row() sets on its rect, hence the shared constant.
    list->SetRowHeight(kRowHeight);
    list->SetRowTemplate(Prefab{"SelectFlagRow", Row});
    picker->m_RecyclingList = list;

    MenuTemplateButtons::Add(panel, "Close", {0.95f, 0.97f}, {90, 90}, "",
                             MenuTemplateButtons::Call(*picker, &Manager::ReleaseCanvas));
}

}  // namespace

void SelectFlagTemplate::Register() {
    Addressables::Catalog().AddTemplate(kKey, Build());
}

Prefab SelectFlagTemplate::Build() {
    return flow::ScreenTemplate(kKey, Travion::ElementType::Of<Travion::SelectFlagElement>(),
                                flow::ScreenAnimation::Bubble, BuildContent,
                                [](GameObject& root) { return root.AddComponent<Manager>(); });
}

}  // namespace app::menus
