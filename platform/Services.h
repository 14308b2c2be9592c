#pragma once

#include <memory>

namespace platform {

class IBackendClient;
class IAttributionClient;
class IStorePurchases;
class IInAppReview;
class IWebPageOpener;
class ILocalNotifications;
class IHaptics;
class IClipboard;
class IOnScreenKeyboard;
class IToast;
class IReachability;
class IDeviceInfo;
class FakeBackendClient;
class FakeAttributionClient;
class FakeStorePurchases;
class FakeInAppReview;
class FakeWebPageOpener;
class FakeLocalNotifications;
class FakeHaptics;
class FakeClipboard;
class FakeOnScreenKeyboard;
class FakeToast;
class FakeReachability;
class FakeDeviceInfo;

// One implementation of every device and backend service.
struct ServiceSet {
    std::unique_ptr<IBackendClient> backend;
    std::unique_ptr<IAttributionClient> attribution;
    std::unique_ptr<IStorePurchases> store;
    std::unique_ptr<IInAppReview> review;
    std::unique_ptr<IWebPageOpener> web;
    std::unique_ptr<ILocalNotifications> notifications;
    std::unique_ptr<IHaptics> haptics;
    std::unique_ptr<IClipboard> clipboard;
    std::unique_ptr<IOnScreenKeyboard> keyboard;
    std::unique_ptr<IToast> toast;
    std::unique_ptr<IReachability> reachability;
    std::unique_ptr<IDeviceInfo> device;
};

// The fakes installed by InstallFakes, for tests to script and inspect.
struct FakeServices {
    FakeBackendClient* backend;
    FakeAttributionClient* attribution;
    FakeStorePurchases* store;
    FakeInAppReview* review;
    FakeWebPageOpener* web;
    FakeLocalNotifications* notifications;
    FakeHaptics* haptics;
    FakeClipboard* clipboard;
    FakeOnScreenKeyboard* keyboard;
    FakeToast* toast;
    FakeReachability* reachability;
    FakeDeviceInfo* device;
};

// The process-wide services game code talks to. The game installs the local set at start-up, tests the
// fakes; until something is installed the fakes answer.
class Services {
public:
    static IBackendClient& Backend();
    static IAttributionClient& Attribution();
    static IStorePurchases& Store();
    static IInAppReview& Review();
    static IWebPageOpener& Web();
    static ILocalNotifications& Notifications();
    static IHaptics& Haptics();
    static IClipboard& Clipboard();
    static IOnScreenKeyboard& Keyboard();
    static IToast& Toast();
    static IReachability& Reachability();
    static IDeviceInfo& Device();

    static void Install(ServiceSet set);
    // The offline implementations that run on this machine.
    static void InstallLocal();
    static FakeServices InstallFakes();
};

}  // namespace platform
