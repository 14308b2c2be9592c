#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/TempFolder.h"
#include "platform/device/LocalDeviceInfo.h"

using namespace platform;

TEST(LocalDeviceInfo, ReadsThisMachineAndKeepsItsDeviceId) {
    TempFolder folder;
    const char* previous = getenv("RACER_DATA_DIR");
    const std::string saved = previous ? previous : "";
    setenv("RACER_DATA_DIR", folder.path().c_str(), 1);
    LocalDeviceInfo device;
    EXPECT_GT(device.SystemMemoryMB(), 0);
    EXPECT_GT(device.StorageBytes(), 0);
    EXPECT_EQ(device.PersistentDataPath(), folder.path());
    device.SetScreen(1280, 720, 0);
    EXPECT_EQ(device.ScreenDpi(), 96.0f);  // never 0
    const std::string id = device.UniqueDeviceId();
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(LocalDeviceInfo().UniqueDeviceId(), id);
    if (previous) {
        setenv("RACER_DATA_DIR", saved.c_str(), 1);
    } else {
        unsetenv("RACER_DATA_DIR");
    }
}
