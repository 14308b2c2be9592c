/*
 * Fills a catalogue entry from one JSON object, member by member. Each Read overload runs ReadBase
 * first and goes on to its own members only if that succeeded. Names of other assets are collected
 * in m_Links, since the caller resolves them after the entry is accepted. Problems are recorded
 * rather than thrown, so the caller must check ok() before using the entry.
 */
#include "state/VehicleDatabase/VehicleEntryReader.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/math/ColorUtility.h"

namespace state {

void VehicleEntryReader::Fail(std::string reason) {
    // Only the first problem is kept, so later failures cannot hide the one reported.
    if (m_Problem.empty()) m_Problem = std::move(reason);
}

void VehicleEntryReader::Unusable(std::string_view member, const std::string& why) {
    Fail("has an unusable \"" + std::string(member) + "\": " + why);
}

void VehicleEntryReader::ColorMember(std::string_view member, engine::Color& target) {
    std::string text;
    Member(member, text);
    // Empty text leaves the target's current colour in place.
    if (text.empty()) return;
    if (const std::optional<engine::Color> color = engine::ColorUtility::TryParseHtmlString(text)) {
        target = *color;
    } else {
        Unusable(member, "\"" + text + "\" is no colour");
    }
}

void VehicleEntryReader::Vector3Member(std::string_view member, engine::Vector3& target) {
    // Starts from the target's current values, so the size check below still passes if the read
    // leaves the list untouched.
    std::vector<float> values{target.x, target.y, target.z};
    Member(member, values);
    // The count is checked before indexing; a list of two or four numbers fails the entry and
    // leaves the target unchanged.
    if (values.size() != 3) return Unusable(member, "needs 3 numbers");
    target = {values[0], values[1], values[2]};
}

void VehicleEntryReader::UpgradeTable(std::string_view member, std::vector<int32_t>& target) {
    Member(member, target);
    // A step packs cost and required level into one number, so 1505 means cost 15 at level 5. A
    // negative one would split into two negative parts: -250 gives cost -2 and level -50.
    if (std::any_of(target.begin(), target.end(), [](int32_t step) { return step < 0; }))
        Fail("has a negative entry in \"" + std::string(member) + "\"");
}

void VehicleEntryReader::ReadBase(BaseVehicleDataSO& entry) {
    Member("id", entry.id);
    // The id is checked first because the entry is looked up and registered under it; without one,
    // nothing more is read.
    if (entry.id.empty()) return Fail("has no id");
    Member("graphic", m_Links.graphic);
    Member("levelUnlock", entry.levelUnlock);
    std::string unlockType;
    Member("unlockType", unlockType);
    // An empty type keeps the entry's own default, while a name the table does not know fails the
    // entry.
    if (!unlockType.empty()) {
        if (const auto type = Kestrun::Tracking::kVehicleUnlockTypeNames.Parse(unlockType)) {
            entry.unlockType = *type;
        } else {
            Fail("has the unknown unlock type \"" + unlockType + "\"");
        }
    }
    Member("unlockCost", entry.unlockCost);
    // A cost of zero is accepted.
    if (entry.unlockCost < 0) Fail("has a negative \"unlockCost\"");
    Member("rarity", entry.rarity);
}

void VehicleEntryReader::Read(VehicleBodyDataSO& body) {
    ReadBase(body);
    if (!ok()) return;
    std::vector<std::string> templates;
    Member("body", templates);
    // The counts must match before the copy, which does no bounds check and would write past the
    // end of body.body if given too many keys.
    if (templates.size() != body.body.size())
        return Unusable("body", "needs one template key per body level");
    std::copy(templates.begin(), templates.end(), body.body.begin());
    Member("bodyName", body.bodyName);
    Member("baseSpeed", body.baseSpeed);
    Member("baseAcceleration", body.baseAcceleration);
    Member("baseHandling", body.baseHandling);
    // Only the colour ids are stored here; the loader turns them into colours, which it has read
    // before the bodies.
    Member("defaultColor", m_Links.defaultColor);
    Member("specialColor1", m_Links.specialColor1);
    Member("specialColor2", m_Links.specialColor2);
    UpgradeTable("upgradeSpeedCost", body.upgradeSpeedCost);
    UpgradeTable("upgradeAccCost", body.upgradeAccCost);
    UpgradeTable("upgradeHandlingCost", body.upgradeHandlingCost);
}

void VehicleEntryReader::Read(VehicleColorDataSO& color) {
    ReadBase(color);
    if (!ok()) return;
    Member("colorName", color.colorName);
    Member("isSpecial", color.isSpecial);
    ColorMember("color", color.colorSetting.color);
    ColorMember("rimColor", color.colorSetting.rimColor);
    Member("smoothness", color.colorSetting.smoothness);
    Member("rimPower", color.colorSetting.rimPower);
    // The decal stays a name in m_Links until the loader finds or creates its texture.
    Member("decal", m_Links.decal);
}

void VehicleEntryReader::Read(VehicleWheelDataSO& wheel) {
    ReadBase(wheel);
    if (!ok()) return;
    Member("wheelGraphic", wheel.wheelGraphic);
}

void VehicleEntryReader::Read(VehicleLedDataSO& led) {
    ReadBase(led);
    if (!ok()) return;
    Member("ledTemplate", led.ledTemplate);
    // Both scales are one on each axis in a new entry, and that is the value Vector3Member starts
    // from.
    Vector3Member("inGameScale", led.inGameScale);
    Vector3Member("garageScale", led.garageScale);
}

}  // namespace state
