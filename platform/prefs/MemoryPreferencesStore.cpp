/*
 * Counts saves instead of storing them, or fails on request.
 */
#include "platform/prefs/MemoryPreferencesStore.h"

namespace platform {

bool MemoryPreferencesStore::Persist(const Changes&) {
    if (m_SaveFails) return false;
    ++m_SaveCount;
    return true;
}

}  // namespace platform
