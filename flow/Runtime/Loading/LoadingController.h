#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "flow/Runtime/Loading/BaseLoadingTypeController.h"

namespace Travion {

// Holds the loading screens (the index is the loading id) and the transparent input shield, on a
// canvas above every screen.
class LoadingController : public engine::Component {
public:
    std::vector<engine::Ref<BaseLoadingTypeController>> controllers;  // editor-set; index = loading id

    static LoadingController* instance();
    static bool isInitialization();
    static int totalController();

    // Shows (hides) screen i and answers it; a bad id is logged and answers none.
    static BaseLoadingTypeController* LoadingOn(int i);
    static BaseLoadingTypeController* LoadingOff(int i);
    // Some screen counts as shown.
    static bool IsShow();
    static void EnableTransparent();
    static void DisableTransparent();
    static bool transparentEnable();
    static void SetUpShieldSortingOrder(int order);
    // Appends the screens or replaces the list.
    static void RegisterControllers(bool isAppend, const std::vector<BaseLoadingTypeController*>& screens);

    engine::Image* transparent() const { return m_Transparent.Get(); }

    void Awake() override;
    void LateUpdate() override;

private:
    static BaseLoadingTypeController* Screen(int i);
    static void SetTransparent(bool enable);

    engine::Ref<engine::Image> m_Transparent;  // the shield
};

}  // namespace Travion
