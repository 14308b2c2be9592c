/*
 * Reads real values from the running machine, so most checks are bounds rather than exact numbers.
 * The data folder is redirected through an environment variable to keep the stored device id
 * inside a temp folder.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <vector>

#include "platform/TempFolder.h"
#include "platform/device/LocalDeviceInfo.h"

using namespace platform;

TEST(LocalDeviceInfo, ReadsThisMachineAndKeepsItsDeviceId) {
    TempFolder folder;
    const char* previous = getenv("RACER_DATA_DIR");
    // Copied, because setenv may invalidate the pointer getenv returned.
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
    // A new object gives the same id, so it was stored and not made per instance.
    EXPECT_EQ(LocalDeviceInfo().UniqueDeviceId(), id);
    if (previous) {
        setenv("RACER_DATA_DIR", saved.c_str(), 1);
    } else {
        unsetenv("RACER_DATA_DIR");
    }
}

TEST(LocalDeviceInfo, HeapInUseFollowsAllocations) {
    LocalDeviceInfo device;
    const int64_t before = device.HeapBytesInUse();
    EXPECT_GT(before, 0);
    // Filling 32 MiB makes the change far larger than other allocations.
    auto block = std::make_unique<std::vector<char>>(size_t{32} << 20, 'x');
    EXPECT_GE(device.HeapBytesInUse() - before, int64_t{32} << 20);
    block.reset();
    EXPECT_LT(device.HeapBytesInUse() - before, int64_t{1} << 20);
}
