/*
 * Creates an object with the screenshot component and keeps it across scene loads; each call makes
 * another one.
 */
#include "app/dashboard/ScreenshotRoot.h"

#include "dashboard/Screenshot/SaveRenderTexture.h"
#include "engine/core/GameObject.h"

namespace app::dashboard {

engine::GameObject* CreateScreenshotRoot() {
    engine::GameObject* root = engine::GameObject::Create("SaveRenderTexture");
    root->AddComponent<::dashboard::SaveRenderTexture>();
    engine::Object::DontDestroyOnLoad(root);
    return root;
}

}  // namespace app::dashboard
