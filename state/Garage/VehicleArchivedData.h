#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/LifeToken.h"
#include "platform/json/JsonRecord.h"
#include "state/Garage/ColorPerBody.h"
#include "state/Garage/UnlockVehicleByAdsData.h"
#include "state/Garage/Vehicle.h"
#include "state/Vehicle/UpgradeData.h"

namespace state {

class EconomicDataSO;
class PlayerVehicle;

// What the player owns in the garage, saved with the game-play data: bodies, wheels, LED kits, colours
// per body, upgrade records, adverts watched towards advert-unlocked items, and the race selection.
// Its unlock operations are the only way items become owned; each requests a save of the player data.
// Saved ids that no catalogue entry has are kept and ignored.
class VehicleArchivedData {
public:
    using StringList = std::optional<std::vector<std::string>>;
    using ColorMap = std::map<std::string, std::optional<ColorPerBody>>;

    // After loading: completes the record, marks what is owned in the catalogue and hands the selection
    // to the player vehicle.
    void VerifyData(EconomicDataSO* database, PlayerVehicle* playerVehicle);

    // False, without a save, for an unknown or already owned item.
    bool UnlockBody(std::string_view id);
    bool UnlockWheel(std::string_view id);
    bool UnlockLed(std::string_view id);
    // Owns the colour for one body; saves only with forceSave.
    bool UnlockColor(std::string_view id, VehicleBodyDataSO* body, bool forceSave);
    // Owns the colour for every body owned now, and for all cars until the next start.
    bool UnlockColorInAllCar(std::string_view id);

    int32_t GetCurrentVehicleAdsCount(std::string_view id) const;
    // One advert watched towards the item: true once the cost is reached (at once for cost 1). Saves
    // nothing; the caller's unlock saves.
    bool UnlockVehicleByAds(std::string_view id, int32_t cost);
    // The body's stats from its record, or the base stats without one.
    static VehicleProperty UserUpdateVehicleProperty(const VehicleBodyDataSO* body);
    // No per-body list holds a colour that is not special yet.
    bool IsFirstRewardColor() const;
    // Before each save: the selection and each body's worn colour are written into the record.
    void OnBeforeSerialize();
    // Appends a new upgrade record (handed to the player vehicle).
    void AddUpgradeData(std::shared_ptr<UpgradeData> record);

    const std::optional<std::vector<std::shared_ptr<UpgradeData>>>& upgradeDatas() const { return m_UpgradeDatas; }
    const std::optional<std::vector<UnlockVehicleByAdsData>>& unlockByAds() const { return m_UnlockByAds; }
    const StringList& unlockedBody() const { return m_UnlockedBody; }
    const StringList& unlockedColor() const { return m_UnlockedColor; }
    const std::optional<ColorMap>& unlockedColorPerBody() const { return m_UnlockedColorPerBody; }
    const StringList& unlockedWheel() const { return m_UnlockedWheel; }
    const StringList& unlockedLed() const { return m_UnlockedLed; }
    const std::string& currentBody() const { return m_CurrentBody; }
    const std::string& currentColor() const { return m_CurrentColor; }
    const std::string& currentWheel() const { return m_CurrentWheel; }
    const std::string& currentLed() const { return m_CurrentLed; }

    static const platform::JsonRecord<VehicleArchivedData>& JsonMembers();

private:
    // The owned bodies that exist, walking the owned list from its end.
    std::vector<VehicleBodyDataSO*> OwnedBodies() const;
    void ResolveSelection();
    void MigrateFlatColorList();
    void ApplyColorsPerBody();
    void RequestSave() const;

    std::optional<std::vector<std::shared_ptr<UpgradeData>>> m_UpgradeDatas;  // upgrade record per body
    std::optional<std::vector<UnlockVehicleByAdsData>> m_UnlockByAds;        // adverts watched per item
    StringList m_UnlockedBody;                         // owned bodies, in unlock order
    StringList m_UnlockedColor;                        // older flat colour list, read for migration only
    std::optional<ColorMap> m_UnlockedColorPerBody;    // colours per body
    StringList m_UnlockedWheel;                        // owned wheels
    StringList m_UnlockedLed;                          // owned LED kits
    std::string m_CurrentBody;                         // race selection at the last save
    std::string m_CurrentColor;
    std::string m_CurrentWheel;
    std::string m_CurrentLed;

    EconomicDataSO* m_Database = nullptr;     // the catalogue (not saved)
    PlayerVehicle* _playerVehicle = nullptr;  // the selection (not saved)
    engine::LifeToken<VehicleArchivedData> m_Life{this};  // seen by the selection's record callback
};

}  // namespace state
