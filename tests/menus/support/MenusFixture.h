#pragma once

#include <string>
#include <utility>

#include "app/flow/FlowAssets.h"
#include "app/menus/MenuTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/display/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/localization/LocalizationSettings.h"
#include "flow/Runtime/Components/TravionRuntimeController.h"
#include "flow/Runtime/Elements/ElementCollection.h"
#include "flow/Runtime/Observer/FlowObservable.h"
#include "state/support/StateFixture.h"

// The player save loaded, English ("," between thousands) and Spanish (".") tables selected in English,
// and the menu templates registered. StartFlow loads the game's manager scene with its elements.
class MenusFixture : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        engine::Screen::SetResolution(1080, 1920);
        input = std::make_shared<engine::ScriptedInputSource>();
        engine::Input::SetSource(input);
        engine::LocalizationDatabase& database = engine::LocalizationSettings::Database();
        database.AddLocale({"en", "English", ","});
        database.AddLocale({"es", "Español", "."});
        for (const auto& [entry, text] :
             {std::pair{"not_enough_money", "Not enough cash"},
              std::pair{"feature_unlocked", "{content} unlocked"}, std::pair{"wheels", "Wheels"}})
            database.SetString("en", "KestrunString", entry, text);
        engine::LocalizationSettings::SetDefaultStringTable("KestrunString");
        SelectLocale("en");
        player->LoadData();
        app::menus::RegisterMenuTemplates();
    }

    static void SelectLocale(const char* code) {
        engine::LocalizationSettings::SetSelectedLocale(engine::LocalizationSettings::GetLocale(code));
    }

    void StartFlow() {
        app::flow::RegisterFlowAssets();
        engine::SceneManager::LoadScene(app::flow::kManagerScene, engine::LoadSceneMode::Additive);
        for (int i = 0; i < 5 && !Runtime(); ++i) Frame();
        ASSERT_NE(Runtime(), nullptr);
    }
    static Travion::TravionRuntimeController* Runtime() {
        Travion::TravionRuntimeController* runtime = Travion::TravionRuntimeController::instance();
        return runtime && runtime->isActive() ? runtime : nullptr;
    }
    // The live instance of an element class's screen, or none.
    template <class T>
    static engine::GameObject* ScreenOf() {
        const Travion::ElementCollection* elements = Travion::TravionRuntimeController::GetElements();
        auto* element = elements ? elements->GetElement(&Travion::ElementType::Of<T>()) : nullptr;
        return element ? element->runtimeInstance.Get() : nullptr;
    }
    // The back key, pressed in the next frame.
    void PressBack() {
        input->KeyPress(engine::Time::frameCount() + 1, engine::KeyCode::Escape);
        Frames(3);
    }
    // Runs frames of `step` seconds for about that many seconds.
    static void Run(double seconds, double step = 0.05) {
        for (double t = 0; t < seconds - 1e-9; t += step) Frame(step);
    }

    std::shared_ptr<engine::ScriptedInputSource> input;  // scripted keys and pointers
};
