/*
 * Assembles a race car from catalogue data: registered prefabs are looked up by key, the car
 * prefab is instantiated, and its constructor component receives the parts before building them.
 * The vehicle templates must already be registered, as LoadLevel does before it places any car.
 * Movement and driver components are left to the caller.
 */
#pragma once

#include <string>

#include "app/race/VehicleTemplates.h"
#include "engine/assets/Addressables.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "race/Vehicle/VehicleConstructor.h"
#include "state/Vehicle/VehicleBodyDataSO.h"
#include "state/Vehicle/VehicleLedDataSO.h"
#include "state/Vehicle/VehicleWheelDataSO.h"
#include "state/VehicleDatabase/VehicleCatalogueLoader.h"
#include "state/VehicleDatabase/VehicleLedDatabase.h"
#include "state/VehicleDatabase/VehicleWheelDatabase.h"

namespace bench_support {

// The registered template of a key, or an empty one.
inline engine::Prefab Template(const std::string& key) {
    engine::AssetEntry* entry = engine::Addressables::Catalog().Find(key);
    return entry ? entry->prefab : engine::Prefab{};
}

// A race car with a catalogue body at a level, the first wheel and LED kit and the body's own colour.
inline engine::GameObject* BuildCatalogueCar(const state::VehicleCatalogue& catalogue,
                                             const state::VehicleBodyDataSO& body, int level, bool isPlayer,
                                             engine::Vector3 position = {},
                                             engine::Quaternion rotation = engine::Quaternion::identity()) {
    engine::GameObject* car = engine::Instantiate(Template(app::VehicleTemplates::kRaceCar), position, rotation);
    auto* constructor = car->GetComponent<race::VehicleConstructor>();
    // The same level picks the body template here and goes to Construct below; callers passing 1 +
    // i % 3 give car 4 level 2.
    constructor->bodyTemplate = Template(body.BodyTemplate(level));
    // Element 0 is read unchecked, so the wheel database must not be empty; the mesh comes from
    // AssetDatabase, not the Addressables catalogue.
    constructor->meshWheel =
        engine::AssetDatabase::Find<engine::Mesh>(catalogue.wheel->GetDataBase()[0]->wheelGraphic);
    constructor->color = body.defaultColor;
    constructor->ledTemplate = Template(catalogue.led->GetDataBase()[0]->ledTemplate);
    // Runs last because the parts reach it through the fields set above, not as arguments.
    constructor->Construct(level, isPlayer);
    return car;
}

}  // namespace bench_support
