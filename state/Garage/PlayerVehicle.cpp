/*
 * Keeps two vehicle selections, the one used in play and the one tried out in the garage, and
 * moves parts between them. Initialization fills the first, GarageOnActive copies it into the
 * second, the garage setters change the second, and OnGarageClose takes back just the parts that
 * are owned. A change of the played body also resets the offer and upgrade counters that go with
 * it.
 */
#include "state/Garage/PlayerVehicle.h"

#include "services/KestrunTracking/GAME_PLAY.h"
#include "services/KestrunTracking/NITRO_BOOST.h"
#include "state/GameInfo/GameInfoDataSO.h"
#include "state/Seams/UpgradeOpenCounterHook.h"
#include "state/Vehicle/VehicleBodyDataSO.h"
#include "state/Vehicle/VehicleColorDataSO.h"
#include "state/Vehicle/VehicleLedDataSO.h"
#include "state/Vehicle/VehicleWheelDataSO.h"

namespace state {
namespace {

bool Owned(const BaseVehicleDataSO* part) { return part && part->isUnlock; }

}  // namespace

void PlayerVehicle::OnObjectEnabled() {
    core::ResidentDataAsset::OnObjectEnabled();
    ResetCacheOffer1Body();
    ResetCacheOffer2Body();
    isInitialization = false;
    const engine::Ref<Kestrun::Tracking::IPlayerVehicleText> self(this);
    Kestrun::Tracking::GAME_PLAY::SetPlayerVehicle(self);
    Kestrun::Tracking::NITRO_BOOST::SetPlayerVehicle(self);
}

std::string PlayerVehicle::ToString() const {
    if (!isInitialization || !gameplay.body) return {};
    return gameplay.body->ToString();
}

void PlayerVehicle::Initialization(VehicleBodyDataSO* body, VehicleWheelDataSO* wheel, VehicleColorDataSO* color,
                                   VehicleLedDataSO* led, AddUpgradeData addRecord) {
    gameplay = {body, wheel, color, led};
    addUpgradeData = std::move(addRecord);
    isInitialization = true;
}

VehicleProperty PlayerVehicle::PropertyOf(VehicleBodyDataSO* body) {
    if (!body) return {};
    GenerateUpgradeDataIfNull(body);
    return {body->Speed(), body->Acceleration(), body->Handling(), body->upgradeData};
}

VehicleProperty PlayerVehicle::GetCurrentGamePlayVehicleProperty() { return PropertyOf(gameplay.body); }

VehicleProperty PlayerVehicle::GetCurrentGarageVehicleProperty() { return PropertyOf(garage.body); }

// The new record goes to the body and then to the callback, if one was given; the move has to stay
// the last use of it.
void PlayerVehicle::GenerateUpgradeDataIfNull(VehicleBodyDataSO* body) {
    if (!body || body->upgradeData) return;
    auto record = std::make_shared<UpgradeData>(UpgradeData{.id = body->id});
    body->SetUpUpgradeLevel(record);
    if (addUpgradeData) addUpgradeData(std::move(record));
}

void PlayerVehicle::GarageOnActive() { garage = gameplay; }

void PlayerVehicle::SetGarageBody(VehicleBodyDataSO* body, bool setGamePlayBody) {
    if (setGamePlayBody) {
        gameplay.body = body;
        OnBodyChange();
    }
    // Wheel and led stay as they were, while the colour follows the body because colours are
    // unlocked per body.
    garage.body = body;
    garage.color = body ? body->currentColor : nullptr;
}

void PlayerVehicle::SetGarageColor(VehicleColorDataSO* color) {
    // An owned colour becomes the body's current one; a locked colour is merely shown until
    // ResetWheelAndColorOnNoneUnlock takes it back.
    if (color && garage.body && color->IsUnlock(garage.body)) garage.body->currentColor = color;
    garage.color = color;
}

// An empty part counts as locked. With locked wheel B on show and wheel A in play, the garage
// returns to A and changes.wheel is true.
PlayerVehicle::ResetChanges PlayerVehicle::ResetWheelAndColorOnNoneUnlock() {
    ResetChanges changes;
    if (!Owned(garage.wheel)) {
        changes.wheel = garage.wheel != gameplay.wheel;
        garage.wheel = gameplay.wheel;
    }
    if (!garage.color || !garage.color->IsUnlock(garage.body)) {
        changes.color = garage.color != gameplay.color;
        garage.color = gameplay.color;
    }
    if (!Owned(garage.led)) {
        changes.led = garage.led != gameplay.led;
        garage.led = gameplay.led;
    }
    return changes;
}

// The body goes first because the colour is tested against the body in play. If the garage body is
// locked, the played one stays and the garage colour must be unlocked for that one.
void PlayerVehicle::SetCurrentGameplayVehicle() {
    if (Owned(garage.body) && garage.body != gameplay.body) {
        OnBodyChange();
        gameplay.body = garage.body;
    }
    if (Owned(garage.wheel)) gameplay.wheel = garage.wheel;
    if (Owned(garage.led)) gameplay.led = garage.led;
    if (garage.color && garage.color->IsUnlock(gameplay.body)) {
        gameplay.color = garage.color;
    } else if (gameplay.body && (!gameplay.color || !gameplay.color->IsUnlock(gameplay.body))) {
        // A played colour that is not unlocked for the body now in play gives way to that body's
        // current colour.
        gameplay.color = gameplay.body->currentColor;
    }
}

const Vehicle& PlayerVehicle::OnGarageClose() {
    SetCurrentGameplayVehicle();
    return gameplay;
}

void PlayerVehicle::UnlockBody(VehicleBodyDataSO* body) {
    if (body) gameplay.color = body->defaultColor;
}

void PlayerVehicle::OnBodyChange() {
    if (gameInfoData && gameInfoData->Data()) gameInfoData->Data()->SetCountTriggerOffer2(0);
    if (IUpgradeOpenCounter* upgrades = UpgradeOpenCounterHook::Get()) upgrades->ResetCurrentOpenViewWithMaxOption();
    ResetCacheOffer1Body();
    ResetCacheOffer2Body();
}

std::optional<VehicleSelectionIds> PlayerVehicle::OnBeforeSerialize() const {
    // No value means there is no selection to save yet, whereas an initialised selection gives an
    // empty id for each missing part.
    if (!isInitialization) return std::nullopt;
    auto idOf = [](const BaseVehicleDataSO* part) { return part ? part->id : std::string(); };
    return VehicleSelectionIds{idOf(gameplay.body), idOf(gameplay.wheel), idOf(gameplay.color), idOf(gameplay.led)};
}

}  // namespace state
