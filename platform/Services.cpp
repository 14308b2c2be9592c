/*
 * Holds one process-wide set of services and hands out references into it. Each accessor first
 * checks that a set is installed, falling back to the fakes, and then dereferences its own slot.
 * Installing replaces the whole set and destroys the earlier implementations, so references and
 * fake pointers obtained before that must not be used afterwards.
 */
#include "platform/Services.h"

#include "engine/log/Debug.h"
#include "platform/DataFolders.h"
#include "platform/attribution/FakeAttributionClient.h"
#include "platform/attribution/LocalAttributionClient.h"
#include "platform/backend/FakeBackendClient.h"
#include "platform/backend/LocalBackendClient.h"
#include "platform/clipboard/FakeClipboard.h"
#include "platform/device/FakeDeviceInfo.h"
#include "platform/device/LocalDeviceInfo.h"
#include "platform/haptics/FakeHaptics.h"
#include "platform/keyboard/FakeOnScreenKeyboard.h"
#include "platform/notifications/FakeLocalNotifications.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/reachability/FakeReachability.h"
#include "platform/reachability/LocalReachability.h"
#include "platform/review/FakeInAppReview.h"
#include "platform/review/LocalInAppReview.h"
#include "platform/store/FakeStorePurchases.h"
#include "platform/store/LocalStorePurchases.h"
#include "platform/toast/FakeToast.h"
#include "platform/web/FakeWebPageOpener.h"
#include "platform/web/XdgWebPageOpener.h"

namespace platform {
namespace {

// A function-local static is built on first use, so services can be reached even while other
// static objects are being initialised.
ServiceSet& Current() {
    static ServiceSet set;
    return set;
}

void EnsureInstalled() {
    // The backend slot stands for the whole set. A set passed to Install without a backend is
    // replaced by the fakes at the next accessor call, and the other slots are not checked, so a
    // custom set has to fill each one that will be used.
    if (!Current().backend) Services::InstallFakes();
}

// Toasts of the running game go to the log (the desktop overlay shows log lines).
class LogToast final : public IToast {
public:
    // A log line needs no activity to appear on, so a toast can be shown at any time.
    bool HasCurrentActivity() const override { return true; }
    void Show(std::string_view text) override { engine::Debug::Log("Toast: " + std::string(text)); }
};

}  // namespace

// Writes one accessor per service: the Backend line becomes Services::Backend(), which returns
// *Current().backend. A new service needs a line here, a slot in ServiceSet and a declaration in
// Services.
#define PLATFORM_SERVICE(Name, Type, field) \
    Type& Services::Name() {               \
        EnsureInstalled();                 \
        return *Current().field;           \
    }
PLATFORM_SERVICE(Backend, IBackendClient, backend)
PLATFORM_SERVICE(Attribution, IAttributionClient, attribution)
PLATFORM_SERVICE(Store, IStorePurchases, store)
PLATFORM_SERVICE(Review, IInAppReview, review)
PLATFORM_SERVICE(Web, IWebPageOpener, web)
PLATFORM_SERVICE(Notifications, ILocalNotifications, notifications)
PLATFORM_SERVICE(Haptics, IHaptics, haptics)
PLATFORM_SERVICE(Clipboard, IClipboard, clipboard)
PLATFORM_SERVICE(Keyboard, IOnScreenKeyboard, keyboard)
PLATFORM_SERVICE(Toast, IToast, toast)
PLATFORM_SERVICE(Reachability, IReachability, reachability)
PLATFORM_SERVICE(Device, IDeviceInfo, device)
#undef PLATFORM_SERVICE

void Services::Install(ServiceSet set) { Current() = std::move(set); }

void Services::InstallLocal() {
    const std::filesystem::path data = DataFolders::PersistentDataPath();
    // The set is filled locally and installed last, so the previous one stays in place while these
    // objects are built.
    ServiceSet set;
    set.backend = std::make_unique<LocalBackendClient>(LocalBackendClient::DefaultOptions());
    set.attribution = std::make_unique<LocalAttributionClient>(data);
    // The callback answers true at once, whatever its first two arguments are, so it puts no
    // question to the player.
    set.store = std::make_unique<LocalStorePurchases>(
        LocalStorePurchases::ReadProducts(LocalStorePurchases::DefaultProductsFile()),
        [](std::string_view, std::string_view, std::function<void(bool)> answer) { answer(true); });
    set.review = std::make_unique<LocalInAppReview>();
    set.web = std::make_unique<XdgWebPageOpener>();
    set.notifications = std::make_unique<LocalNotifications>(data);
    set.haptics = std::make_unique<LocalHaptics>();
    // The clipboard and the on-screen keyboard use their fakes in the local set too.
    set.clipboard = std::make_unique<FakeClipboard>();
    set.keyboard = std::make_unique<FakeOnScreenKeyboard>();
    set.toast = std::make_unique<LogToast>();
    set.reachability = std::make_unique<LocalReachability>();
    set.device = std::make_unique<LocalDeviceInfo>();
    Install(std::move(set));
}

FakeServices Services::InstallFakes() {
    ServiceSet set;
    FakeServices fakes{};
    // The raw pointer is taken before the move, because `owned` is empty afterwards. `owned` still
    // has the concrete fake type here, whereas the slot knows only the interface, so this is where
    // tests get their typed access.
    auto make = [](auto& slot, auto*& fake, auto owned) {
        fake = owned.get();
        slot = std::move(owned);
    };
    make(set.backend, fakes.backend, std::make_unique<FakeBackendClient>());
    make(set.attribution, fakes.attribution, std::make_unique<FakeAttributionClient>());
    make(set.store, fakes.store, std::make_unique<FakeStorePurchases>());
    make(set.review, fakes.review, std::make_unique<FakeInAppReview>());
    make(set.web, fakes.web, std::make_unique<FakeWebPageOpener>());
    make(set.notifications, fakes.notifications, std::make_unique<FakeLocalNotifications>());
    make(set.haptics, fakes.haptics, std::make_unique<FakeHaptics>());
    make(set.clipboard, fakes.clipboard, std::make_unique<FakeClipboard>());
    make(set.keyboard, fakes.keyboard, std::make_unique<FakeOnScreenKeyboard>());
    make(set.toast, fakes.toast, std::make_unique<FakeToast>());
    make(set.reachability, fakes.reachability, std::make_unique<FakeReachability>());
    make(set.device, fakes.device, std::make_unique<FakeDeviceInfo>());
    Install(std::move(set));
    // These pointers own nothing; they stay valid until another set is installed.
    return fakes;
}

}  // namespace platform
