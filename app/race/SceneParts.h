#pragma once

#include <string>

#include "core/AudioSystem/AudioCueProperties.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
class Mesh;
class MeshRenderer;
}  // namespace engine

// Small building steps of the race scene's drawn objects.
namespace app::scene {

// A child object at a local position.
engine::GameObject* Child(engine::GameObject& parent, const char* name, engine::Vector3 localPosition = {});
// The cylinder mesh of that name (axis along x), made on first use.
engine::Mesh* SharedCylinder(const std::string& name, float radius, float length);
// A drawn mesh, tinted through its property block.
engine::MeshRenderer* AddMesh(engine::GameObject& go, engine::Mesh* mesh, engine::Color tint);
// A sound effect cue of one synthesised tone, made once by name, on the effects group and the track
// triggers' cue channel.
core::AudioCueProperties SfxCue(const std::string& name, float hertz, float seconds);

}  // namespace app::scene
