/*
 * Keeps both flags in one shared state object, so the static accessors work without a popup
 * instance. ForceShow trades the armed flag for the menu flag, so a second call does nothing until
 * SetIsForceShow(true) arms it again.
 */
#include "flow/ElementScripts/PopupRemoveAdsElement.h"

#include "engine/core/Engine.h"
#include "engine/core/ResettableState.h"

namespace Travion {
namespace {

struct RemoveAdsFlags {
    bool isForceShow = true;        // the automatic offer is armed
    bool isShowInMainMenu = false;  // the next menu show opens it
};

RemoveAdsFlags& Flags() {
    return engine::ResettableState<RemoveAdsFlags>();
}

}  // namespace

bool PopupRemoveAdsElement::IsForceShow() {
    return Flags().isForceShow;
}
void PopupRemoveAdsElement::SetIsForceShow(bool value) {
    Flags().isForceShow = value;
}
bool PopupRemoveAdsElement::IsShowInMainMenu() {
    return Flags().isShowInMainMenu;
}
void PopupRemoveAdsElement::SetIsShowInMainMenu(bool value) {
    Flags().isShowInMainMenu = value;
}

void PopupRemoveAdsElement::ForceShow() {
    if (!IsForceShow()) return;
    DisableForceShow();
    SetIsShowInMainMenu(true);
}

// A request already handed to the menu flag stays set.
void PopupRemoveAdsElement::DisableForceShow() {
    SetIsForceShow(false);
}

}  // namespace Travion
