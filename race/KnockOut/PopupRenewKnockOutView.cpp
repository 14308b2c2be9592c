/*
 * Opens the start popup over the renew popup and releases the renew popup when its refocus event
 * arrives. The subscription lasts while this component is enabled.
 */
#include "race/KnockOut/PopupRenewKnockOutView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "flow/ElementScripts/PopupRenewKnockOutElement.h"
#include "flow/ElementScripts/PopupStartKnockOutElement.h"
#include "flow/Runtime/GameCommand.h"
#include "flow/Runtime/Observer/FlowObservable.h"

namespace race {

void PopupRenewKnockOutView::OnEnable() {
    Travion::FlowObservable::UIEvent<Travion::PopupRenewKnockOutElement>()->OnReFocus.Add(
        this, &PopupRenewKnockOutView::ReleaseCanvas);
}

void PopupRenewKnockOutView::OnDisable() {
    Travion::FlowObservable::UIEvent<Travion::PopupRenewKnockOutElement>()->OnReFocus.Remove(
        this, &PopupRenewKnockOutView::ReleaseCanvas);
}

void PopupRenewKnockOutView::OnClick() {
    engine::Transform* own = transform();
    // Hides the children but keeps this object active: disabling it would run OnDisable and remove
    // the handler that later releases the popup.
    for (int i = 0; i < own->childCount(); ++i) own->GetChild(i)->gameObject()->SetActive(false);
    Travion::GameCommand::Add<Travion::PopupStartKnockOutElement>().Build();
}

void PopupRenewKnockOutView::ReleaseCanvas() {
    Travion::GameCommand::Release<Travion::PopupRenewKnockOutElement>().Build();
}

}  // namespace race
