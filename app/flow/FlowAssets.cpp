/*
 * Registers what the flow needs: its element scripts, the builder of the manager scene and the
 * loader of the manager asset. The scene builder creates the runtime, the UI camera, the event
 * system and the loading screens, then lets the caller add objects of its own. The asset loader
 * reads a settings document from the content folder and turns each usable entry into an element,
 * while ParseTravionManager takes the same path from a string. Elements are created through the
 * type found under their class name.
 */
#include "app/flow/FlowAssets.h"

#include "engine/assets/Addressables.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Debug.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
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
#include "platform/json/SettingsFile.h"

namespace app::flow {
namespace {

using namespace engine;

// With the anchors in opposite corners, a size delta of 0 means exactly the parent's size.
RectTransform* FullRect(GameObject* object) {
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    return rect;
}

// The screen starts inactive, so it stays out of sight until it is activated.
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
    // Fully transparent, yet still a graphic across the whole canvas that can catch pointers meant
    // for what lies below.
    auto* shield = root->AddComponent<Image>();
    shield->SetColor(Color(0, 0, 0, 0));
    auto* controller = root->AddComponent<Travion::LoadingController>();

    // A screen's id is its position in the controllers list, so moving or removing one of these
    // blocks changes the ids of the screens after it.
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
    // Both containers are children of the runtime object, so they live and go with it.
    GameObject* elements = GameObject::Create("ElementContainer", runtimeObject->transform());
    GameObject* uiElements = GameObject::Create("UIElementContainer", runtimeObject->transform());
    auto* runtime = runtimeObject->AddComponent<Travion::TravionRuntimeController>();
    runtime->elementContainer = elements->transform();
    runtime->uiElementContainer = uiElements->transform();
    GameObject* camera = GameObject::Create("FlowUICamera");
    // It sees only the UI layer and draws over the scene cameras without clearing their picture.
    auto* uiCamera = camera->AddComponent<Camera>();
    // The layer's number becomes one bit of the mask; layer 5, for example, would give 1 << 5 =
    // 32.
    uiCamera->SetCullingMask(1 << LayerMask::NameToLayer("UI"));
    uiCamera->SetClearFlags(CameraClearFlags::Depth);
    uiCamera->SetDepth(100);
    camera->AddComponent<Travion::FlowUICamera>();
    // Pointers reach the screens and tell the race whether a touch began over them.
    GameObject* events = GameObject::Create("EventSystem");
    events->AddComponent<EventSystem>();
    events->AddComponent<StandaloneInputModule>();
    BuildLoadingController();
}

// The manager asset from its settings document; defaults when there is none.
std::unique_ptr<Travion::TravionManager> ReadTravionManager(
    const std::optional<platform::SettingsFile>& document) {
    auto manager = std::make_unique<Travion::TravionManager>();
    if (!document) return manager;
    document->Read("sortingOrderOffset", manager->sortingOrderOffset);
    document->Read("loadingShieldSortingOrder", manager->loadingShieldSortingOrder);
    const platform::Json* elements = document->Array(document->Root(), "elements");
    // Without an elements array the manager still comes back, with the two sorting orders handled
    // above and no elements.
    if (!elements) return manager;
    // A bad entry is reported and passed over, so the ones after it still load. The index in the
    // message counts every entry, skipped ones included: if entry 0 is bad, the next is still 1.
    for (size_t index = 0; index < elements->size(); ++index) {
        const platform::Json& entry = (*elements)[index];
        std::string className;
        if (!platform::JsonText::Read(entry, "class", className)) {
            document->Skip("element " + std::to_string(index) + " has no class name");
            continue;
        }
        const Travion::ElementType* type = Travion::ElementType::FindByName(className);
        // A type that has no create function is skipped as well, with the same message as an
        // unknown class.
        if (!type || !type->create) {
            document->Skip("element " + std::to_string(index) + " has the unknown class '" + className + "'");
            continue;
        }
        std::unique_ptr<Travion::TravionElement> element = type->create();
        element->SetName(type->name);
        document->Read(entry, "includeInBuild", element->includeInBuild);
        document->Read(entry, "canReActive", element->canReActive);
        std::string releaseMode;
        document->Read(entry, "releaseMode", releaseMode);
        // A mode name that Parse does not know becomes RELEASE_ON_CLOSE, so the entry is kept
        // instead of skipped.
        element->releaseMode = Travion::kElementReleaseModeNames.Parse(releaseMode)
                                   .value_or(Travion::ElementReleaseMode::RELEASE_ON_CLOSE);
        std::string asset;
        bool isScene = false;
        document->Read(entry, "asset", asset);
        document->Read(entry, "isScene", isScene);
        element->reference = Travion::AssetReferenceElement(engine::AssetReference(asset), isScene);
        // The address is taken before the move empties the pointer. The asset database then owns
        // the element, and the manager's collection is given only the raw pointer.
        Travion::TravionElement* raw = element.get();
        AssetDatabase::Add(std::move(element));
        manager->elementCollection.elements.emplace_back(raw);
    }
    return manager;
}

}  // namespace

// When the text yields no document, the result is a manager with default values, not null.
std::unique_ptr<Travion::TravionManager> ParseTravionManager(const std::string& json) {
    return ReadTravionManager(platform::SettingsFile::Parse(json, "TravionManager.json", "Flow manager"));
}

void RegisterFlowAssets(std::function<void()> managerObjects) {
    Travion::RegisterElementScripts();
    // The callback is moved into the scene builder and so lives as long as the registration. It
    // may be empty, and it runs last, when the flow's own objects already exist.
    SceneManager::RegisterScene(kManagerScene, [managerObjects = std::move(managerObjects)](Scene scene) {
        BuildManagerScene(scene);
        if (managerObjects) managerObjects();
    });
    // The catalogue key and the scene name are the same constant, so loading by key reaches the
    // builder registered above.
    Addressables::Catalog().AddScene(kManagerScene, kManagerScene);
    // The file is read inside the loader function, not during registration. A missing document
    // still gives a manager with defaults.
    Addressables::Catalog().AddDataAsset(
        Travion::PackagePath::ManagerPath(Travion::PackagePath::PathType::AssetsPath),
        []() -> std::unique_ptr<DataAsset> {
            return ReadTravionManager(platform::SettingsFile::Load(
                platform::DataFolders::ContentPath() / "flow" / "TravionManager.json", "Flow manager"));
        });
}

}  // namespace app::flow
