/*
 * Checks where developer toasts go: to the log while no notification is installed, and to the
 * installed one otherwise.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "state/Seams/DeveloperToast.h"
#include "state/Seams/SimpleNotificationHook.h"

using state::DeveloperToast;
using state::SimpleNotificationHook;

namespace {

class RecordingToast : public state::ISimpleNotification {
public:
    void Show(std::string_view message, float offset) override {
        shown.emplace_back(std::string(message), offset);
    }
    std::vector<std::pair<std::string, float>> shown;  // every toast in order
};

// The middle toast alone may reach the recorder, with the offset of 160 that DeveloperToast adds
// itself. The hook is given the address of a local object, so it is uninstalled before that object
// goes out of scope.
TEST(DeveloperToastTest, ToastsAreLoggedUntilAToastIsInstalled) {
    engine::ScopedLogCapture log;
    DeveloperToast::Show("Hide Ads");
    EXPECT_TRUE(log->Contains(engine::LogType::Log, "Toast: Hide Ads"));

    RecordingToast toast;
    SimpleNotificationHook::Install(&toast);
    DeveloperToast::Show("Show Ads");
    SimpleNotificationHook::Uninstall(&toast);
    DeveloperToast::Show("Enable 1v1 Mode");
    EXPECT_EQ(toast.shown, (std::vector<std::pair<std::string, float>>{{"Show Ads", 160.0f}}));
    EXPECT_TRUE(log->Contains(engine::LogType::Log, "Toast: Enable 1v1 Mode"));
}

}  // namespace
