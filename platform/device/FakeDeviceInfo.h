/*
 * Answers device questions from a plain struct that a test can change at any time. Each getter
 * goes through Read, which records the call under the getter's own name and asks FakeService
 * whether it should fail. A test can therefore make one fact fail by name, for example with
 * FailNext("ScreenDpi").
 */
#pragma once

#include "platform/device/IDeviceInfo.h"
#include "platform/fake/FakeService.h"

namespace platform {

// Fixed, settable device facts for tests; every read is recorded.
class FakeDeviceInfo final : public IDeviceInfo, public FakeService {
public:
    struct Facts {
        DevicePlatform platform = DevicePlatform::Android;
        int32_t memoryMB = 4096;
        std::string processor = "ARM64 FP ASIMD AES";
        // The int64_t operand keeps the shift from overflowing an int: 64 << 30 is 64 GiB.
        int64_t storageBytes = int64_t{64} << 30;
        int64_t heapBytes = int64_t{96} << 20;
        int32_t width = 1080;
        int32_t height = 2400;
        float dpi = 440.0f;
        std::filesystem::path persistent = "/tmp/racer-fake-data";
        std::filesystem::path readOnly = "/tmp/racer-fake-content";
        std::string deviceId = "fake-device-id";
    };
    // Read at each call, so a change shows in the next read.
    Facts facts;  // what the reads answer

    DevicePlatform Platform() const override { return Read("Platform", facts.platform); }
    int32_t SystemMemoryMB() const override { return Read("SystemMemoryMB", facts.memoryMB); }
    std::string ProcessorType() const override { return Read("ProcessorType", facts.processor); }
    int64_t StorageBytes() const override { return Read("StorageBytes", facts.storageBytes); }
    int64_t HeapBytesInUse() const override { return Read("HeapBytesInUse", facts.heapBytes); }
    int32_t ScreenWidth() const override { return Read("ScreenWidth", facts.width); }
    int32_t ScreenHeight() const override { return Read("ScreenHeight", facts.height); }
    float ScreenDpi() const override { return Read("ScreenDpi", facts.dpi); }
    std::filesystem::path PersistentDataPath() const override {
        return Read("PersistentDataPath", facts.persistent);
    }
    std::filesystem::path ReadOnlyDataPath() const override {
        return Read("ReadOnlyDataPath", facts.readOnly);
    }
    std::string UniqueDeviceId() const override { return Read("UniqueDeviceId", facts.deviceId); }

private:
    // A failing read answers the type's empty value.
    template <typename T>
    T Read(const char* operation, const T& value) const {
        // The empty value is 0 for numbers and an empty string or path for text. For Platform it
        // is the first enumerator, Android, which is also the default fact, so set another
        // platform to see a failure there.
        return Call(operation) ? T{} : value;
    }
};

}  // namespace platform
