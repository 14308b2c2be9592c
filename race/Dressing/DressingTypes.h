#pragma once

namespace race {

// The level object types of the scene dressing, each a small prop built from boxes under the level root.
// Members a placed object may carry (all optional; a wrong one is logged and its default kept):
// - every type: "name" (default its type); "shift" (metres from the placed pose in its frame, so that a
//   prop can stand beside the road);
// - "WindTurbine": "speed" (degrees per second of the blades, default 60), "height" (default 14);
// - "MaterialColorControl": "materialIndex" (0 or 1 of the prop's two materials), "property", "color";
// - "MaterialTextureControl": "materialIndex", "property", "color" (of its one-pixel texture);
// - "TurnOnIfVN": "baseColor", "exchangeColor" (the sign's texture in other languages and in Vietnamese);
// - "WindEffect": "speedThreshold" (default 150), watching the player's car of the scene;
// - "DissolveMesh": "delayBeforeStart", "dissolveTime", "dissolveColor", "color" (of the prop);
// - "ParticleSystemControllerWindow": "active" (the particles shown at start, default false).
class DressingTypes {
public:
    static void Register();
};

}  // namespace race
