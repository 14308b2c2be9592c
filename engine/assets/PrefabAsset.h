#pragma once

#include "engine/core/DataAsset.h"
#include "engine/core/Prefab.h"

namespace engine {

// An object template kept in the resources under a name (Resources::Load<PrefabAsset>(name)).
class PrefabAsset : public DataAsset {
public:
    explicit PrefabAsset(Prefab prefab = {}) : m_Prefab(std::move(prefab)) {}
    const Prefab& prefab() const { return m_Prefab; }

private:
    Prefab m_Prefab;  // the template
};

}  // namespace engine
