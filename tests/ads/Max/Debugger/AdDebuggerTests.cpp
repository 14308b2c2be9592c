/*
 * Drives the debug menu's advert categories, the unit rows and the unit panel through their public
 * buttons and fields, against a counting service and the network fake. Services and unit providers
 * are registered first, since the debugger code finds them through their interfaces rather than by
 * argument. The clicks then travel from a button to the service or the unit, and the tests read
 * back the recorded calls, the row texts or the log. Prefabs are built in code, so a panel can be
 * shown without asset files.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/Core/Ads/AdServiceDebugger.h"
#include "ads/Core/Ads/IAdService.h"
#include "ads/Core/Ads/Tracking/AdTrack.h"
#include "ads/Max/AdUnit/AdUnitInterstitial.h"
#include "ads/Max/AdUnit/AdUnitRewarded.h"
#include "ads/Max/Debugger/AdMaxDebugger.h"
#include "ads/Max/Debugger/AdUnitVisualizer.h"
#include "ads/Max/Debugger/IDebuggerInterstitialProvider.h"
#include "ads/Max/Debugger/IDebuggerRewardProvider.h"
#include "ads/Max/Debugger/PanelAdMaxDebugger.h"
#include "ads/Max/Debugger/PanelAdMaxDebuggerTemplate.h"
#include "ads/support/AdsFixture.h"
#include "engine/assets/PrefabAsset.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/ui/EventData.h"
#include "services/Core/Interface/IDebuggerCategory.h"
#include "services/Core/Utility/InterfaceInheritorFinder.h"

using namespace Morvik::Advertisement;
using namespace Morvik::Advertisement::Max;

namespace {

// An ad service that only counts.
class CountingService : public IAdService {
public:
    void Init() override {}
    bool IsInterstitialReady() const override { return true; }
    // Runs the close callback before returning, so a test can check its effects straight after the
    // click without running a frame.
    bool ShowInterstitial(std::string_view placement, std::function<void()> onClose) override {
        shown.push_back("inter " + std::string(placement));
        if (onClose) onClose();
        return true;
    }
    // Differs from the interstitial and banner answers, so the category's fields must show both
    // "True" and "False". Showing a rewarded video still works, because the method below doesn't
    // look at this.
    bool IsRewardedVideoReady() const override { return false; }
    void ShowRewardedVideo(std::string_view placement, std::function<void()> onReceive) override {
        shown.push_back("reward " + std::string(placement));
        if (onReceive) onReceive();
    }
    bool IsBannerShowing() const override { return true; }
    void ShowBanner() override { shown.push_back("banner show"); }
    void HideBanner() override { shown.push_back("banner hide"); }
    void DestroyBanner() override { shown.push_back("banner destroy"); }
    std::vector<std::string> shown;
};

// A provider's units as the panel sees them.
class UnitsProvider : public IDebuggerInterstitialProvider, public IDebuggerRewardProvider {
public:
    // The list is copied but the units are not: they stay owned by the test and must live as long
    // as a panel row points at them.
    std::vector<AdUnit*> InterstitialIds() const override { return interstitials; }
    std::vector<AdUnit*> RewardIds() const override { return rewards; }
    std::vector<AdUnit*> interstitials;
    std::vector<AdUnit*> rewards;
};

std::vector<std::string> Names(const std::vector<Morvik::DebuggerButton>& buttons) {
    std::vector<std::string> names;
    for (const auto& button : buttons) names.push_back(button.Name);
    return names;
}

class AdDebuggerTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        // Has to follow the base set-up, which installs the fake network this call starts.
        InitializeNetwork();
    }
    // A row object as the panel's row template builds it.
    static engine::Prefab RowTemplate() {
        return {
            "Row", [](engine::GameObject& row) {
                auto* visualizer = row.AddComponent<AdUnitVisualizer>();
                // Each text is a child object of the row itself, so it belongs to the same
                // hierarchy as the visualizer that writes to it.
                auto text = [&row](const char* name) {
                    return engine::GameObject::Create(name, row.transform())->AddComponent<engine::Text>();
                };
                visualizer->txtId = text("Id");
                visualizer->txtState = text("State");
                visualizer->txtRevenue = text("Revenue");
            }};
    }
};

TEST_F(AdDebuggerTest, TheServiceCategoryReadsAndDrivesTheRegisteredService) {
    AdServiceDebugger category;
    EXPECT_EQ(category.Name(), "AdService");
    EXPECT_TRUE(category.Buttons().empty());
    // Without a service the category still answers: no buttons, and a single field that says so.
    ASSERT_EQ(category.Fields().size(), 1u);
    EXPECT_EQ(category.Fields()[0].Name, "AdService");
    EXPECT_EQ(category.Fields()[0].Value, "Not Exist");

    // The same category object is used before and after registration, so it must look the service
    // up on each call and not keep the first answer.
    CountingService service;
    IAdService::Register(&service);
    const auto buttons = category.Buttons();
    EXPECT_EQ(Names(buttons),
              (std::vector<std::string>{"Show Interstitial", "Raise Interstitial NotReady",
                                        "Show Rewarded Video", "Raise Rewarded Video NotReady", "Show Banner",
                                        "Hide Banner", "Destroy Banner"}));
    // Seven buttons are pressed but five calls are expected: the two "NotReady" buttons must not
    // reach the service's show methods.
    for (const auto& button : buttons) button.Action();
    EXPECT_EQ(service.shown, (std::vector<std::string>{"inter test", "reward test", "banner show",
                                                       "banner hide", "banner destroy"}));
    const auto fields = category.Fields();
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[0].Name, "Is Interstitial Ready");
    EXPECT_EQ(fields[0].Value, "True");
    EXPECT_EQ(fields[1].Value, "False");
    EXPECT_EQ(fields[2].Name, "Is Banner Showing");
}

TEST_F(AdDebuggerTest, TwoNotReadyClicksWithinFiveSecondsSendOneReport) {
    CountingService service;
    IAdService::Register(&service);
    AdTrack::StartOpportunity(EAdFormat::Interstitial);
    // Six seconds pass before the first click and two before the second. Only the second falls
    // within five seconds of an earlier click, so two clicks give one "show_fail" record.
    Frame(6);
    // Index 1 is "Raise Interstitial NotReady". The button is copied out of a temporary category
    // that is gone by the next line, so its action must not depend on that object.
    const auto raise = AdServiceDebugger().Buttons()[1];
    raise.Action();
    Frame(2);
    raise.Action();
    size_t reports = 0;
    for (const auto& track : sink.Tracks())
        if (track["action_name"] == "show_fail") {
            ++reports;
            EXPECT_EQ(track["placement"], "debugger");
        }
    EXPECT_EQ(reports, 1u);
}

TEST_F(AdDebuggerTest, TheCanvasFindsBothCategoriesAndTheNetworkCategoryIsNamedInWords) {
    std::vector<std::string> names;
    for (const auto& category :
         Morvik::InterfaceInheritorFinder::CreateInstancesOfAllInheritors<Morvik::IDebuggerCategory>())
        names.push_back(category->Name());
    // The comparison is exact, so another category linked into this test program, or a changed
    // order, fails here.
    EXPECT_EQ(names, (std::vector<std::string>{"AdService", "Ad Max Debugger"}));

    AdMaxDebugger network;
    EXPECT_TRUE(network.Fields().empty());
    const auto buttons = network.Buttons();
    EXPECT_EQ(Names(buttons), (std::vector<std::string>{"Show Debugger Panel", "Show Max Debugger"}));
    // Index 1 is "Show Max Debugger", which must go straight to the network client, once per
    // click.
    buttons[1].Action();
    EXPECT_EQ(max->CallCount("ShowMediationDebugger"), 1u);
}

TEST_F(AdDebuggerTest, ARowShowsStateColourAndPriceAndItsClickLoadsWithoutCallbacks) {
    AdUnitInterstitial unit;
    unit.SetAdId("inter-1");
    unit.SetIdentifier("interstitial_main");
    unit.Init();
    engine::GameObject* row = engine::Instantiate(RowTemplate());
    auto* visualizer = row->GetComponent<AdUnitVisualizer>();
    visualizer->SetAdUnit(&unit);
    // Checked before a frame runs, so SetAdUnit must fill in the identifier and id itself. State
    // and price are read only after a frame.
    EXPECT_EQ(visualizer->txtId->text(), "interstitial_main\ninter-1");
    Frame();
    EXPECT_EQ(visualizer->txtState->text(), "None");
    EXPECT_EQ(visualizer->txtRevenue->text(), "");

    engine::PointerEventData click;
    // The script has to be in place before the click, because the click is what starts the load.
    // The one-second delay leaves time to see "Loading".
    max->ScriptLoad("inter-1", {.delay = 1, .revenue = 0.0125});
    visualizer->OnPointerClick(click);
    Frame();
    EXPECT_EQ(visualizer->txtState->text(), "Loading");
    EXPECT_TRUE(visualizer->txtState->color() == AdUnitVisualizer::StateColor(EAdUnitState::Loading));
    // The first frame lets the scripted second pass; the second lets the row pick up the new
    // state, whichever of the two is updated first.
    Frame(1);
    Frame();
    EXPECT_EQ(visualizer->txtState->text(), "Loaded");
    // The row shows the price per thousand impressions with two decimals: 0.0125 * 1000 = 12.50.
    EXPECT_EQ(visualizer->txtRevenue->text(), "$12.50");
    EXPECT_TRUE(visualizer->txtState->color() == engine::Color(0, 1, 0, 1));

    visualizer->OnPointerClick(click);  // loaded: shows it
    Frames(3);
    EXPECT_EQ(visualizer->txtState->text(), "Displayed");
    // The price belongs to a loaded advert only, so it disappears once the advert is on screen.
    EXPECT_EQ(visualizer->txtRevenue->text(), "");
    visualizer->OnPointerClick(click);  // displayed: nothing
    Frame();
    EXPECT_EQ(unit.State(), EAdUnitState::Displayed);
}

TEST_F(AdDebuggerTest, ThePanelListsTheProvidersUnitsAndClosesItself) {
    // None of these units is initialised or loaded; the panel must list them all the same.
    AdUnitInterstitial inter;
    inter.SetAdId("i-1");
    AdUnitRewarded first;
    first.SetAdId("r-1");
    AdUnitRewarded second;
    second.SetAdId("r-2");
    UnitsProvider units;
    units.interstitials = {&inter};
    units.rewards = {&first, &second};
    IDebuggerInterstitialProvider::Register(&units);
    IDebuggerRewardProvider::Register(&units);
    CountingService service;
    IAdService::Register(&service);

    // The capture starts before the call that is expected to log.
    engine::ScopedLogCapture log;
    EXPECT_EQ(PanelAdMaxDebugger::Show(), nullptr);
    EXPECT_TRUE(
        log->Contains(engine::LogType::Error, "PanelAdMaxDebugger template not found in the resources"));

    // Registered only after the failed attempt above, so a missing template must not be
    // remembered: the next Show has to look again.
    engine::Resources::RegisterLoader(PanelAdMaxDebugger::kResourceName, [] {
        return std::make_unique<engine::PrefabAsset>(
            PanelAdMaxDebugger::kResourceName,
            engine::Prefab{
                "PanelAdMaxDebugger", [](engine::GameObject& root) {
                    auto* panel = root.AddComponent<PanelAdMaxDebugger>();
                    panel->rowTemplate = RowTemplate();
                    panel->interstitialContainer =
                        engine::GameObject::Create("Interstitials", root.transform())->transform();
                    panel->rewardedContainer =
                        engine::GameObject::Create("Rewarded", root.transform())->transform();
                    panel->btnClose =
                        engine::GameObject::Create("Close", root.transform())->AddComponent<engine::Button>();
                    panel->btnShowInterstitial =
                        engine::GameObject::Create("Inter", root.transform())->AddComponent<engine::Button>();
                    panel->btnShowRewarded = engine::GameObject::Create("Reward", root.transform())
                                                 ->AddComponent<engine::Button>();
                }});
    });
    PanelAdMaxDebugger* panel = PanelAdMaxDebugger::Show();
    ASSERT_NE(panel, nullptr);
    // The rows are counted and read only after a frame has run on the new panel.
    Frame();
    ASSERT_EQ(panel->interstitialContainer->childCount(), 1);
    ASSERT_EQ(panel->rewardedContainer->childCount(), 2);
    auto rowUnit = [](engine::Transform* container, int index) {
        return container->GetChild(index)->gameObject()->GetComponent<AdUnitVisualizer>()->Unit();
    };
    // The rewarded rows keep the provider's order, and each points at the very unit it was given,
    // not at a copy.
    EXPECT_EQ(rowUnit(panel->rewardedContainer.Get(), 0), &first);
    EXPECT_EQ(rowUnit(panel->rewardedContainer.Get(), 1), &second);

    panel->btnShowInterstitial->onClick.Raise();
    panel->btnShowRewarded->onClick.Raise();
    EXPECT_EQ(service.shown, (std::vector<std::string>{"inter visualier", "reward visualier"}));
    // Both log lines come from the callbacks the panel passes along, which the counting service
    // runs during the click.
    EXPECT_TRUE(log->Contains(engine::LogType::Log, "Interstitial closed"));
    EXPECT_TRUE(log->Contains(engine::LogType::Log, "Rewarded"));

    // The handle turns false once the panel is destroyed, which a raw pointer can't tell. After
    // the close click and the frame, only the handle may be used.
    engine::Ref<PanelAdMaxDebugger> handle = panel;
    panel->btnClose->onClick.Raise();
    Frame();
    EXPECT_FALSE(handle);
}

TEST_F(AdDebuggerTest, TheShippedPanelTemplateWiresEveryPart) {
    AdUnitInterstitial inter;
    inter.SetAdId("i-1");
    AdUnitRewarded reward;
    reward.SetAdId("r-1");
    UnitsProvider units;
    units.interstitials = {&inter};
    units.rewards = {&reward};
    IDebuggerInterstitialProvider::Register(&units);
    IDebuggerRewardProvider::Register(&units);
    CountingService service;
    IAdService::Register(&service);

    // Takes the place of the hand-built prefab of the previous test, so the wiring checked below
    // is the template's own.
    PanelAdMaxDebuggerTemplate::RegisterResource();
    PanelAdMaxDebugger* panel = PanelAdMaxDebugger::Show();
    ASSERT_NE(panel, nullptr);
    // A part left unwired stops the test here, before the clicks below would go through a null
    // reference.
    ASSERT_TRUE(panel->btnClose && panel->btnShowInterstitial && panel->btnShowRewarded);
    Frame();
    ASSERT_EQ(panel->interstitialContainer->childCount(), 1);
    ASSERT_EQ(panel->rewardedContainer->childCount(), 1);
    auto* row = panel->interstitialContainer->GetChild(0)->gameObject()->GetComponent<AdUnitVisualizer>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Unit(), &inter);
    // The row template is nested in the panel's, so its three texts need their own check.
    EXPECT_TRUE(row->txtId && row->txtState && row->txtRevenue);
    panel->btnShowRewarded->onClick.Raise();
    EXPECT_EQ(service.shown, std::vector<std::string>{"reward visualier"});
    engine::Ref<PanelAdMaxDebugger> handle = panel;
    panel->btnClose->onClick.Raise();
    Frame();
    EXPECT_FALSE(handle);
}

}  // namespace
