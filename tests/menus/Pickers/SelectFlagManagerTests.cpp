/*
 * Checks that the flag picker lays a flat list of country codes out in rows of four, marks the
 * slot whose code equals the player's saved code and stores a tapped flag. The fixture builds the
 * list, its row template and the picker by hand, and each test calls OnActive to fill the rows.
 * Shown() then turns the live rows back into text, so a test can compare the whole grid with one
 * literal. The saved code lives in gameInfo, which the picker and the tests share.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "menus/Pickers/SelectFlagItem.h"
#include "menus/Pickers/SelectFlagManager.h"
#include "state/support/StateFixture.h"

namespace {

using menus::SelectFlagItem;
using menus::SelectFlagManager;

// A flag picker over ten codes in a list tall enough for every row, with the player save loaded.
class SelectFlagTest : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        player->LoadData();
        // The second code of the list below, so its mark belongs in row 0, second slot.
        gameInfo->Data()->SetCountryCodePlayer("de");
        countries = engine::AssetDatabase::Create<race::CountryDataSO>("CountryDataSO");
        countries->flagCode = {"us", "de", "fr", "it", "es", "pt", "br", "vn", "jp", "kr"};
        engine::GameObject* root = engine::GameObject::Create("SelectFlag");
        root->AddComponent<engine::RectTransform>()->SetSizeDelta({500, 1000});
        root->AddComponent<engine::Canvas>();
        auto* scroll = root->AddComponent<engine::ScrollRect>();
        engine::GameObject* content = engine::GameObject::Create("Content", root->transform());
        scroll->SetContent(content->AddComponent<engine::RectTransform>());
        auto* list = root->AddComponent<engine::RecyclingListView>();
        list->SetScrollRect(scroll);
        // Five rows of 200 fit into the height of 1000, so the three rows needed for ten flags can
        // all be live without scrolling.
        list->SetRowHeight(200);
        list->SetRowTemplate(engine::Prefab{
            "Row", [](engine::GameObject& row) {
                row.AddComponent<engine::RectTransform>();
                auto* item = row.AddComponent<SelectFlagItem>();
                for (engine::Ref<engine::Image>* flag :
                     {&item->m_Flag1, &item->m_Flag2, &item->m_Flag3, &item->m_Flag4}) {
                    auto* image =
                        engine::GameObject::Create("Flag", row.transform())->AddComponent<engine::Image>();
                    // The mark has to be the first child of its image, because Shown() looks it up
                    // with GetChild(0).
                    engine::GameObject::Create("Mark", image->transform());
                    *flag = image;
                }
            }});
        picker = root->AddComponent<SelectFlagManager>();
        picker->m_RecyclingList = list;
        picker->m_CountryData = countries;
        picker->m_GameInfoData = gameInfo;
    }

    // Per row index: each slot as "-" (hidden), "code" or "code*" (marked).
    std::map<int, std::vector<std::string>> Shown() const {
        std::map<int, std::vector<std::string>> rows;
        picker->m_RecyclingList->ForEachRow([&rows](engine::GameObject& row, int index) {
            // A row object with a negative index has no place in the grid, so it is left out of
            // the map.
            if (index < 0) return;
            auto* item = row.GetComponent<SelectFlagItem>();
            const std::optional<std::string>* codes[] = {&item->flag1, &item->flag2, &item->flag3,
                                                         &item->flag4};
            engine::Image* images[] = {item->m_Flag1.Get(), item->m_Flag2.Get(), item->m_Flag3.Get(),
                                       item->m_Flag4.Get()};
            for (int i = 0; i < 4; ++i) {
                if (!images[i]->gameObject()->activeSelf()) {
                    rows[index].push_back("-");
                    continue;
                }
                const bool marked = images[i]->transform()->GetChild(0)->gameObject()->activeSelf();
                // A visible slot without a code becomes "?", which matches no expected grid and so
                // fails the comparison.
                rows[index].push_back(codes[i]->value_or("?") + (marked ? "*" : ""));
            }
        });
        return rows;
    }

    race::CountryDataSO* countries = nullptr;
    SelectFlagManager* picker = nullptr;
};

using Rows = std::map<int, std::vector<std::string>>;

// Ten codes need 10 / 4 rounded up, that is 3 rows, which leaves 3 * 4 - 10 = 2 slots to hide at
// the end.
TEST_F(SelectFlagTest, TenFlagsFillThreeRowsOfFourAndMarkThePlayersFlag) {
    picker->OnActive();
    EXPECT_EQ(picker->m_FlagLength, 10);
    EXPECT_EQ(picker->m_RecyclingList->rowCount(), 3);
    EXPECT_EQ(
        Shown(),
        (Rows{{0, {"us", "de*", "fr", "it"}}, {1, {"es", "pt", "br", "vn"}}, {2, {"jp", "kr", "-", "-"}}}));
}

TEST_F(SelectFlagTest, ATappedFlagIsStoredAtOnceAndEveryRowIsRemarked) {
    picker->OnActive();
    picker->m_RecyclingList->ForEachRow([](engine::GameObject& row, int index) {
        // The second slot of row 2 is code 2 * 4 + 1 = 9, the last one, "kr".
        if (index == 2) row.GetComponent<SelectFlagItem>()->OnClick_Flag2();
    });
    EXPECT_EQ(gameInfo->Data()->CountryCodePlayer(), "kr");
    // OnActive is not called again, so the tap itself must refresh the rows, including row 0,
    // where the old mark has to go.
    EXPECT_EQ(
        Shown(),
        (Rows{{0, {"us", "de", "fr", "it"}}, {1, {"es", "pt", "br", "vn"}}, {2, {"jp", "kr*", "-", "-"}}}));
}

// Codes are compared with their case: "DE" is not "de", and the picker falls back to no other
// flag.
TEST_F(SelectFlagTest, APlayerCodeNotAmongTheFlagsMarksNone) {
    gameInfo->Data()->SetCountryCodePlayer("DE");
    picker->OnActive();
    EXPECT_EQ(
        Shown(),
        (Rows{{0, {"us", "de", "fr", "it"}}, {1, {"es", "pt", "br", "vn"}}, {2, {"jp", "kr", "-", "-"}}}));
}

}  // namespace
