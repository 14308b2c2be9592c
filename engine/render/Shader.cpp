/*
 * Hands out property ids from one process-wide table that grows when a new name is first asked
 * for; both lookups hold the same mutex.
 */
#include "engine/render/Shader.h"

#include <deque>
#include <mutex>
#include <unordered_map>

namespace engine {

namespace {
struct Names {
    std::mutex mutex;                              // ids may be asked for from any thread
    std::deque<std::string> byId;                  // id - 1 → name (stable addresses)
    std::unordered_map<std::string, int32_t> ids;  // name → id
};
Names& GetNames() {
    static Names names;
    return names;
}
}  // namespace

int32_t Shader::PropertyToID(std::string_view name) {
    Names& names = GetNames();
    std::lock_guard lock(names.mutex);
    // The first name gets 1 and the next 2, so 0 is never handed out; a known name adds nothing.
    auto [it, added] = names.ids.try_emplace(std::string(name), static_cast<int32_t>(names.byId.size() + 1));
    if (added) names.byId.emplace_back(name);
    return it->second;
}

const std::string& Shader::PropertyName(int32_t id) {
    static const std::string none;
    Names& names = GetNames();
    std::lock_guard lock(names.mutex);
    if (id < 1 || static_cast<size_t>(id) > names.byId.size()) return none;
    // The reference stays valid after the lock is released, because appending to a deque does not
    // move its elements.
    return names.byId[static_cast<size_t>(id - 1)];
}

}  // namespace engine
