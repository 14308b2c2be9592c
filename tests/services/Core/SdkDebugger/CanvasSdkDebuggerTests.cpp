/*
 * Tests the SDK debugger canvas from its registered types to the texts on screen. A test registers
 * checks and categories by type, calls SdkDebugger::Show, and reads the result back through Rows
 * and Panels or presses a button through Click. The type registry, the inheritor cache and the
 * static members of the test types outlive a single test, so SetUp and TearDown have to reset them
 * in order. Checks are read when the canvas is created, while category panels are drawn again when
 * a hidden canvas is shown.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Debug.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "services/Core/Interface/IFirebaseTracking.h"
#include "services/Core/Interface/IRemoteConfig.h"
#include "services/Core/SdkDebugger/CanvasSdkDebugger.h"
#include "services/Core/SdkDebugger/CanvasSdkDebuggerTemplate.h"
#include "services/Core/SdkDebugger/DebuggerCategoryT.h"
#include "services/Core/SdkDebugger/DebuggerElement.h"
#include "services/Core/SdkDebugger/DebuggerElementField.h"
#include "services/Core/SdkDebugger/SdkDebugger.h"
#include "services/Core/SdkDebugger/ValidatorElement.h"
#include "services/Core/Utility/InterfaceInheritorFinder.h"
#include "services/support/ServicesFixture.h"

using engine::Color;
using engine::GameObject;
using engine::LogType;
using Morvik::CanvasSdkDebugger;
using Morvik::DebuggerButton;
using Morvik::DebuggerField;
using Morvik::EValidatorLevel;
using Morvik::SdkDebugger;
using Morvik::ValidatorElement;

namespace {

// Each pair of level and result is a type of its own with its own static name. Two checks with the
// same pair would be one type and overwrite each other's name.
template <EValidatorLevel L, bool Valid>
class FixedCheck : public Morvik::IValidator {
public:
    EValidatorLevel Level() const override { return L; }
    std::string Name() const override { return name; }
    bool IsValid() const override { return Valid; }
    static inline std::string name;  // set by the test registering it
};
using PassingCheck = FixedCheck<EValidatorLevel::Warning, true>;
using WarningCheck = FixedCheck<EValidatorLevel::Warning, false>;
using NoneCheck = FixedCheck<EValidatorLevel::None, false>;
using BeyondErrorCheck = FixedCheck<static_cast<EValidatorLevel>(7), false>;

// Shows a live value, a button that counts its clicks and one without an action.
class GarageStatsDebugger : public Morvik::DebuggerCategoryT<GarageStatsDebugger> {
public:
    // The second button has an empty action, so a click on it must do nothing and not fail.
    std::vector<DebuggerButton> Buttons() const override {
        return {DebuggerButton("Add cash", [] { ++clicks; }), DebuggerButton("Nothing", {})};
    }
    std::vector<DebuggerField> Fields() const override {
        return {DebuggerField("Cash", std::to_string(cash)), DebuggerField("Level", "7")};
    }
    // Static, because a test registers the type and holds no instance on which it could set a
    // value.
    static inline int cash = 0;    // the live value shown
    static inline int clicks = 0;  // clicks on "Add cash"
};

// Has no fields at all.
class ButtonsOnlyDebugger : public Morvik::DebuggerCategoryT<ButtonsOnlyDebugger> {
public:
    std::vector<DebuggerButton> Buttons() const override {
        return {DebuggerButton("Reset", [] {})};
    }
    std::vector<DebuggerField> Fields() const override { return {}; }
};

// Throws while its panel is being filled, after the category itself was found without trouble.
class BrokenDebugger : public Morvik::DebuggerCategoryT<BrokenDebugger> {
public:
    std::vector<DebuggerButton> Buttons() const override { return {}; }
    std::vector<DebuggerField> Fields() const override { throw std::runtime_error("no save loaded"); }
};

// Only has to be registered for its check to turn valid; what is logged is dropped. The using
// declaration keeps the base's other LogEvent overloads visible, which the override would hide.
class Sink : public Morvik::IFirebaseTracking {
public:
    using IFirebaseTracking::LogEvent;
    void LogEvent(std::string_view, const std::vector<platform::AnalyticsParameter>&) override {}
    void SetUserProperty(std::string_view, std::string_view) override {}
};

// Claims to have fetched its data and answers each request with the caller's fallback.
class Source : public Morvik::IRemoteConfig {
public:
    bool IsDataFetched() const override { return true; }
    std::string GetRemoteConfigData(std::string_view, std::string_view fallback) const override {
        return std::string(fallback);
    }
};

// One check row as shown.
struct Row {
    std::string name;
    std::string status;
    Color color;
    // Compares member by member, so a colour has to match exactly and not just roughly.
    bool operator==(const Row& other) const = default;
};

// One category panel as shown: its name, its field rows and its button labels.
struct Panel {
    std::string name;
    std::vector<std::pair<std::string, std::string>> fields;
    std::vector<std::string> buttons;
    // The order of fields and buttons counts as well.
    bool operator==(const Panel& other) const = default;
};

// The SDK's own types and only the test's; the canvas template in the resources.
class CanvasSdkDebuggerTest : public ServicesFixture {
protected:
    void SetUp() override {
        // Cleared before the base SetUp, so that types registered there stay. The inheritor cache
        // is emptied after it, or it could still answer with types from an earlier registry.
        engine::TypeRegistry::Clear();
        ServicesFixture::SetUp();
        Morvik::InterfaceInheritorFinder::ClearCache();
        Morvik::CanvasSdkDebuggerTemplate::RegisterResource();
        GarageStatsDebugger::cash = 0;
        GarageStatsDebugger::clicks = 0;
    }
    void TearDown() override {
        ServicesFixture::TearDown();
        // Removes the test's types, puts the SDK's back and then empties the cache, so that later
        // tests in the same process do not meet the checks and categories of this one.
        engine::TypeRegistry::Clear();
        Morvik::RegisterSdkTypes();
        Morvik::InterfaceInheritorFinder::ClearCache();
    }

    template <class T>
    static void Check(const std::string& name) {
        // The same text is the type's registered short name and the name that the check reports in
        // its row.
        T::name = name;
        engine::TypeRegistry::Register<T, Morvik::IValidator>(
            {"Tests." + name, name, "Tests", false, false, {"Morvik.IValidator"}});
    }
    // The panel's title is the short name split into words: "GarageStatsDebugger" is shown as
    // "Garage Stats Debugger".
    template <class T>
    static void Category(const std::string& shortName) {
        engine::TypeRegistry::Register<T, Morvik::IDebuggerCategory>(
            {"Tests." + shortName, shortName, "Tests", false, false, {"Morvik.IDebuggerCategory"}});
    }

    // Null while there is no canvas: asking does not create one, Show does. A hidden canvas is
    // still returned.
    static GameObject* Canvas() { return CanvasSdkDebugger::Instance(); }

    static std::vector<Row> Rows() {
        std::vector<Row> rows;
        // The argument true includes inactive objects, so the rows of a hidden canvas can be read
        // too.
        for (const ValidatorElement* row : Canvas()->GetComponentsInChildren<ValidatorElement>(true))
            rows.push_back({row->txtName->text(), row->txtStatus->text(), row->txtStatus->color()});
        return rows;
    }

    static std::vector<Panel> Panels() {
        std::vector<Panel> panels;
        for (const Morvik::DebuggerElement* element :
             Canvas()->GetComponentsInChildren<Morvik::DebuggerElement>(true)) {
            Panel panel{element->txtCategoryName->text(), {}, {}};
            // Searches below the panel's own grid, so fields and buttons of other panels do not
            // get mixed in.
            for (const auto* field :
                 element->grid->gameObject()->GetComponentsInChildren<Morvik::DebuggerElementField>(true))
                panel.fields.emplace_back(field->title->text(), field->value->text());
            for (const auto* button :
                 element->grid->gameObject()->GetComponentsInChildren<engine::Button>(true))
                panel.buttons.push_back(button->gameObject()->GetComponentInChildren<engine::Text>()->text());
            panels.push_back(std::move(panel));
        }
        return panels;
    }

    // Clicks the panel button with the label.
    static void Click(const std::string& label) {
        // Leaves out inactive buttons, unlike Panels, so a button on a hidden canvas is not found.
        // If labels repeat, the first match is pressed.
        for (engine::Button* button : Canvas()->GetComponentsInChildren<engine::Button>()) {
            if (button->gameObject()->GetComponentInChildren<engine::Text>()->text() != label) continue;
            engine::BaseEventData data;
            // Submitting presses the button without a pointer position or a raycast.
            button->OnSubmit(data);
            return;
        }
        // Marks the test as failed but lets it run on.
        ADD_FAILURE() << "no button " << label;
    }
};

TEST_F(CanvasSdkDebuggerTest, ChecksShowValidInGreenOrInvalidInTheirLevelsColour) {
    Check<PassingCheck>("PassingCheck");
    Check<WarningCheck>("WarningCheck");
    Check<NoneCheck>("NoneCheck");
    Check<BeyondErrorCheck>("BeyondErrorCheck");
    SdkDebugger::Show();

    ASSERT_NE(Canvas(), nullptr);
    EXPECT_TRUE(Canvas()->activeSelf());
    const Color red{1, 0, 0, 1};
    // The three SDK checks come first, then the test's in the order of their registration. A valid
    // check is green whatever its level. Invalid ones take the colour of their level: yellow for
    // Warning, white for None, and red also for a level of 7, beyond the named ones.
    EXPECT_EQ(Rows(), (std::vector<Row>{
                          {"IFirebaseTracking", "Invalid", red},
                          {"IRemoteConfig", "Invalid", red},
                          {"MorvikSetting", "Invalid", red},
                          {"PassingCheck", "Valid", Color(0, 1, 0, 1)},
                          {"WarningCheck", "Invalid", Color(1, 235.0f / 255.0f, 4.0f / 255.0f, 1)},
                          {"NoneCheck", "Invalid", Color(1, 1, 1, 1)},
                          {"BeyondErrorCheck", "Invalid", red},
                      }));
}

TEST_F(CanvasSdkDebuggerTest, StatusesAreReadAtCreationAndANewCanvasReadsThemAgain) {
    SdkDebugger::Show();
    Sink sink;
    Source source;
    Morvik::IFirebaseTracking::Register(&sink);
    Morvik::IRemoteConfig::Register(&source);
    // Hiding and showing keeps the canvas, so the rows still say "Invalid" although both services
    // are registered by now.
    Canvas()->SetActive(false);
    SdkDebugger::Show();
    EXPECT_EQ(Rows().at(0).status, "Invalid");

    engine::Object::Destroy(Canvas());
    // Destroy takes effect at the end of the frame; until then the old canvas could still be
    // found.
    Frame();
    EXPECT_EQ(Canvas(), nullptr);
    SdkDebugger::Show();
    const std::vector<Row> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (Row{"IFirebaseTracking", "Valid", ValidatorElement::ValidColor}));
    EXPECT_EQ(rows[1], (Row{"IRemoteConfig", "Valid", ValidatorElement::ValidColor}));
}

TEST_F(CanvasSdkDebuggerTest, EachCategoryHasAPanelWithItsNameFieldsAndButtons) {
    Category<GarageStatsDebugger>("GarageStatsDebugger");
    Category<ButtonsOnlyDebugger>("ButtonsOnlyDebugger");
    // Set before Show, because the fields are read when the panel is drawn.
    GarageStatsDebugger::cash = 250;
    SdkDebugger::Show();

    EXPECT_EQ(Panels(),
              (std::vector<Panel>{
                  {"Garage Stats Debugger", {{"Cash", "250"}, {"Level", "7"}}, {"Add cash", "Nothing"}},
                  {"Buttons Only Debugger", {}, {"Reset"}},
              }));
    Click("Add cash");
    Click("Add cash");
    Click("Nothing");
    // Two clicks on "Add cash" count; the one on "Nothing" changes nothing.
    EXPECT_EQ(GarageStatsDebugger::clicks, 2);
}

TEST_F(CanvasSdkDebuggerTest, ASecondShowBuildsNoSecondCanvasAndShowingAgainRedrawsThePanels) {
    Category<GarageStatsDebugger>("GarageStatsDebugger");
    SdkDebugger::Show();
    GameObject* first = Canvas();
    // The canvas is still visible here, so this call must find it and build nothing.
    SdkDebugger::Show();
    EXPECT_EQ(Canvas(), first);
    EXPECT_EQ(GameObject::FindObjectsOfType<CanvasSdkDebugger>().size(), 1u);

    // The canvas has to be hidden first, as the panels are drawn again when it becomes visible.
    Canvas()->SetActive(false);
    GarageStatsDebugger::cash = 900;
    SdkDebugger::Show();
    Frame();  // the rows of the earlier drawing go at the end of the frame
    EXPECT_EQ(Canvas(), first);
    EXPECT_EQ(Panels(),
              (std::vector<Panel>{
                  {"Garage Stats Debugger", {{"Cash", "900"}, {"Level", "7"}}, {"Add cash", "Nothing"}},
              }));
    // The redraw covers the panels and does not add the check rows a second time.
    EXPECT_EQ(Rows().size(), 3u);
}

TEST_F(CanvasSdkDebuggerTest, APanelThatFailsToDrawIsReportedAndTheOthersAreBuilt) {
    Category<BrokenDebugger>("BrokenDebugger");
    Category<ButtonsOnlyDebugger>("ButtonsOnlyDebugger");
    engine::ScopedLogCapture log;
    SdkDebugger::Show();
    EXPECT_TRUE(log->Contains(LogType::Warning,
                              "Failed to create category element for Broken Debugger: no save loaded"));
    // Compares just the last panel, which leaves open what remains of the one that failed.
    EXPECT_EQ(Panels().back(), (Panel{"Buttons Only Debugger", {}, {"Reset"}}));
}

TEST_F(CanvasSdkDebuggerTest, WithoutItsTemplateNothingIsShownAndTheNextShowTriesAgain) {
    // Takes away the template that SetUp registered.
    engine::Resources::ClearLoaders();
    engine::ScopedLogCapture log;
    SdkDebugger::Show();
    EXPECT_TRUE(log->Contains(LogType::Error, "CanvasSdkDebugger template not found in Resources."));
    EXPECT_EQ(Canvas(), nullptr);

    Morvik::CanvasSdkDebuggerTemplate::RegisterResource();
    // The failure is not remembered: once the template is back, the same call builds the canvas.
    SdkDebugger::Show();
    ASSERT_NE(Canvas(), nullptr);
    EXPECT_EQ(Rows().size(), 3u);
}

TEST_F(CanvasSdkDebuggerTest, TheCloseButtonHidesTheCanvasAndKeepsIt) {
    SdkDebugger::Show();
    GameObject* canvas = Canvas();
    Click("Close");
    EXPECT_FALSE(canvas->activeSelf());
    // Closing deactivates the canvas without destroying it, so the next Show can use the same
    // object.
    EXPECT_EQ(Canvas(), canvas);
}

}  // namespace
