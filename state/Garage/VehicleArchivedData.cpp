/*
 * Keeps the saved ownership record and the catalogue's run-time state in step. VerifyData must run
 * first after loading: it stores the catalogue and player vehicle pointers, fills in missing
 * lists, resolves the race selection and marks the catalogue entries as owned. The unlock
 * operations then change both sides together, the saved id list and the catalogue entry, and ask
 * for a save. OnBeforeSerialize goes the other way and copies the selection and worn colours back
 * into the record. Without a catalogue, unlocks are refused and the saved ids are left as they
 * are.
 */
#include "state/Garage/VehicleArchivedData.h"

#include <iterator>

#include "state/Economic/EconomicDataSO.h"
#include "state/Garage/PlayerVehicle.h"
#include "state/Manager/GameManager.h"
#include "state/VehicleDatabase/VehicleBodyDatabase.h"
#include "state/VehicleDatabase/VehicleColorDatabase.h"
#include "state/VehicleDatabase/VehicleLedDatabase.h"
#include "state/VehicleDatabase/VehicleWheelDatabase.h"

namespace state {
namespace {

template <class T>
void CreateIfMissing(std::optional<T>& member) {
    // A list that is present but empty is kept; only an absent one is created, so that callers may
    // dereference it afterwards.
    if (!member) member.emplace();
}

// An empty owned list gets the current id (none without a catalogue to resolve it).
void OwnCurrentWhenNoneOwned(std::vector<std::string>& owned, const std::string& current) {
    // Runs after the selection is resolved, so a new player owns the default item; the second test
    // keeps an empty id out of the saved list.
    if (owned.empty() && !current.empty()) owned.push_back(current);
}

// An empty string stands for no entry throughout the record, and ApplyColorsPerBody reads it back
// as the default colour.
std::string IdOf(const BaseVehicleDataSO* entry) { return entry ? entry->id : std::string(); }

// Appends the id of an entry that exists and is not owned yet.
template <class T>
bool Own(T* entry, std::optional<std::vector<std::string>>& owned) {
    // Ownership is judged by the catalogue flag, not by searching the list, so VerifyData must
    // have marked the entries or an id could be appended twice.
    if (!entry || entry->isUnlock) return false;
    CreateIfMissing(owned);
    owned->push_back(entry->id);
    entry->Unlock();
    return true;
}

}  // namespace

// The order matters: resolving the selection supplies the ids that seed empty owned lists, and the
// colour migration walks the owned bodies, so it needs the seeded body list. The catalogue is
// marked last, from the completed lists.
void VehicleArchivedData::VerifyData(EconomicDataSO* database, PlayerVehicle* playerVehicle) {
    m_Database = database;
    _playerVehicle = playerVehicle;
    CreateIfMissing(m_UpgradeDatas);
    CreateIfMissing(m_UnlockByAds);
    CreateIfMissing(m_UnlockedBody);
    CreateIfMissing(m_UnlockedWheel);
    CreateIfMissing(m_UnlockedLed);
    ResolveSelection();
    OwnCurrentWhenNoneOwned(*m_UnlockedBody, m_CurrentBody);
    OwnCurrentWhenNoneOwned(*m_UnlockedWheel, m_CurrentWheel);
    OwnCurrentWhenNoneOwned(*m_UnlockedLed, m_CurrentLed);
    MigrateFlatColorList();
    // The lists are complete by now even without a catalogue; only the marking is skipped.
    if (!m_Database) return;
    if (m_Database->bodyData) m_Database->bodyData->VerifyData(*m_UnlockedBody, *m_UpgradeDatas);
    if (m_Database->wheelData) m_Database->wheelData->VerifyData(*m_UnlockedWheel);
    if (m_Database->ledData) m_Database->ledData->VerifyData(*m_UnlockedLed);
    ApplyColorsPerBody();
}

namespace {

// The entry of the saved id, or the database's default; the id is written back. Without the database
// the saved id stays.
template <class T, class Database, class Lookup>
T* Resolve(const Database* database, Lookup lookup, std::string& id) {
    if (!database) return nullptr;
    T* entry = (database->*lookup)(id, true);
    // A saved id that is not in the catalogue is replaced by the default's id, so the record names
    // what the player really drives.
    id = IdOf(entry);
    return entry;
}

}  // namespace

void VehicleArchivedData::ResolveSelection() {
    const EconomicDataSO* economy = m_Database;
    VehicleBodyDataSO* body =
        Resolve<VehicleBodyDataSO>(economy ? economy->bodyData : nullptr, &VehicleBodyDatabase::GetBody, m_CurrentBody);
    VehicleWheelDataSO* wheel = Resolve<VehicleWheelDataSO>(economy ? economy->wheelData : nullptr,
                                                            &VehicleWheelDatabase::GetWheel, m_CurrentWheel);
    VehicleColorDataSO* color = Resolve<VehicleColorDataSO>(economy ? economy->colorData : nullptr,
                                                            &VehicleColorDatabase::GetColor, m_CurrentColor);
    VehicleLedDataSO* led =
        Resolve<VehicleLedDataSO>(economy ? economy->ledData : nullptr, &VehicleLedDatabase::GetLed, m_CurrentLed);
    if (!_playerVehicle) return;
    // The vehicle keeps this callback and calls it when a body first needs an upgrade record. The
    // weak token lets the call do nothing once this archive is gone, where a plain pointer would
    // dangle.
    _playerVehicle->Initialization(body, wheel, color, led,
                                   [self = m_Life.Weak()](std::shared_ptr<UpgradeData> record) {
                                       if (VehicleArchivedData* archive = self.Get())
                                           archive->AddUpgradeData(std::move(record));
                                   });
}

void VehicleArchivedData::MigrateFlatColorList() {
    CreateIfMissing(m_UnlockedColorPerBody);
    // A per-body map with entries wins over the flat list, so a migrated save is not migrated
    // again although the flat list stays in the record.
    if (!m_UnlockedColor || m_UnlockedColor->empty() || !m_UnlockedColorPerBody->empty()) return;
    // Each owned body receives the whole flat list. With two bodies and the colours a and b, both
    // bodies end up owning a and b and wear their own default colour.
    for (VehicleBodyDataSO* body : OwnedBodies())
        (*m_UnlockedColorPerBody)[body->id] =
            ColorPerBody{.unlock = *m_UnlockedColor, .current = IdOf(body->defaultColor)};
}

void VehicleArchivedData::ApplyColorsPerBody() {
    const VehicleColorDatabase* colors = m_Database->colorData;
    if (!m_Database->bodyData || !colors) return;
    for (const auto& [bodyId, entry] : *m_UnlockedColorPerBody) {
        // An entry without an unlock list is skipped whole, its worn colour included.
        if (!entry || !entry->unlock) continue;
        VehicleBodyDataSO* body = m_Database->bodyData->GetBody(bodyId, false);
        if (!body) continue;
        // The worn colour may fall back to a default, but the owned colours below are looked up
        // without fallback, since an unknown id must not grant the default colour.
        body->currentColor = entry->current.empty() ? body->defaultColor : colors->GetColor(entry->current, true);
        for (const std::string& colorId : *entry->unlock)
            if (VehicleColorDataSO* color = colors->GetColor(colorId, false)) body->currentUnlockColor.insert(color);
    }
}

std::vector<VehicleBodyDataSO*> VehicleArchivedData::OwnedBodies() const {
    std::vector<VehicleBodyDataSO*> bodies;
    if (!m_UnlockedBody || !m_Database || !m_Database->bodyData) return bodies;
    // The newest unlock comes first: the saved list a, b, c yields c, b, a. Ids without a
    // catalogue entry are left out.
    for (auto id = m_UnlockedBody->rbegin(); id != m_UnlockedBody->rend(); ++id)
        if (VehicleBodyDataSO* body = m_Database->bodyData->GetBody(*id, false)) bodies.push_back(body);
    return bodies;
}

void VehicleArchivedData::RequestSave() const {
    GameManager::ForceSaveGameData().Raise(static_cast<int32_t>(SaveDataType::PLAYER_DATA));
}

bool VehicleArchivedData::UnlockBody(std::string_view id) {
    if (!m_Database || !m_Database->bodyData) return false;
    VehicleBodyDataSO* body = m_Database->bodyData->GetBody(id, false);
    if (!Own(body, m_UnlockedBody)) return false;
    // Done before the save request, so that the colour change it makes is part of what gets saved.
    if (_playerVehicle) _playerVehicle->UnlockBody(body);
    RequestSave();
    return true;
}

bool VehicleArchivedData::UnlockWheel(std::string_view id) {
    if (!m_Database || !m_Database->wheelData) return false;
    if (!Own(m_Database->wheelData->GetWheel(id, false), m_UnlockedWheel)) return false;
    RequestSave();
    return true;
}

bool VehicleArchivedData::UnlockLed(std::string_view id) {
    if (!m_Database || !m_Database->ledData) return false;
    if (!Own(m_Database->ledData->GetLed(id, false), m_UnlockedLed)) return false;
    RequestSave();
    return true;
}

bool VehicleArchivedData::UnlockColor(std::string_view id, VehicleBodyDataSO* body, bool forceSave) {
    if (!body || !m_Database || !m_Database->colorData) return false;
    VehicleColorDataSO* color = m_Database->colorData->GetColor(id, false);
    // Ownership is asked per body here, unlike in Own, because the same colour can be owned on one
    // body and not on another.
    if (!color || color->IsUnlock(body)) return false;
    CreateIfMissing(m_UnlockedColorPerBody);
    // Indexing creates the body's entry on its first colour; the entry and its list are both
    // optional and must exist before the append.
    std::optional<ColorPerBody>& entry = (*m_UnlockedColorPerBody)[body->id];
    CreateIfMissing(entry);
    CreateIfMissing(entry->unlock);
    entry->unlock->emplace_back(id);
    // The saved list and the body's run-time set must change together, as the set is rebuilt from
    // the list only in VerifyData.
    body->currentUnlockColor.insert(color);
    if (forceSave) RequestSave();
    return true;
}

bool VehicleArchivedData::UnlockColorInAllCar(std::string_view id) {
    if (!m_Database || !m_Database->colorData) return false;
    VehicleColorDataSO* color = m_Database->colorData->GetColor(id, false);
    if (!color || color->isUnlock) return false;
    // Bodies that already own the colour refuse it and are passed over. Saving is held back here
    // so that the whole loop costs one request, made below.
    for (VehicleBodyDataSO* body : OwnedBodies()) UnlockColor(id, body, false);
    // This flag is what makes a second call return false; it is not written to the record.
    color->Unlock();
    RequestSave();
    return true;
}

int32_t VehicleArchivedData::GetCurrentVehicleAdsCount(std::string_view id) const {
    if (!m_UnlockByAds) return 0;
    // Searches from the end, as UnlockVehicleByAds does, so both use the same entry if an id
    // occurs twice.
    for (auto entry = m_UnlockByAds->rbegin(); entry != m_UnlockByAds->rend(); ++entry)
        if (entry->id == id) return entry->adsCount;
    return 0;
}

bool VehicleArchivedData::UnlockVehicleByAds(std::string_view id, int32_t cost) {
    // A single advert needs no counter, so nothing is recorded.
    if (cost == 1) return true;
    CreateIfMissing(m_UnlockByAds);
    for (auto entry = m_UnlockByAds->rbegin(); entry != m_UnlockByAds->rend(); ++entry) {
        if (entry->id != id) continue;
        // Counted in 64 bits so that a stored count at the 32-bit maximum cannot overflow. With
        // cost 3 the first call stores 1, the second stores 2, and the third reaches 3, removes
        // the entry and returns true.
        const int64_t watched = int64_t{entry->adsCount} + 1;
        if (watched < cost) {
            entry->adsCount = static_cast<int32_t>(watched);
            return false;
        }
        // The base of a reverse iterator points one element past it, so it is advanced once to
        // erase the entry itself. Erasing invalidates the iterators, hence the immediate return.
        m_UnlockByAds->erase(std::next(entry).base());
        return true;
    }
    m_UnlockByAds->push_back({std::string(id), 1});
    return false;
}

VehicleProperty VehicleArchivedData::UserUpdateVehicleProperty(const VehicleBodyDataSO* body) {
    if (!body) return {};
    // A null record in the result tells the caller that these are base stats; a null body gives
    // zeros.
    if (!body->upgradeData) return {body->baseSpeed, body->baseAcceleration, body->baseHandling, nullptr};
    return {body->Speed(), body->Acceleration(), body->Handling(), body->upgradeData};
}

bool VehicleArchivedData::IsFirstRewardColor() const {
    if (!m_UnlockedColorPerBody) return true;
    // Without a colour catalogue no colour can be judged, so the answer stays true.
    const VehicleColorDatabase* colors = m_Database ? m_Database->colorData : nullptr;
    for (const auto& [bodyId, entry] : *m_UnlockedColorPerBody) {
        if (!entry || !entry->unlock) continue;
        for (const std::string& colorId : *entry->unlock) {
            const VehicleColorDataSO* color = colors ? colors->GetColor(colorId, true) : nullptr;
            if (color && !color->isSpecial) return false;
        }
    }
    return true;
}

void VehicleArchivedData::OnBeforeSerialize() {
    if (!_playerVehicle) return;
    // Before the vehicle is initialised it gives no ids, and the loaded ones stay instead of being
    // overwritten with blanks.
    if (const std::optional<VehicleSelectionIds> ids = _playerVehicle->OnBeforeSerialize()) {
        m_CurrentBody = ids->body;
        m_CurrentWheel = ids->wheel;
        m_CurrentColor = ids->color;
        m_CurrentLed = ids->led;
    }
    if (!m_UnlockedColorPerBody || !m_Database || !m_Database->bodyData) return;
    for (auto& [bodyId, entry] : *m_UnlockedColorPerBody) {
        const VehicleBodyDataSO* body = m_Database->bodyData->GetBody(bodyId, false);
        // Entries of bodies unknown to the catalogue keep their stored colour. Bodies without an
        // entry gain none here.
        if (!body || !entry) continue;
        entry->current = IdOf(body->currentColor ? body->currentColor : body->defaultColor);
    }
}

void VehicleArchivedData::AddUpgradeData(std::shared_ptr<UpgradeData> record) {
    CreateIfMissing(m_UpgradeDatas);
    m_UpgradeDatas->push_back(std::move(record));
}

const platform::JsonRecord<VehicleArchivedData>& VehicleArchivedData::JsonMembers() {
    using R = VehicleArchivedData;
    // The keys are the save format: renaming one would stop existing saves from filling that
    // member. The flat colour list stays bound because the migration reads it.
    static const auto members = platform::JsonRecord<R>()
                                    .Field("upgradeDatas", &R::m_UpgradeDatas)
                                    .Field("unlockByAds", &R::m_UnlockByAds)
                                    .Field("unlockedBody", &R::m_UnlockedBody)
                                    .Field("unlockedColor", &R::m_UnlockedColor)
                                    .Field("unlockedColorPerBody", &R::m_UnlockedColorPerBody)
                                    .Field("unlockedWheel", &R::m_UnlockedWheel)
                                    .Field("unlockedLed", &R::m_UnlockedLed)
                                    .Field("currentBody", &R::m_CurrentBody)
                                    .Field("currentColor", &R::m_CurrentColor)
                                    .Field("currentWheel", &R::m_CurrentWheel)
                                    .Field("currentLed", &R::m_CurrentLed);
    return members;
}

}  // namespace state
