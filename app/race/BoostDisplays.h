#pragma once

namespace engine {
class GameObject;
}

namespace race {
class NitroAIEffect;
class NitroModule;
class ShieldModule;
}  // namespace race

namespace app {

// The boosts as the race shows them: the nitro and shield displays on the player's car (each carries its
// module and starts hidden) and the flame that follows a computer car on nitro.
class BoostDisplays {
public:
    static constexpr const char* kNitroCue = "UseNitro";   // played at each nitro start
    static constexpr const char* kShieldCue = "ShieldHit";  // played when the shield takes a hit

    // A draining bar with the countdown above it, under the car.
    static race::NitroModule* AddNitroDisplay(engine::GameObject& car);
    // A bubble around the car with the shields left and the impact burst, under the car.
    static race::ShieldModule* AddShieldDisplay(engine::GameObject& car);
    // A hidden flame in the scene root, for one computer car.
    static race::NitroAIEffect* AddFlame(int carIndex);
};

}  // namespace app
