/*
 * Builds the no-internet notification and runs the check behind its button. ShowPopupNoInternet
 * packs the texts and a try-again action into the popup's data; pressing the button starts
 * IECheckInternet, which closes the popup once a connection is found. The race code reaches this
 * through an installed adapter object.
 */
#include "menus/Notifications/PopupNotificationController.h"

#include <memory>

#include "core/Extensions/ExtensionUtil.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "flow/ElementScripts/PopupNotificationElement.h"
#include "flow/Runtime/GameCommand.h"
#include "menus/Notifications/PopupNotificationImage.h"
#include "race/Seams/NoInternetPopupHook.h"

namespace menus {
namespace {

// Lets the static function be called through the race interface.
class NoInternetPopup final : public race::INoInternetPopup {
public:
    void ShowPopupNoInternet(engine::Component& host, engine::Sprite* sprite) override {
        PopupNotificationController::ShowPopupNoInternet(host, sprite);
    }
};

NoInternetPopup& Installer() {
    // One object for the whole run, so uninstalling passes the same address that was installed.
    static NoInternetPopup popup;
    return popup;
}

double RealNow() {
    return engine::Time::realtimeSinceStartupAsDouble();
}

}  // namespace

void PopupNotificationController::ShowPopupNoInternet(engine::Component& host, engine::Sprite* sprite) {
    // The popup may stay open longer than the host exists; a press after that does nothing.
    engine::Ref<engine::Component> checker{&host};
    auto tryAgain = [checker] {
        if (engine::Component* running = checker.Get()) running->StartCoroutine(IECheckInternet());
    };
    race::PopupNotificationDataPtr data = std::make_shared<PopupNotificationImage>(
        sprite, "try_again", "no_internet", "no_internet_content", std::move(tryAgain), nullptr, true);
    Travion::GameCommand::Add<Travion::PopupNotificationElement>().ActiveData(std::move(data)).Build();
}

engine::Routine PopupNotificationController::IECheckInternet() {
    Travion::GameCommand::LoadingOn(kLoadingScreen);
    const double deadline = RealNow() + kCheckSeconds;
    // Tests before the first wait, so a working connection passes at once. Started at second 10,
    // it tries every half second until about second 13.
    while (!core::ExtensionUtil::IsConnectInternet() && deadline > RealNow()) {
        co_await engine::WaitForSecondsRealtime(kCheckInterval);
    }
    // Comes before the result is used, so the loading screen goes away on success and on failure
    // alike.
    Travion::GameCommand::LoadingOff(kLoadingScreen);
    // Asks again, which also catches a connection that came back during the last wait. On failure
    // the popup stays, and the player can press again.
    if (core::ExtensionUtil::IsConnectInternet()) {
        Travion::GameCommand::Release<Travion::PopupNotificationElement>().Build();
    }
}

void PopupNotificationController::InstallNoInternetHook() {
    race::NoInternetPopupHook::Install(&Installer());
}

void PopupNotificationController::UninstallNoInternetHook() {
    race::NoInternetPopupHook::Uninstall(&Installer());
}

}  // namespace menus
