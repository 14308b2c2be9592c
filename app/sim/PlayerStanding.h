#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace app::sim {

// Where the saved player stands: level, wallet and garage.
struct PlayerStanding {
    int32_t level = 0;
    std::map<std::string, int64_t> wallet;  // balance by currency
    std::string car;                        // the body driven
    size_t cars = 0;                        // bodies owned
    size_t upgrades = 0;                    // upgrade records of the garage

    // The game's records as they stand now.
    static PlayerStanding Read();
    // "level=3 Cash=1200 Nitro=2 Shield=1 car=car_01 cars=1 upgrades=0"
    std::string Text() const;
};

}  // namespace app::sim
