#pragma once

#include <memory>

#include "core/GameUtilities/ResidentDataAsset.h"
#include "engine/core/Object.h"
#include "state/PlayerData/PlayerData.h"
#include "state/PlayerData/PlayerDataSO.h"

namespace state {

// A data asset that binds one part of the player save and offers its operations.
template <class T>
class PlayerElementDataSO : public core::ResidentDataAsset {
public:
    using core::ResidentDataAsset::ResidentDataAsset;

    void OnObjectEnabled() override {
        core::ResidentDataAsset::OnObjectEnabled();
        IsInitialized = false;
    }
    // Binds the part once per run, and only for the player data root.
    virtual void Initialization(engine::Object* parent) = 0;
    const std::shared_ptr<T>& Data() const { return data; }

    bool IsInitialized = false;  // bound to the loaded save

protected:
    // The root's record when the part may bind now: not yet initialised and the parent is the root.
    PlayerData* BindableRecord(engine::Object* parent) const {
        if (IsInitialized) return nullptr;
        auto* root = dynamic_cast<PlayerDataSO*>(parent);
        return root ? root->Data().get() : nullptr;
    }

    std::shared_ptr<T> data;  // the bound part
};

}  // namespace state
