/*
 * Builds each dressing prop from boxes, child objects and particle systems, then adds the
 * component that drives it. The builders share one path: read the object's settings, return before
 * placing anything when there are none, place the prop, and set defaults that the settings may
 * overwrite. Textures from Swatch are found by name, so the chosen name decides which props share
 * one. Register ties the type names to the builders and must run before a level with these types
 * is built.
 */
#include "race/Dressing/DressingTypes.h"

#include <optional>
#include <string>

#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "race/Dressing/DissolveMesh.h"
#include "race/Dressing/MaterialColorControl.h"
#include "race/Dressing/MaterialTextureControl.h"
#include "race/Dressing/ParticleSystemControllerWindow.h"
#include "race/Dressing/TurnOnIfVN.h"
#include "race/Dressing/WindEffect.h"
#include "race/Dressing/WindTurbine.h"
#include "race/Movement/PlayerMovement.h"
#include "race/Track/BakedLevel.h"
#include "race/Track/LevelObjectBuilders.h"
#include "race/Track/LevelObjectKit.h"

namespace race {
namespace {

using engine::AssetDatabase;
using engine::Color;
using engine::GameObject;
using engine::Vector3;
using platform::SettingsFile;

// A vane is centred at half this length, 2.5, so that it reaches from the hub's axis out to 5.
constexpr float kBladeLength = 5.0f;
constexpr Vector3 kPropSize{2.0f, 2.0f, 2.0f};
const Color kTowerColor{0.85f, 0.86f, 0.88f, 1.0f};
const Color kPropColor{0.55f, 0.5f, 0.45f, 1.0f};
const Color kTrimColor{0.25f, 0.25f, 0.28f, 1.0f};

// A placed prop, moved by its "shift" member.
GameObject* PlaceProp(GameObject& root, const LevelObject& object, const SettingsFile& settings) {
    GameObject* placed = LevelObjectKit::Place(root, object, settings);
    Vector3 shift;
    // The shift is turned by the pose's rotation before it is added, so it follows the way the
    // prop faces: after a half turn about the vertical, a shift of (3, 0, 0) moves the prop by
    // (-3, 0, 0). Without a readable shift the position given by Place stays.
    if (LevelObjectKit::ReadVector(settings, settings.Root(), "shift", shift))
        placed->transform()->SetLocalPosition(object.pose.position + object.pose.rotation * shift);
    return placed;
}

// A one-pixel texture of a colour, shared by name.
engine::Texture2D* Swatch(const std::string& name, Color color) {
    // The first colour given for a name stays: a later call with that name gets the same texture
    // back and its own colour is not used.
    if (auto* known = AssetDatabase::Find<engine::Texture2D>(name)) return known;
    auto* texture = AssetDatabase::Create<engine::Texture2D>(name, 1, 1);
    texture->SetPixel(0, 0, color);
    return texture;
}

// A box on the placed object drawn with two materials, the body and its trim.
engine::MeshRenderer* AddPropBox(GameObject& placed, const std::string& body) {
    GameObject* mesh = LevelObjectKit::AddBlock(placed, "Mesh", {0.0f, kPropSize.y * 0.5f, 0.0f}, kPropSize,
                                                LevelObjectKit::Paint(body, kPropColor));
    auto* renderer = mesh->GetComponent<engine::MeshRenderer>();
    // The order fixes the slots that materialIndex refers to: 0 is the body, 1 the trim. The body
    // is read back because the new list replaces the old one.
    renderer->SetSharedMaterials(
        {renderer->sharedMaterial(), LevelObjectKit::Paint("DressingTrim", kTrimColor)});
    return renderer;
}

void BuildWindTurbine(GameObject& root, const LevelObject& object) {
    const std::optional<SettingsFile> settings = LevelObjectKit::Settings(root, object);
    if (!settings) return;
    GameObject* placed = PlaceProp(root, object, *settings);
    float height = 14.0f;
    settings->Read("height", height);
    engine::Material* white = LevelObjectKit::Paint("WindTurbine", kTowerColor);
    LevelObjectKit::AddBlock(*placed, "Tower", {0.0f, height * 0.5f, 0.0f}, {0.6f, height, 0.6f}, white);
    GameObject* hub = GameObject::Create("Blades", placed->transform());
    // The tower's front face is at -0.3 and the 0.1 thick vanes reach back to -0.45, so the blades
    // clear it by 0.15.
    hub->transform()->SetLocalPosition({0.0f, height, -0.5f});
    for (int blade = 0; blade < 3; ++blade) {
        GameObject* arm = GameObject::Create("Blade", hub->transform());
        // The arms stand at 0, 120 and 240 degrees. Turning the arm rather than the vane swings
        // the vane's offset along with it.
        arm->transform()->SetLocalRotation(
            engine::Quaternion::Euler(0.0f, 0.0f, 120.0f * static_cast<float>(blade)));
        LevelObjectKit::AddBlock(*arm, "Vane", {0.0f, kBladeLength * 0.5f, 0.0f}, {0.5f, kBladeLength, 0.1f},
                                 white);
    }
    auto* blades = hub->AddComponent<engine::Rigidbody>();
    // Kinematic, since WindTurbine sets the rotation itself and forces must not disturb it. One
    // body on the hub turns all three blades together.
    blades->SetIsKinematic(true);
    blades->SetUseGravity(false);
    auto* turbine = placed->AddComponent<WindTurbine>();
    // Replaces the component's own default of 0, which would leave the blades still; 60 is one
    // turn in 6 s.
    turbine->speed = 60.0f;
    settings->Read("speed", turbine->speed);
    turbine->bladeRigidbody = blades;
}

void BuildColorControl(GameObject& root, const LevelObject& object) {
    const std::optional<SettingsFile> settings = LevelObjectKit::Settings(root, object);
    if (!settings) return;
    engine::MeshRenderer* renderer = AddPropBox(*PlaceProp(root, object, *settings), "DressingProp");
    // The control goes on the box, not on the placed object, because its Start looks for a
    // renderer on its own object.
    auto* control = renderer->gameObject()->AddComponent<MaterialColorControl>();
    settings->Read("materialIndex", control->materialIndex);
    settings->Read("property", control->property);
    LevelObjectKit::ReadColor(*settings, settings->Root(), "color", control->color);
}

void BuildTextureControl(GameObject& root, const LevelObject& object) {
    const std::optional<SettingsFile> settings = LevelObjectKit::Settings(root, object);
    if (!settings) return;
    GameObject* placed = PlaceProp(root, object, *settings);
    engine::MeshRenderer* renderer = AddPropBox(*placed, "DressingProp");
    auto* control = renderer->gameObject()->AddComponent<MaterialTextureControl>();
    settings->Read("materialIndex", control->materialIndex);
    settings->Read("property", control->property);
    Color color = Color::white();
    LevelObjectKit::ReadColor(*settings, settings->Root(), "color", color);
    // Root and prop names are part of the texture's name, so that props with different names keep
    // colours of their own.
    control->texture = Swatch(root.name() + " " + placed->name() + " Texture", color);
}

void BuildTurnOnIfVN(GameObject& root, const LevelObject& object) {
    const std::optional<SettingsFile> settings = LevelObjectKit::Settings(root, object);
    if (!settings) return;
    GameObject* placed = PlaceProp(root, object, *settings);
    LevelObjectKit::AddBlock(*placed, "Post", {0.0f, 1.5f, 0.0f}, {0.2f, 3.0f, 0.2f},
                             LevelObjectKit::Paint("DressingTrim", kTrimColor));
    const std::string materialName = root.name() + " " + placed->name() + " Sign";
    // The sign has its own material because TurnOnIfVN writes the texture into the material
    // itself, which would change anything else drawn with it.
    auto* sign = AssetDatabase::Create<engine::Material>(materialName, "Standard");
    // The board spans heights 2.75 to 4.25 and so overlaps the top 0.25 of the post.
    GameObject* board =
        LevelObjectKit::AddBlock(*placed, "Board", {0.0f, 3.5f, 0.0f}, {3.0f, 1.5f, 0.1f}, sign);
    auto* prop = placed->AddComponent<TurnOnIfVN>();
    prop->objects.emplace_back(board);
    prop->exchangeMaterial = sign;
    Color base{0.8f, 0.1f, 0.1f, 1.0f};
    Color exchange{1.0f, 0.85f, 0.0f, 1.0f};
    LevelObjectKit::ReadColor(*settings, settings->Root(), "baseColor", base);
    LevelObjectKit::ReadColor(*settings, settings->Root(), "exchangeColor", exchange);
    // The suffixes must differ: under one name Swatch would hand back the base colour for both.
    prop->baseTexture = Swatch(materialName + " Base", base);
    prop->exchangeTexture = Swatch(materialName + " Exchange", exchange);
}

void BuildWindEffect(GameObject& root, const LevelObject& object) {
    const std::optional<SettingsFile> settings = LevelObjectKit::Settings(root, object);
    if (!settings) return;
    GameObject* placed = PlaceProp(root, object, *settings);
    auto* particles = placed->AddComponent<engine::ParticleSystem>();
    // WindEffect begins with its playing flag off and calls Play itself, so the system must not
    // start on its own.
    particles->main().playOnAwake = false;
    particles->main().startLifetime = 0.6f;
    particles->main().startSpeed = 25.0f;
    particles->main().startSize = 0.08f;
    particles->main().startColor = Color(1.0f, 1.0f, 1.0f, 0.5f);
    // With a 0.6 s lifetime about 24 particles are alive at once, each flying some 15 units.
    particles->emission().rateOverTime = 40.0f;
    auto* effect = placed->AddComponent<WindEffect>();
    effect->m_ParticleSystem = particles;
    // Looked up once, while the prop is built; if none is found, WindEffect leaves the particles
    // off.
    effect->vehicleMovement = GameObject::FindObjectOfType<PlayerMovement>(true);
    settings->Read("speedThreshold", effect->speedThreshold);
}

void BuildDissolveMesh(GameObject& root, const LevelObject& object) {
    const std::optional<SettingsFile> settings = LevelObjectKit::Settings(root, object);
    if (!settings) return;
    GameObject* placed = PlaceProp(root, object, *settings);
    Color color = kPropColor;
    LevelObjectKit::ReadColor(*settings, settings->Root(), "color", color);
    // The paint is named after root and prop, not "DressingProp", so that its colour can differ
    // from prop to prop.
    GameObject* mesh =
        LevelObjectKit::AddBlock(*placed, "Mesh", {0.0f, kPropSize.y * 0.5f, 0.0f}, kPropSize,
                                 LevelObjectKit::Paint(root.name() + " " + placed->name(), color));
    auto* dissolve = mesh->AddComponent<DissolveMesh>();
    dissolve->dissolveTexture = Swatch("DissolveNoise", Color(0.5f, 0.5f, 0.5f, 1.0f));
    settings->Read("delayBeforeStart", dissolve->delayBeforeStart);
    settings->Read("dissolveTime", dissolve->dissolveTime);
    LevelObjectKit::ReadColor(*settings, settings->Root(), "dissolveColor", dissolve->dissolveColor);
}

void BuildParticleSwitch(GameObject& root, const LevelObject& object) {
    const std::optional<SettingsFile> settings = LevelObjectKit::Settings(root, object);
    if (!settings) return;
    GameObject* placed = PlaceProp(root, object, *settings);
    // A separate child, so that hiding the particles leaves the placed object and its switch
    // active.
    GameObject* particle = GameObject::Create("Particle", placed->transform());
    auto* system = particle->AddComponent<engine::ParticleSystem>();
    system->main().startLifetime = 1.5f;
    system->main().startSpeed = 3.0f;
    system->main().startSize = 0.3f;
    system->main().startColor = Color(1.0f, 0.6f, 0.2f, 1.0f);
    bool active = false;
    settings->Read("active", active);
    particle->SetActive(active);
    placed->AddComponent<ParticleSystemControllerWindow>()->particle = particle;
}

}  // namespace

void DressingTypes::Register() {
    LevelObjectBuilders::Register("WindTurbine", BuildWindTurbine);
    LevelObjectBuilders::Register("MaterialColorControl", BuildColorControl);
    LevelObjectBuilders::Register("MaterialTextureControl", BuildTextureControl);
    LevelObjectBuilders::Register("TurnOnIfVN", BuildTurnOnIfVN);
    LevelObjectBuilders::Register("WindEffect", BuildWindEffect);
    LevelObjectBuilders::Register("DissolveMesh", BuildDissolveMesh);
    LevelObjectBuilders::Register("ParticleSystemControllerWindow", BuildParticleSwitch);
}

}  // namespace race
