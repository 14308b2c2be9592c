/*
 * Reads hardware facts from the system when asked, so only the screen values and the device id are
 * held in the object. Facts that cannot be read come back as 0 or an empty string rather than as
 * an error. The device id is looked up in memory, then in its file, and made anew if neither has
 * it.
 */
#include "platform/device/LocalDeviceInfo.h"

#include <malloc.h>
#include <sys/statvfs.h>
#include <cstddef>

#include <fstream>

#include "engine/log/Debug.h"
#include "platform/DataFolders.h"
#include "platform/files/TextFiles.h"
#include "platform/text/Uuid.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();  // the ASan runtime's heap statistics
#endif

namespace platform {
namespace {

// The value after "<key>:" on the first line of a /proc file that starts with the key.
std::string ProcField(const char* file, std::string_view key) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        // This is a prefix test; a matching line without a colon is passed over and the search
        // goes on.
        if (!line.starts_with(key)) continue;
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        const size_t start = line.find_first_not_of(" \t", colon + 1);
        return start == std::string::npos ? std::string() : line.substr(start);
    }
    return {};
}

}  // namespace

void LocalDeviceInfo::SetScreen(int32_t width, int32_t height, float dpi) {
    m_Width = width;
    m_Height = height;
    // Zero, negative and NaN values fail the comparison and become 96.
    m_Dpi = dpi > 0 ? dpi : 96.0f;
}

int64_t LocalDeviceInfo::HeapBytesInUse() const {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());  // the sanitizer owns the heap
#else
    const struct mallinfo2 info = mallinfo2();
    // Large blocks are mapped outside the arenas and counted in hblkhd, so both figures are
    // needed.
    return static_cast<int64_t>(info.uordblks + info.hblkhd);
#endif
}

int32_t LocalDeviceInfo::SystemMemoryMB() const {
    const std::string total = ProcField("/proc/meminfo", "MemTotal");  // "16318412 kB"
    try {
        // stoll stops at the blank before "kB": 16318412 / 1024 gives 15935, rounded down. Empty
        // text makes it throw, which ends in 0.
        return static_cast<int32_t>(std::stoll(total) / 1024);
    } catch (const std::exception&) {
        return 0;
    }
}

std::string LocalDeviceInfo::ProcessorType() const {
    std::string name = ProcField("/proc/cpuinfo", "model name");
    // Some ARM kernels list no "model name" but do have a "Hardware" line.
    return name.empty() ? ProcField("/proc/cpuinfo", "Hardware") : name;
}

int64_t LocalDeviceInfo::StorageBytes() const {
    struct statvfs info {};
    if (statvfs(PersistentDataPath().c_str(), &info) != 0) return 0;
    // f_blocks counts units of f_frsize, not f_bsize. Widening first matters: 4096 * 1,000,000
    // already passes 32 bits.
    return static_cast<int64_t>(info.f_frsize) * static_cast<int64_t>(info.f_blocks);
}

std::filesystem::path LocalDeviceInfo::PersistentDataPath() const {
    return DataFolders::PersistentDataPath();
}

std::filesystem::path LocalDeviceInfo::ReadOnlyDataPath() const {
    return DataFolders::ContentPath();
}

std::string LocalDeviceInfo::UniqueDeviceId() const {
    if (!m_DeviceId.empty()) return m_DeviceId;
    const auto file = PersistentDataPath() / "device_id";
    if (const auto stored = TextFiles::Read(file); stored && !stored->empty()) {
        m_DeviceId = *stored;
    } else {
        m_DeviceId = Uuid::NewV4();
        // If storing fails, the id still holds for this object's life, but a later run makes a
        // different one.
        if (!TextFiles::WriteAtomically(file, m_DeviceId))
            engine::Debug::LogError("Device: cannot store the device id");
    }
    return m_DeviceId;
}

}  // namespace platform
