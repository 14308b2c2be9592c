#pragma once

#include <string>
#include <string_view>

#include "platform/json/JsonConverter.h"
#include "state/Vehicle/VehicleBodyDataSO.h"
#include "state/Vehicle/VehicleColorDataSO.h"
#include "state/Vehicle/VehicleLedDataSO.h"
#include "state/Vehicle/VehicleWheelDataSO.h"

namespace state {

// Names of other assets an entry refers to, resolved by the caller once the entry is accepted.
struct VehicleEntryLinks {
    std::string graphic;        // icon sprite
    std::string decal;          // a colour's own decal
    std::string defaultColor;   // a body's colours by id
    std::string specialColor1;  // or empty
    std::string specialColor2;  // or empty
};

// Reads one catalogue entry's members into its fields. Absent members keep their defaults; the first
// member that cannot be used is kept as the reason to skip the entry.
class VehicleEntryReader {
public:
    explicit VehicleEntryReader(const platform::Json& entry) : m_Entry(entry) {}

    void Read(VehicleBodyDataSO& body);
    void Read(VehicleColorDataSO& color);
    void Read(VehicleWheelDataSO& wheel);
    void Read(VehicleLedDataSO& led);

    bool ok() const { return m_Problem.empty(); }
    // Why the entry cannot be used, as "has ..." or "repeats ..."; empty when it can.
    const std::string& problem() const { return m_Problem; }
    void Fail(std::string reason);
    const VehicleEntryLinks& links() const { return m_Links; }

private:
    void ReadBase(BaseVehicleDataSO& entry);
    template <class T>
    void Member(std::string_view member, T& target) {
        const platform::Json* value = platform::JsonText::Member(m_Entry, member);
        std::string error;
        if (value && !platform::JsonConverter<T>::ReadJson(*value, target, error)) Unusable(member, error);
    }
    void ColorMember(std::string_view member, engine::Color& target);
    void Vector3Member(std::string_view member, engine::Vector3& target);
    void UpgradeTable(std::string_view member, std::vector<int32_t>& target);
    void Unusable(std::string_view member, const std::string& why);

    const platform::Json& m_Entry;  // the entry's object
    std::string m_Problem;          // the first reason to skip it
    VehicleEntryLinks m_Links;      // the names it refers to
};

}  // namespace state
