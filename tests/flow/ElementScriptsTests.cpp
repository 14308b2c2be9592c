/*
 * Checks the game's concrete element classes and the data around them. One table of class names
 * and kinds is held against the type registry and against the manager asset in the content folder,
 * so a class missing from either fails by name. Other cases cover malformed manager JSON, payload
 * records carried in std::any, the static popup flags, and the calls that two elements make into
 * the menu code and the application. SetUp registers the classes, which the lookups by name rely
 * on.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "app/flow/FlowAssets.h"
#include "engine/core/Application.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "flow/ElementScripts/ElementScripts.h"
#include "flow/ElementScripts/MainMenuElement.h"
#include "flow/ElementScripts/PopupDailyBonusElement.h"
#include "flow/ElementScripts/PopupQuitGameElement.h"
#include "flow/ElementScripts/PopupRemoveAdsElement.h"
#include "flow/ElementScripts/PopupStartKnockOutElement.h"
#include "flow/ElementScripts/PopupUnlockFeatureElement.h"
#include "flow/Runtime/Elements/TravionManager.h"
#include "flow/Runtime/Observer/FlowListenerComponent.h"
#include "flow/Seams/MainMenuUIUpdateHook.h"
#include "platform/DataFolders.h"
#include "support/EngineFixture.h"

using Travion::ElementType;
using Travion::PopupRemoveAdsElement;
using Travion::PopupStartKnockOutElement;

namespace {

// One expected row: the class name without its namespace, and whether the class derives from
// UIFlowElement. A new element class needs a row here to be covered by the two table tests.
struct ElementClass {
    const char* name;
    bool isUI;
};

// Every screen, popup and scene of the game.
constexpr ElementClass kElementClasses[] = {
    {"GamePlayElement", false},
    {"LoadingElement", false},
    {"UIInGameElement", true},
    {"MainMenuElement", true},
    {"GarageElement", true},
    {"GameTutorialElement", true},
    {"LevelCompletedElement", true},
    {"NitroMainMenuElement", true},
    {"NitroLevelCompletedElement", true},
    {"MainMenuStreetRacingElement", true},
    {"PopupStreetRacingCompletedElement", true},
    {"PopupKnockOutCompletedElement", true},
    {"PopupStartKnockOutElement", true},
    {"PopupRenewKnockOutElement", true},
    {"PopupChallengeElement", true},
    {"PopupLoseNitroChallengeElement", true},
    {"PopupTutorialNitroChallengeElement", true},
    {"PopupTutorialStreetRacingChallengeElement", true},
    {"PopupGiftElement", true},
    {"PopupRewardChestElement", true},
    {"PopupSuggestElement", true},
    {"RewardElement", true},
    {"PopupDailyBonusElement", true},
    {"PopupUnlockFeatureElement", true},
    {"PopupBattlePassElement", true},
    {"PopupPurchaseBattlePassElement", true},
    {"PopupPurchaseVipCarElement", true},
    {"PopupOfferCarElement", true},
    {"PopupStarterPackElement", true},
    {"PopupLuckyWheelElement", true},
    {"PopupStoreElement", true},
    {"PopupRemoveAdsElement", true},
    {"PopupSettingElement", true},
    {"PopupLanguageElement", true},
    {"SelectFlagElement", true},
    {"PopupRateElement", true},
    {"PopupNotificationElement", true},
    {"PopupQuitGameElement", true},
    {"PopupLevelUpElement", true},
};

class FakeMainMenu final : public Travion::IMainMenuUIUpdate {
public:
    // Counts instead of resetting anything, so a test can tell one call from none or several.
    void ResetUpdate() override { ++resets; }
    int resets = 0;  // calls so far
};

}  // namespace

class ElementScriptsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Travion::RegisterElementScripts();
    }
};

TEST_F(ElementScriptsTest, EveryElementClassIsRegisteredWithItsKindAndMakesAnAssetOfItsClass) {
    for (const ElementClass& entry : kElementClasses) {
        SCOPED_TRACE(entry.name);
        // The lookup takes the full name, such as "Travion.MainMenuElement", while the record
        // found keeps "MainMenuElement" and "Travion" in separate fields.
        const ElementType* type = ElementType::FindByName(std::string("Travion.") + entry.name);
        // Fatal on purpose: the lines below dereference the pointer, so a missing class ends the
        // test here with its name in the trace.
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->name, entry.name);
        EXPECT_EQ(type->nameSpace, "Travion");
        EXPECT_EQ(type->isUI, entry.isUI);
        ASSERT_TRUE(type->create);
        const std::unique_ptr<Travion::TravionElement> asset = type->create();
        EXPECT_EQ(dynamic_cast<Travion::UIFlowElement*>(asset.get()) != nullptr, entry.isUI);
        // typeid of the dereferenced pointer gives the dynamic class, so a factory that makes a
        // base class or a sibling fails even when the UI check passes.
        EXPECT_EQ(std::type_index(typeid(*asset)), type->cppType);
    }
}

TEST_F(ElementScriptsTest, TheGamesManagerAssetListsEveryElementClassOnce) {
    std::ifstream in(platform::DataFolders::ContentPath() / "flow" / "TravionManager.json");
    ASSERT_TRUE(in.good());
    std::ostringstream text;
    text << in.rdbuf();
    // Opened before the parse, so errors logged while the asset is read are counted.
    engine::ScopedLogCapture capture;
    const std::unique_ptr<Travion::TravionManager> manager = app::flow::ParseTravionManager(text.str());
    EXPECT_EQ(capture->Count(engine::LogType::Error), 0u) << "no class skipped";
    // A set drops repeats. Equal sizes below therefore mean that no class is listed twice, and the
    // last loop then proves that each table row is present.
    std::set<std::string> listed;
    for (const auto& element : manager->elementCollection.elements) {
        ASSERT_TRUE(element);
        listed.insert(element->elementType->name);
        // Classes that are not UI have to be referenced as scenes and UI classes must not be. In
        // the table, GamePlayElement and LoadingElement are the two that need a scene.
        EXPECT_EQ(element->reference.IsScene(), !element->elementType->isUI) << element->elementType->name;
    }
    EXPECT_EQ(listed.size(), manager->elementCollection.elements.size()) << "each class once";
    for (const ElementClass& entry : kElementClasses) EXPECT_EQ(listed.count(entry.name), 1u) << entry.name;
}

TEST_F(ElementScriptsTest, AManagerAssetOfTheWrongShapeLogsOneLineAndKeepsTheRest) {
    // One malformed input, a text that must appear in the log, the number of elements that survive
    // and the number of errors, which is 1 unless a row says otherwise.
    struct Case {
        const char* json;
        const char* logged;
        size_t elements;
        size_t errors = 1;
    };
    // The row with three entries shows that parsing goes on past a bad one: 3 has no class name
    // and "Travion.Nothing" is unknown, which makes two errors, while MainMenuElement is kept as
    // the one element.
    const Case cases[] = {
        {R"({"sortingOrderOffset":"x"})", "'sortingOrderOffset' has an unusable value", 0},
        {R"({"elements":5})", "'elements' is not a list", 0},
        {R"({"elements":[{"class":7}]})", "element 0 has no class name", 0},
        {R"({"elements":[3, {"class":"Travion.MainMenuElement"}, {"class":"Travion.Nothing"}]})",
         "element 0 has no class name", 1, 2},
        {R"([1])", "is not a JSON object", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        engine::ScopedLogCapture capture;
        const std::unique_ptr<Travion::TravionManager> manager = app::flow::ParseTravionManager(c.json);
        // Even input that is not an object yields a manager, so callers get defaults and not null.
        ASSERT_TRUE(manager);
        // No row supplies a usable offset, so 5 is the default and has to survive the string "x"
        // in the first row.
        EXPECT_EQ(manager->sortingOrderOffset, 5);
        EXPECT_EQ(manager->elementCollection.elements.size(), c.elements);
        EXPECT_TRUE(capture->ContainsText(c.logged));
        EXPECT_EQ(capture->Count(engine::LogType::Error), c.errors);
    }
}

TEST_F(ElementScriptsTest, PayloadRecordsTravelAsThePayloadOfAnAdd) {
    const Travion::PopupDailyBonusElement::ActiveData dailyDefaults;
    EXPECT_FALSE(dailyDefaults.financeCanvas);
    EXPECT_FALSE(dailyDefaults.isClick);

    bool closed = false;
    Travion::PopupUnlockFeatureElement::ActiveData unlock;
    unlock.content = "Street racing unlocked";
    unlock.viewPort = {0.5f, 0.25f};
    unlock.sizeDelta = {400.0f, 300.0f};
    // Captures the local by reference, so calling the copy read back from the payload still sets
    // this flag.
    unlock.onClose = [&closed] { closed = true; };
    // std::any stores a copy of the record, so the reads below check what travelled and not the
    // original.
    const std::any payload = unlock;
    const auto read =
        Travion::FlowListenerComponent::Convert<Travion::PopupUnlockFeatureElement::ActiveData>(payload);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->content, "Street racing unlocked");
    EXPECT_EQ(read->viewPort, engine::Vector2(0.5f, 0.25f));
    EXPECT_EQ(read->sizeDelta, engine::Vector2(400.0f, 300.0f));
    EXPECT_FALSE(read->imageContent);
    read->onClose();
    EXPECT_TRUE(closed);

    // The same payload read as another record type gives nothing. The capture takes the error that
    // a wrong type logs.
    engine::ScopedLogCapture capture;
    EXPECT_FALSE(
        Travion::FlowListenerComponent::Convert<Travion::PopupDailyBonusElement::ActiveData>(payload));
}

TEST_F(ElementScriptsTest, RemoveAdsOfferArmsTheMenuPopupOnceThenStaysDisarmed) {
    EXPECT_TRUE(PopupRemoveAdsElement::IsForceShow());
    EXPECT_FALSE(PopupRemoveAdsElement::IsShowInMainMenu());
    // The first call spends the pending offer and arms the menu popup, so the two flags swap:
    // true/false becomes false/true.
    PopupRemoveAdsElement::ForceShow();
    EXPECT_FALSE(PopupRemoveAdsElement::IsForceShow());
    EXPECT_TRUE(PopupRemoveAdsElement::IsShowInMainMenu());
    PopupRemoveAdsElement::SetIsShowInMainMenu(false);  // the menu opened the popup
    // The offer is already spent, so the popup flag just cleared stays false.
    PopupRemoveAdsElement::ForceShow();
    EXPECT_FALSE(PopupRemoveAdsElement::IsShowInMainMenu()) << "a second ForceShow does nothing";
}

TEST_F(ElementScriptsTest, RemoveAdsOfferDisabledBeforeTheTriggerNeverArms) {
    // Clears the pending offer without arming the popup, which leaves the following ForceShow with
    // nothing to spend.
    PopupRemoveAdsElement::DisableForceShow();
    PopupRemoveAdsElement::ForceShow();
    EXPECT_FALSE(PopupRemoveAdsElement::IsForceShow());
    EXPECT_FALSE(PopupRemoveAdsElement::IsShowInMainMenu());
}

TEST_F(ElementScriptsTest, FlagsStartAtTheirInitialValuesAfterAReset) {
    EXPECT_TRUE(PopupStartKnockOutElement::CheckShowPopup());
    PopupStartKnockOutElement::SetCheckShowPopup(false);
    EXPECT_FALSE(PopupStartKnockOutElement::CheckShowPopup());
    PopupRemoveAdsElement::ForceShow();
    // The flags are static and would otherwise carry over between tests. Flags of both classes
    // have been changed by now, so the checks below can pass just because the reset restores them.
    engine::Engine::Reset(std::make_unique<engine::ManualClock>());
    EXPECT_TRUE(PopupStartKnockOutElement::CheckShowPopup());
    EXPECT_TRUE(PopupRemoveAdsElement::IsForceShow());
    EXPECT_FALSE(PopupRemoveAdsElement::IsShowInMainMenu());
}

TEST_F(ElementScriptsTest, HomeMenuContentResetGoesThroughTheInstalledMenuCode) {
    Travion::MainMenuElement element;
    {
        // The inner scope limits the capture to the call made while no menu code is installed.
        // That call has to warn and return.
        engine::ScopedLogCapture capture;
        element.UpdateContent();
        EXPECT_TRUE(
            capture->Contains(engine::LogType::Warning, "Travion: MainMenuUIUpdate is not installed"));
    }
    FakeMainMenu menu;
    // The hook is given the address of a local, so it has to be uninstalled before the test
    // returns.
    Travion::MainMenuUIUpdateHook::Install(&menu);
    element.UpdateContent();
    EXPECT_EQ(menu.resets, 1);
    Travion::MainMenuUIUpdateHook::Uninstall(&menu);
    EXPECT_EQ(Travion::MainMenuUIUpdateHook::Get(), nullptr);
}

TEST_F(ElementScriptsTest, QuitButtonQuitsTheApplication) {
    Travion::PopupQuitGameElement element;
    // Checked first so that the request seen afterwards can come from the click alone.
    EXPECT_FALSE(engine::Application::quitRequested());
    element.OnClick_QuitGame();
    EXPECT_TRUE(engine::Application::quitRequested());
}
