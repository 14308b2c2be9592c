/*
 * Common ground for the flow tests: a scripted engine, a manager asset with five test elements,
 * and shortcuts to make commands and record events. SetUp registers assets without loading the
 * manager scene. A test calls StartFlow when it needs the runtime, and the element pointers are
 * filled as the manager asset loads. Time then moves frame by frame, and callbacks append to the
 * log in the order they ran, which tests compare with the expected list.
 */
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "app/flow/FlowAssets.h"
#include "engine/assets/Addressables.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/display/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "flow/Runtime/Commands/AddCommand.h"
#include "flow/Runtime/Commands/ReleaseCommand.h"
#include "flow/Runtime/Components/TravionRuntimeController.h"
#include "flow/Runtime/Components/TravionUICanvas.h"
#include "flow/Runtime/Components/UIElementsRuntimeManager.h"
#include "flow/Runtime/Elements/TravionManager.h"
#include "flow/Runtime/Elements/UIFlowElement.h"
#include "flow/Runtime/Internal/PackagePath.h"
#include "flow/Runtime/Loading/LoadingController.h"
#include "flow/Runtime/Observer/FlowObservable.h"
#include "support/EngineFixture.h"

namespace flowtest {

// Test element classes: three screens, a world object, a scene, and a class the manager lacks.
class ScreenA : public Travion::UIFlowElement {};
class ScreenB : public Travion::UIFlowElement {};
class ScreenC : public Travion::UIFlowElement {};
class WorldObject : public Travion::TravionElement {};
class SceneElement : public Travion::TravionElement {};
class MissingScreen : public Travion::UIFlowElement {};

inline const char* kTestScene = "FlowTestScene";

// The manager scene of the app on a manual clock, with a manager asset listing the test elements.
// Screens are templates with a canvas, a scaler and a safe view; the scene element has three roots,
// the last one inactive.
class FlowFixture : public EngineFixture {
protected:
    // The base comes first, since the steps after it set state on the engine that it prepares.
    void SetUp() override {
        EngineFixture::SetUp();
        // Equal to the reference resolution of the screen templates, so width and height both give
        // a ratio of 1.
        engine::Screen::SetResolution(1080, 1920);
        input = std::make_shared<engine::ScriptedInputSource>();
        engine::Input::SetSource(input);
        app::flow::RegisterFlowAssets();
        RegisterTestAssets();
    }

    // Loads the manager scene and runs frames until the manager asset has loaded.
    void StartFlow() {
        LoadManagerScene();
        // Gives up after five frames and stops early once the runtime is active. The pointer is
        // tested first because the controller may not exist yet in the first frames.
        for (int i = 0; i < 5 && !(runtime() && runtime()->isActive()); ++i) Frame();
        // A fatal assertion needs a function that returns void, and on failure it leaves this
        // helper but not the test that called it.
        ASSERT_TRUE(runtime() && runtime()->isActive());
    }
    static void LoadManagerScene() {
        // Additive, so scenes that are already loaded stay in place.
        engine::SceneManager::LoadScene(app::flow::kManagerScene, engine::LoadSceneMode::Additive);
    }
    static Travion::TravionRuntimeController* runtime() {
        return Travion::TravionRuntimeController::instance();
    }
    static std::string ManagerKey() {
        return Travion::PackagePath::ManagerPath(Travion::PackagePath::PathType::AssetsPath);
    }

    template <class T>
    static const Travion::ElementType& Type() {
        // The one route from a C++ class to its type record, shared by the command helpers and the
        // asset setup below.
        return Travion::ElementType::Of<T>();
    }
    template <class T>
    static std::shared_ptr<Travion::AddCommand> Add() {
        return Travion::AddCommand::For(Type<T>());
    }
    template <class T>
    static std::shared_ptr<Travion::ReleaseCommand> Release() {
        return Travion::ReleaseCommand::For(Type<T>());
    }

    // Records the element events of a class as "label.Event".
    template <class T>
    void Listen(const std::string& label) {
        auto events = Travion::FlowObservable::Event<T>();
        events->OnActive.Add([this, label] { log.push_back(label + ".OnActive"); });
        events->OnActiveWithData.Add([this, label](const std::any& data) {
            // The pointer form of any_cast gives null for another type and does not throw, so such
            // a payload is recorded as "?".
            const int* value = std::any_cast<int>(&data);
            log.push_back(label + ".OnActiveWithData(" + (value ? std::to_string(*value) : "?") + ")");
        });
        events->OnRelease.Add([this, label](bool now) {
            log.push_back(label + ".OnRelease(" + (now ? "true" : "false") + ")");
        });
        // Decided at compile time, so UIEvent is not instantiated for classes such as WorldObject
        // that are no UI elements.
        if constexpr (std::is_base_of_v<Travion::UIFlowElement, T>) {
            auto ui = Travion::FlowObservable::UIEvent<T>();
            ui->OnReFocus.Add([this, label] { log.push_back(label + ".OnReFocus"); });
            ui->OnKeyBack.Add([this, label] { log.push_back(label + ".OnKeyBack"); });
        }
    }
    // A completion callback that records the instance it got.
    Travion::OnAddCommandCompleted Completion(const std::string& label) {
        return [this, label](engine::GameObject* instance) {
            // A null instance is recorded as "none", so a failed add can be told from a finished
            // one in the log.
            log.push_back(label + ".completed(" + (instance ? instance->name() : "none") + ")");
        };
    }
    static int StackOrder(size_t index) {
        return Travion::UIElementsRuntimeManager::elementsRuntime().at(index)->currentSortingOrder;
    }
    static size_t StackSize() { return Travion::UIElementsRuntimeManager::elementsRuntime().size(); }
    static bool ShieldOn() { return Travion::LoadingController::transparentEnable(); }
    // Input is scripted by frame number: a key set for Now() + 1 is seen by the next frame.
    static int64_t Now() { return engine::Time::frameCount(); }

    std::shared_ptr<engine::ScriptedInputSource> input;  // scripted keys and pointers
    std::vector<std::string> log;                        // recorded events
    // The element assets, made when the manager asset loads.
    ScreenA* a = nullptr;
    ScreenB* b = nullptr;
    ScreenC* c = nullptr;
    WorldObject* world = nullptr;
    SceneElement* scene = nullptr;

private:
    template <class T>
    T* MakeElement(Travion::TravionManager& manager, const std::string& key, bool isScene = false) {
        // The result is dropped. The call is there to have the type record looked up before an
        // asset of the class is created.
        Type<T>();
        T* element = engine::AssetDatabase::Create<T>(key);
        // The key is both the asset's name and the address it loads from, so it must match a
        // template or scene entry in the catalog below.
        element->reference = Travion::AssetReferenceElement(engine::AssetReference(key), isScene);
        // The list gets the same asset that the caller gets, so a test can read what the runtime
        // writes to it, such as the running instance.
        manager.elementCollection.elements.emplace_back(element);
        return element;
    }

    void RegisterTestAssets() {
        auto& catalog = engine::Addressables::Catalog();
        // This factory runs when the manager asset is loaded, not here. It captures the fixture,
        // which therefore has to be alive at that time.
        catalog.AddDataAsset(ManagerKey(), [this]() -> std::unique_ptr<engine::DataAsset> {
            auto manager = std::make_unique<Travion::TravionManager>();
            a = MakeElement<ScreenA>(*manager, "ScreenA");
            b = MakeElement<ScreenB>(*manager, "ScreenB");
            c = MakeElement<ScreenC>(*manager, "ScreenC");
            world = MakeElement<WorldObject>(*manager, "WorldObject");
            scene = MakeElement<SceneElement>(*manager, "SceneElement", true);
            // The type is looked up but no element is listed, which gives tests a class that the
            // manager cannot resolve.
            Type<MissingScreen>();
            return manager;
        });
        // The pointer is still null at this point. Passing a lambda puts off the read until a
        // screen is built, after the manager load has set it; passing the pointer itself would
        // freeze the null.
        catalog.AddTemplate("ScreenA", ScreenTemplate("ScreenA", [this] { return a; }));
        catalog.AddTemplate("ScreenB", ScreenTemplate("ScreenB", [this] { return b; }));
        catalog.AddTemplate("ScreenC", ScreenTemplate("ScreenC", [this] { return c; }));
        // Builds an empty object, as a world element needs none of the canvas parts.
        catalog.AddTemplate("WorldObject", engine::Prefab{"WorldObject", [](engine::GameObject&) {}});
        // The check keeps a scene that is still known from being registered twice. Its builder
        // captures nothing, so it may outlive the fixture that registered it.
        if (!engine::SceneManager::HasScene(kTestScene))
            engine::SceneManager::RegisterScene(kTestScene, [](engine::Scene) {
                engine::GameObject::Create("RootA");
                engine::GameObject::Create("RootB");
                engine::GameObject::Create("RootC")->SetActive(false);
            });
        catalog.AddScene("SceneElement", kTestScene);
    }

    template <class Get>
    static engine::Prefab ScreenTemplate(const char* name, Get element) {
        // Copies the getter, because the catalog keeps this builder after the function has
        // returned.
        return engine::Prefab{name, [element](engine::GameObject& root) {
                                  auto* rect = root.AddComponent<engine::RectTransform>();
                                  rect->SetSizeDelta({1080, 1920});
                                  root.AddComponent<engine::Canvas>();
                                  auto* scaler = root.AddComponent<engine::CanvasScaler>();
                                  scaler->SetReferenceResolution({1080, 1920});
                                  engine::GameObject* view =
                                      engine::GameObject::Create("SafeView", root.transform());
                                  auto* safe = view->AddComponent<engine::RectTransform>();
                                  // Anchors from 0 to 1 with a size delta of 0 stretch the safe
                                  // view over its whole parent, here 1080 by 1920.
                                  safe->SetAnchorMin({0, 0});
                                  safe->SetAnchorMax({1, 1});
                                  safe->SetSizeDelta({0, 0});
                                  auto* canvas = root.AddComponent<Travion::TravionUICanvas>();
                                  canvas->element = element();
                                  canvas->safeView = safe;
                              }};
    }
};

}  // namespace flowtest
