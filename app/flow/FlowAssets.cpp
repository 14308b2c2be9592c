#include "app/flow/FlowAssets.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Addressables.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "flow/ElementScripts/ElementScripts.h"
#include "flow/Runtime/Components/FlowUICamera.h"
#include "flow/Runtime/Components/TravionRuntimeController.h"
#include "flow/Runtime/Elements/ElementReleaseMode.h"
#include "flow/Runtime/Elements/TravionManager.h"
#include "flow/Runtime/Internal/PackagePath.h"
#include "flow/Runtime/Loading/DisplayLoading.h"
#include "flow/Runtime/Loading/FadeLoading.h"
#include "flow/Runtime/Loading/LoadingController.h"
#include "flow/Runtime/Loading/ProgressLoading.h"
#include "platform/DataFolders.h"
#include "platform/files/TextFiles.h"

namespace app::flow {
namespace {

using namespace engine;

RectTransform* FullRect(GameObject* object) {
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    return rect;
}

GameObject* Screen(const char* name, Transform* parent) {
    GameObject* object = GameObject::Create(name, parent);
    FullRect(object);
    object->SetActive(false);
    return object;
}

// The loading screens by id: 0 and 1 shown and hidden, 2 a fading cover, 3 the progress bar.
void BuildLoadingController() {
    GameObject* root = GameObject::Create("LoadingController");
    FullRect(root);
    root->AddComponent<Canvas>()->SetSortingOrder(100);
    root->AddComponent<CanvasScaler>();
    auto* shield = root->AddComponent<Image>();
    shield->SetColor(Color(0, 0, 0, 0));
    auto* controller = root->AddComponent<Travion::LoadingController>();

    for (const char* name : {"DisplayLoading0", "DisplayLoading1"}) {
        GameObject* screen = Screen(name, root->transform());
        screen->AddComponent<Image>();
        controller->controllers.emplace_back(screen->AddComponent<Travion::DisplayLoading>());
    }
    GameObject* fade = Screen("FadeLoading", root->transform());
    fade->AddComponent<CanvasGroup>();
    fade->AddComponent<Image>()->SetColor(Color(0, 0, 0, 1));
    controller->controllers.emplace_back(fade->AddComponent<Travion::FadeLoading>());

    GameObject* progress = Screen("ProgressLoading", root->transform());
    progress->AddComponent<CanvasGroup>();
    progress->AddComponent<Image>();
    GameObject* bar = GameObject::Create("ProgressBar", progress->transform());
    bar->AddComponent<RectTransform>();
    auto* slider = bar->AddComponent<Slider>();
    auto* loading = progress->AddComponent<Travion::ProgressLoading>();
    loading->progressSlider = slider;
    controller->controllers.emplace_back(loading);
}

void BuildManagerScene(Scene) {
    GameObject* runtimeObject = GameObject::Create("TravionRuntime");
    GameObject* elements = GameObject::Create("ElementContainer", runtimeObject->transform());
    GameObject* uiElements = GameObject::Create("UIElementContainer", runtimeObject->transform());
    auto* runtime = runtimeObject->AddComponent<Travion::TravionRuntimeController>();
    runtime->elementContainer = elements->transform();
    runtime->uiElementContainer = uiElements->transform();
    GameObject* camera = GameObject::Create("FlowUICamera");
    camera->AddComponent<Camera>();
    camera->AddComponent<Travion::FlowUICamera>();
    BuildLoadingController();
}

}  // namespace

std::unique_ptr<Travion::TravionManager> ParseTravionManager(const std::string& json) {
    auto manager = std::make_unique<Travion::TravionManager>();
    const nlohmann::json data = nlohmann::json::parse(json, nullptr, false);
    if (!data.is_object()) {
        Debug::LogError("The flow manager data is not a JSON object.");
        return manager;
    }
    manager->sortingOrderOffset = data.value("sortingOrderOffset", manager->sortingOrderOffset);
    manager->loadingShieldSortingOrder =
        data.value("loadingShieldSortingOrder", manager->loadingShieldSortingOrder);
    for (const auto& entry : data.value("elements", nlohmann::json::array())) {
        const std::string className = entry.value("class", std::string());
        const Travion::ElementType* type = Travion::ElementType::FindByName(className);
        if (!type || !type->create) {
            Debug::LogError("Unknown flow element class '" + className + "' skipped.");
            continue;
        }
        std::unique_ptr<Travion::TravionElement> element = type->create();
        element->SetName(type->name);
        element->includeInBuild = entry.value("includeInBuild", true);
        element->canReActive = entry.value("canReActive", true);
        element->releaseMode =
            Travion::kElementReleaseModeNames.Parse(entry.value("releaseMode", std::string()))
                .value_or(Travion::ElementReleaseMode::RELEASE_ON_CLOSE);
        element->reference = Travion::AssetReferenceElement(entry.value("asset", std::string()),
                                                            entry.value("isScene", false));
        Travion::TravionElement* raw = element.get();
        AssetDatabase::Add(std::move(element));
        manager->elementCollection.elements.emplace_back(raw);
    }
    return manager;
}

void RegisterFlowAssets() {
    Travion::RegisterElementScripts();
    SceneManager::RegisterScene(kManagerScene, BuildManagerScene);
    Addressables::Catalog().AddScene(kManagerScene, kManagerScene);
    Addressables::Catalog().AddDataAsset(
        Travion::PackagePath::ManagerPath(Travion::PackagePath::PathType::AssetsPath),
        []() -> std::unique_ptr<DataAsset> {
            return ParseTravionManager(platform::TextFiles::Read(platform::DataFolders::ContentPath() /
                                                                 "flow" / "TravionManager.json")
                                           .value_or(""));
        });
}

}  // namespace app::flow
