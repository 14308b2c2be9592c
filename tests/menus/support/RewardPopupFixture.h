#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/flow/FlowAssets.h"
#include "app/flow/ScreenTemplates.h"
#include "app/menus/MenuTemplates.h"
#include "core/Seams/RewardedAdsHook.h"
#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/display/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/localization/LocalizationSettings.h"
#include "flow/ElementScripts/GarageElement.h"
#include "flow/Runtime/Components/TravionRuntimeController.h"
#include "flow/Runtime/Elements/ElementCollection.h"
#include "flow/Runtime/GameCommand.h"
#include "flow/Runtime/Loading/BaseLoadingTypeController.h"
#include "flow/Runtime/Loading/LoadingController.h"
#include "race/GamePlay/GamePlayManager.h"
#include "state/Economic/EconomicEventChannelSO.h"
#include "state/support/GarageFixture.h"

// A director whose end-of-race chain only counts its calls.
class CountingDirector : public race::GamePlayManager {
public:
    void HandleCompleted() override { ++completed; }
    int completed = 0;
};

// A rewarded advert that is ready or not, as the test says; a ready one rewards at once.
class ScriptedAds final : public core::IRewardedAdsHook {
public:
    void ShowRewardAds(std::function<void()> actionDone, const std::string& position) override {
        placements.push_back(position);
        if (ready && actionDone) actionDone();
    }
    bool IsViewRewardAds() const override { return false; }
    void SetIsViewRewardAds(bool) override {}

    bool ready = true;
    std::vector<std::string> placements;  // asked for, in order
};

// The garage fixture's catalogue loaded behind the economy hub, the menu templates and a stand-in garage
// screen registered, the flow's manager scene running, a scripted ad policy and a counting director that
// the end-of-race popups are opened with.
class RewardPopupFixture : public GarageFixture {
protected:
    void SetUp() override {
        GarageFixture::SetUp();
        engine::Screen::SetResolution(1080, 1920);
        input = std::make_shared<engine::ScriptedInputSource>();
        engine::Input::SetSource(input);
        engine::LocalizationSettings::Database().AddLocale({"en", "English", ","});
        engine::LocalizationSettings::SetSelectedLocale(engine::LocalizationSettings::GetLocale("en"));
        Load();
        hub = engine::AssetDatabase::Create<state::EconomicEventChannelSO>("EconomicEventChannelSO");
        hub->gameInfoData = gameInfo;
        hub->gamePlayData = gamePlay;
        hub->financeData = finance;
        hub->currentEconomic = economy;
        app::menus::RegisterMenuTemplates();
        engine::Addressables::Catalog().AddTemplate(
            "Flow/GarageElement",
            app::flow::ScreenTemplate("Flow/GarageElement",
                                      Travion::ElementType::Of<Travion::GarageElement>(),
                                      app::flow::ScreenAnimation::None));
        app::flow::RegisterFlowAssets();
        engine::SceneManager::LoadScene(app::flow::kManagerScene, engine::LoadSceneMode::Additive);
        for (int i = 0; i < 5; ++i) Frame();
        core::RewardedAdsHook::Install(&ads);
        engine::GameObject* holder = engine::GameObject::Create("CountingDirector");
        holder->SetActive(false);
        director = holder->AddComponent<CountingDirector>();
    }
    void TearDown() override {
        core::RewardedAdsHook::Uninstall(&ads);
        GarageFixture::TearDown();
    }

    // Opens the element's popup with the director as its payload; its component once it is up.
    template <class Element, class Popup>
    Popup* Open() {
        Travion::GameCommand::Add<Element>()
            .ActiveData(static_cast<race::GamePlayManager*>(director))
            .Build();
        Frames(3);
        engine::GameObject* screen = ScreenOf<Element>();
        return screen ? screen->GetComponent<Popup>() : nullptr;
    }
    // The live instance of an element class's screen, or none.
    template <class T>
    static engine::GameObject* ScreenOf() {
        const Travion::ElementCollection* elements = Travion::TravionRuntimeController::GetElements();
        auto* element = elements ? elements->GetElement(&Travion::ElementType::Of<T>()) : nullptr;
        engine::GameObject* screen = element ? element->runtimeInstance.Get() : nullptr;
        return screen && screen->activeInHierarchy() ? screen : nullptr;
    }
    // Runs frames of 0.05 s for about that many seconds.
    static void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.05) Frame(0.05);
    }
    // The input shield, loading overlay 0, is up.
    static bool ShieldUp() {
        const Travion::LoadingController* loading = Travion::LoadingController::instance();
        if (!loading || loading->controllers.empty()) return false;
        const Travion::BaseLoadingTypeController* overlay = loading->controllers[0].Get();
        return overlay && overlay->isShow();
    }
    // The garage stand-in closes and the popup below is on top again.
    void CloseGarage() {
        Travion::GameCommand::Release<Travion::GarageElement>().Build();
        Frames(3);
    }
    // The back key, pressed in the next frame.
    void PressBackKey() {
        input->KeyPress(engine::Time::frameCount() + 1, engine::KeyCode::Escape);
        Frames(3);
    }
    int32_t Cash() const { return finance->GetFinanceElement(state::FinanceType::Cash)->Value().Value(); }

    std::shared_ptr<engine::ScriptedInputSource> input;  // scripted keys
    state::EconomicEventChannelSO* hub = nullptr;
    ScriptedAds ads;
    CountingDirector* director = nullptr;
};
