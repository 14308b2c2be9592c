#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Object.h"
#include "services/KestrunTracking/IPlayerVehicleText.h"

namespace Kestrun::Tracking {

// The "nitro_boost" events of the nitro challenge. Its menu's start and end events alternate.
class NITRO_BOOST {
public:
    // The player's vehicle selection, source of car_id.
    static engine::Ref<IPlayerVehicleText> PlayerVehicle();
    static void SetPlayerVehicle(engine::Ref<IPlayerVehicleText> vehicle);
    // The nitro-challenge menu is open.
    static bool isOpen();

    static void _FINISH(int32_t rank, int32_t tournamentLevel, int32_t index);
    static void _START_RACING(int32_t tournamentLevel, int32_t index);
    static void _RETRY(std::string_view rank, int32_t tournamentLevel, int32_t index);
    // The menu opens; nothing when it is open already.
    static void _OPEN();
    // The menu closes; nothing when it is not open.
    static void _END();
    static void _PLAYER_DIE(int32_t index, int32_t tournamentLevel, float falloutPosition);
};

}  // namespace Kestrun::Tracking
