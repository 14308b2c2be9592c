#pragma once

#include "platform/prefs/PreferencesStore.h"

namespace platform {

// Preferences that live only as long as the process (tests). Save succeeds unless told to fail.
class MemoryPreferencesStore final : public PreferencesStore {
public:
    // Makes every later Save fail (true) or succeed again (false).
    void SetSaveFails(bool fails) { m_SaveFails = fails; }
    int SaveCount() const { return m_SaveCount; }

protected:
    bool Persist(const Changes& changes) override;

private:
    bool m_SaveFails = false;  // scripted write failure
    int m_SaveCount = 0;       // successful saves that wrote something
};

}  // namespace platform
