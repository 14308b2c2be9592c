#pragma once

#include <array>
#include <string>
#include <string_view>

#include "race/PlaceInfo/CarInfoLocalize.h"

namespace race {

// A computer car's tag: its driver's name before the race, its place during it.
class CarPlaceInfo : public CarInfoLocalize {
public:
    // The place texts of places 1 to 8.
    static constexpr std::array<std::string_view, 8> rankStringPool{
        "1<size=70%>ST", "2<size=70%>ND", "3<size=70%>RD", "4<size=70%>TH",
        "5<size=70%>TH", "6<size=70%>TH", "7<size=70%>TH", "8<size=70%>TH"};

    // Shows the name in the wide name look.
    void SetName(const std::string& name);
    // Shows the place; places below 1 read as the first, above 8 as the last.
    void SetRank(int rank);
    // Back to the compact place look, once after each name.
    void ResetSize();

private:
    bool m_NeedResetSize = false;  // the name look is on
};

}  // namespace race
