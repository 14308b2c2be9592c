#pragma once

#include <string>

#include "state/DataSystem/DataCanBeOverrider.h"
#include "state/DataSystem/FileSystemMode.h"

namespace state {

// A data asset whose record is saved in the preferences under its own key.
class GameLocalSyncData : public DataCanBeOverrider {
public:
    using DataCanBeOverrider::DataCanBeOverrider;

    virtual void LoadData() = 0;
    virtual void SaveData() = 0;
    FileSystemMode GetMode() const { return m_PublicMode; }

    // ------------------------------------------------------------------ set in the asset
    std::string m_Path;                                     // preferences key of the record
    FileSystemMode m_PublicMode = FileSystemMode::COMPRESSION;  // handed to the store, which ignores it
};

}  // namespace state
