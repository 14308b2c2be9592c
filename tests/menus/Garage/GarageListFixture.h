/*
 * Builds a garage list on a canvas and records what its cells report, so that tests can drive the
 * game's cells without the rest of the garage screen. SetUp prepares the texts and the catalogue;
 * a test then calls MakeList and fills the list through the list's own update calls. Unlocks and
 * clicks land in the click member, and prices are paid from the fixture's finance object.
 * GrantingAds answers advert requests for as long as the object lives. CellOf, Order and Shown
 * read the outcome back from the active cells.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/menus/GarageElementTemplate.h"
#include "core/Seams/RewardedAdsHook.h"
#include "engine/core/GameObject.h"
#include "engine/display/Screen.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "menus/Garage/ButtonVehicleOption.h"
#include "menus/Garage/GarageListView.h"
#include "menus/Garage/IButtonVehicleClick.h"
#include "state/support/GarageFixture.h"

// What the cells told their panel.
class RecordingClick : public menus::IButtonVehicleClick {
public:
    void OnUnlock(state::BaseVehicleDataSO* item, state::VehicleUnlockType type) override {
        unlocks.emplace_back(item, type);
    }
    void OnClick(state::BaseVehicleDataSO* item, menus::ButtonVehicleOption*) override {
        clicks.push_back(item);
    }

    std::vector<std::pair<state::BaseVehicleDataSO*, state::VehicleUnlockType>> unlocks;
    std::vector<state::BaseVehicleDataSO*> clicks;
};

// A rewarded advert that is granted at once, or not, as the test says.
class GrantingAds : public core::IRewardedAdsHook {
public:
    // The hook is tied to the object's lifetime, so a GrantingAds local to one test does not stay
    // installed for the next.
    GrantingAds() { core::RewardedAdsHook::Install(this); }
    ~GrantingAds() override { core::RewardedAdsHook::Uninstall(this); }
    void ShowRewardAds(std::function<void()> actionDone, const std::string& position) override {
        // The position is noted before the grant is decided, so a refused advert is listed too.
        positions.push_back(position);
        // The callback runs inside this call, so its effect can be checked without running a
        // frame. A refused request drops the callback; setting grant afterwards does not revive
        // it.
        if (grant && actionDone) actionDone();
    }
    bool IsViewRewardAds() const override { return false; }
    void SetIsViewRewardAds(bool) override {}

    bool grant = true;
    std::vector<std::string> positions;
};

// The garage catalogue loaded, English texts for the cells, and a list of the game's cells in a safe view
// of a given width; the garage body is the race body until a test picks another.
class GarageListFixture : public GarageFixture {
protected:
    void SetUp() override {
        GarageFixture::SetUp();
        engine::Screen::SetResolution(1080, 1920);
        engine::LocalizationDatabase& database = engine::LocalizationSettings::Database();
        database.AddLocale({"en", "English", ","});
        // The cell fills in {level}: an unlock level of 10 reads "Unlocks at level 10".
        for (const auto& [entry, text] :
             {std::pair{"level_unlock_at", "Unlocks at level {level}"},
              std::pair{"daily_reward", "Daily reward"}, std::pair{"battle_pass", "Battle pass"},
              std::pair{"purchase", "Purchase"}})
            database.SetString("en", "KestrunString", entry, text);
        engine::LocalizationSettings::SetDefaultStringTable("KestrunString");
        engine::LocalizationSettings::SetSelectedLocale(engine::LocalizationSettings::GetLocale("en"));
        Load();
        vehicle->GarageOnActive();
    }

    menus::GarageListView* MakeList(float width, int32_t cells) {
        engine::GameObject* root = engine::GameObject::Create("Garage");
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
        auto* view =
            engine::GameObject::Create("List", root->transform())->AddComponent<engine::RectTransform>();
        view->SetSizeDelta({width, 1000});
        auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        auto* content =
            engine::GameObject::Create("Content", view->transform())->AddComponent<engine::RectTransform>();
        // These anchors stretch the content across the view and pin it to the top edge. Its width
        // therefore follows the view, while sizeDelta().y is the full height, which the layout
        // test reads directly.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        scroll->SetContent(content);
        scroll->SetViewport(view);
        auto* list = root->AddComponent<menus::GarageListView>();
        list->safeView = view;
        list->scrollRect = scroll;
        list->cellTemplate = app::menus::GarageElementTemplate::CellTemplate();
        // Both &click and the captured this point into the fixture, so the list may be used only
        // while the fixture lives. The body is asked for through a function, so a later
        // SetGarageBody takes effect without a new list.
        list->Initialization(
            &click, [this] { return vehicle->GetGarageBody(); }, finance);
        list->SetCount(cells);
        Frame();
        return list;
    }
    static menus::ButtonVehicleOption* CellOf(const menus::GarageListView& list,
                                              const state::BaseVehicleDataSO* item) {
        // IsSelected(item) matches the cell by the item it shows, not by the player's selection:
        // tests find car_02's cell this way while car_01 is selected. Inactive spare cells are
        // skipped.
        for (menus::ButtonVehicleOption* cell : list.Buttons())
            if (cell->gameObject()->activeSelf() && cell->IsSelected(item)) return cell;
        return nullptr;
    }
    static std::vector<std::string> Order(const menus::GarageListView& list) {
        std::vector<std::string> ids;
        for (const menus::ButtonVehicleOption* cell : list.Buttons())
            if (cell->gameObject()->activeSelf() && cell->Data()) ids.push_back(cell->Data()->id);
        return ids;
    }
    static bool Shown(const engine::Component* component) {
        return component && component->gameObject()->activeSelf();
    }
    static bool Shown(const engine::GameObject* object) { return object && object->activeSelf(); }

    RecordingClick click;
};
