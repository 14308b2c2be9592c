#pragma once

#include "platform/device/IDeviceInfo.h"

namespace platform {

// This Linux machine: memory and processor from /proc, storage through statvfs, the data folders of
// DataFolders, a device id made once and kept in the data folder. The screen is what the window
// reports through SetScreen (1920x1080 at 96 dpi until then; dpi is never 0).
class LocalDeviceInfo final : public IDeviceInfo {
public:
    void SetScreen(int32_t width, int32_t height, float dpi);

    DevicePlatform Platform() const override { return DevicePlatform::LinuxPlayer; }
    int32_t SystemMemoryMB() const override;
    std::string ProcessorType() const override;
    int64_t StorageBytes() const override;
    // From glibc's allocator statistics (arena and mapped blocks), or the sanitizer's under ASan.
    int64_t HeapBytesInUse() const override;
    int32_t ScreenWidth() const override { return m_Width; }
    int32_t ScreenHeight() const override { return m_Height; }
    float ScreenDpi() const override { return m_Dpi; }
    std::filesystem::path PersistentDataPath() const override;
    std::filesystem::path ReadOnlyDataPath() const override;
    std::string UniqueDeviceId() const override;

private:
    int32_t m_Width = 1920;  // screen pixels
    int32_t m_Height = 1080;
    float m_Dpi = 96.0f;             // dots per inch, > 0
    mutable std::string m_DeviceId;  // read or made on first use
};

}  // namespace platform
