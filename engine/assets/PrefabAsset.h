#pragma once

#include <string>
#include <utility>

#include "engine/core/DataAsset.h"
#include "engine/core/Prefab.h"

namespace engine {

// An object template kept in the resources under a name: Resources::Load<PrefabAsset>(name)->prefab.
class PrefabAsset : public DataAsset {
public:
    PrefabAsset(std::string name, Prefab prefab) : DataAsset(std::move(name)), prefab(std::move(prefab)) {}

    Prefab prefab;  // the template
};

}  // namespace engine
