#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

enum class DevicePlatform { Android, IPhonePlayer, LinuxPlayer, Other };

// Facts about the device the game runs on.
class IDeviceInfo {
public:
    virtual ~IDeviceInfo() = default;
    virtual DevicePlatform Platform() const = 0;
    virtual int32_t SystemMemoryMB() const = 0;
    virtual std::string ProcessorType() const = 0;
    // Size of the file system that holds the persistent data folder (block size x block count).
    virtual int64_t StorageBytes() const = 0;
    // Bytes the process's heap allocator has handed out and not taken back.
    virtual int64_t HeapBytesInUse() const = 0;
    virtual int32_t ScreenWidth() const = 0;
    virtual int32_t ScreenHeight() const = 0;
    virtual float ScreenDpi() const = 0;
    virtual std::filesystem::path PersistentDataPath() const = 0;
    virtual std::filesystem::path ReadOnlyDataPath() const = 0;
    virtual std::string UniqueDeviceId() const = 0;
};

}  // namespace platform
