/*
 * Registers five builders that turn level objects into scene objects, each configured from the
 * object's settings. The three trigger links share PlaceLink, which places the object, adds a
 * trigger across the road and creates the link component; each builder then adds the props that
 * its link drives. Signs and snowmen are placed directly, without a trigger. A builder stops
 * before placing anything when the settings can't be had, and otherwise starts from the constants
 * below and lets settings replace some of them.
 */
#include "race/ObstacleLinks/ObstacleLinkTypes.h"

#include <optional>
#include <string>

#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/ParticleSystem.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineFollower.h"
#include "platform/json/SettingsFile.h"
#include "race/ObstacleLinks/LocalObstacleRotation.h"
#include "race/ObstacleLinks/ObstacleGraphicPositionUpDown.h"
#include "race/ObstacleLinks/ObstacleGraphicRotation.h"
#include "race/ObstacleLinks/ObstacleRotation.h"
#include "race/ObstacleLinks/SnowMan.h"
#include "race/ObstacleLinks/TriggerLinkToAnim.h"
#include "race/ObstacleLinks/TriggerLinkToSplineFollow.h"
#include "race/ObstacleLinks/TriggerLinkToVFX.h"
#include "race/Track/BakedLevel.h"
#include "race/Track/LevelObjectBuilders.h"
#include "race/Track/LevelObjectKit.h"

namespace race {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using platform::Json;
using platform::SettingsFile;
using Kit = LevelObjectKit;

constexpr float kRoadside = 2.0f;          // props stand this far past the road's edge
constexpr float kTriggerHeight = 4.0f;
constexpr float kTriggerDepth = 1.0f;
constexpr float kClipLength = 2.0f;
constexpr int32_t kFollowers = 3;
constexpr float kFollowSpeed = 10.0f;
constexpr float kPathLength = 80.0f;
constexpr float kPathHeight = 5.0f;
constexpr int32_t kBursts = 2;
constexpr float kWaveLength = 1.5f;

// Clips model no poses: one shared clip per name and length.
engine::AnimationClip& SharedClip(const std::string& name, float length, bool loop) {
    // The length is part of the key, so a 2 second gate uses \"LinkOpen_2.000000\" and a gate of
    // another length gets its own clip. Keyed by name alone, SetLength would change the clip for
    // objects built earlier.
    auto& clip =
        engine::AssetDatabase::FindOrCreate<engine::AnimationClip>(name + "_" + std::to_string(length));
    clip.SetLength(length);
    clip.SetLooping(loop);
    return clip;
}

engine::Material* Prop() {
    return Kit::Paint("LinkProp", Color(0.3f, 0.6f, 0.95f, 1.0f));
}

// The link's trigger across the road where it stands; a "size" member replaces it.
void AddTrigger(GameObject& placed, const SettingsFile& settings, float halfWidth) {
    // Reaches one unit past each road edge: a half width of 4 gives a trigger 10 wide.
    Vector3 size{2.0f * (halfWidth + 1.0f), kTriggerHeight, kTriggerDepth};
    Kit::ReadVector(settings, settings.Root(), "size", size);
    auto* box = placed.AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize(size);
    // Uses the size after any override, so the box always stands on the link's origin: a height of
    // 4 puts the centre at 2.
    box->SetCenter({0.0f, size.y * 0.5f, 0.0f});
}

// The placed link with its trigger, its settings and the road's half width there.
template <class Link>
Link* PlaceLink(GameObject& root, const LevelObject& object, std::optional<SettingsFile>& settings,
                float& halfWidth) {
    // The settings go into the caller's optional, so the builder can read its own keys after this
    // returns. On null, halfWidth is left as it was and the root is given no new object.
    settings = Kit::Settings(root, object);
    if (!settings) return nullptr;
    GameObject* placed = Kit::Place(root, object, *settings);
    halfWidth = Kit::HalfWidthAt(root, object.pose.position);
    AddTrigger(*placed, *settings, halfWidth);
    auto* link = placed->AddComponent<Link>();
    settings->Read("playerOnly", link->playerOnly);
    return link;
}

// Builds a gate block beside the road with an \"Open\" clip that doesn't play by itself, and gives
// the animation to the link.
void BuildAnimLink(GameObject& root, const LevelObject& object) {
    std::optional<SettingsFile> settings;
    float halfWidth = 0.0f;
    auto* link = PlaceLink<TriggerLinkToAnim>(root, object, settings, halfWidth);
    if (!link) return;
    float length = kClipLength;
    settings->Read("clipLength", length);
    // Half of the 3 unit height lifts the gate's centre, so its foot is level with the link's
    // origin.
    GameObject* gate = Kit::AddBlock(*link->gameObject(), "Gate", {halfWidth + kRoadside, 1.5f, 0.0f},
                                     {0.6f, 3.0f, 0.6f}, Prop());
    auto* clips = gate->AddComponent<engine::Animation>();
    clips->SetPlayAutomatically(false);
    clips->AddClip(&SharedClip("LinkOpen", length, false), "Open");
    link->anim = clips;
}

// Builds a path over the road and a set of flyers that follow it at different speeds.
void BuildFollowLink(GameObject& root, const LevelObject& object) {
    std::optional<SettingsFile> settings;
    float halfWidth = 0.0f;
    auto* link = PlaceLink<TriggerLinkToSplineFollow>(root, object, settings, halfWidth);
    if (!link) return;
    int32_t count = kFollowers;
    float speed = kFollowSpeed;
    float length = kPathLength;
    settings->Read("count", count);
    settings->Read("speed", speed);
    settings->Read("length", length);
    GameObject* path = GameObject::Create("Path", link->transform());
    auto* spline = path->AddComponent<engine::Spline>();
    const float side = halfWidth * 0.5f;
    // The path crosses from the left half of the road to the right and rises in the middle. With a
    // half width of 4 and a length of 80 the points are (-2, 5, 0), (0, 7, 40) and (2, 5, 80).
    spline->SetPoints(
        {{-side, kPathHeight, 0.0f}, {0.0f, kPathHeight + 2.0f, length * 0.5f}, {side, kPathHeight, length}},
        false);
    for (int32_t i = 0; i < count; ++i) {
        GameObject* bird = Kit::AddBlock(*path, "Flyer", {}, {0.8f, 0.3f, 0.8f}, Prop());
        auto* follower = bird->AddComponent<engine::SplineFollower>();
        follower->SetSpline(spline);
        // Each flyer is 15 percent of the base speed faster than the one before, so they spread
        // out along the shared path: 10, 11.5 and 13 for the default three.
        follower->SetFollowSpeed(speed * (1.0f + 0.15f * static_cast<float>(i)));
        // Disabled here so that the flyers don't set off as soon as the level is built; the link
        // receives them in this state.
        follower->SetEnabled(false);
        link->splineFollowers.emplace_back(follower);
    }
}

// Builds pairs of fireworks along the road, each a burst with a second particle system on a child
// object.
void BuildVfxLink(GameObject& root, const LevelObject& object) {
    std::optional<SettingsFile> settings;
    float halfWidth = 0.0f;
    auto* link = PlaceLink<TriggerLinkToVFX>(root, object, settings, halfWidth);
    if (!link) return;
    int32_t count = kBursts;
    settings->Read("count", count);
    for (int32_t i = 0; i < count; ++i) {
        // Even indices stand on the right and odd ones on the left, and i / 2 moves each pair 4
        // units further on. With a half width of 4, index 3 stands at x -6, z 4.
        const float side = (i % 2 == 0 ? 1.0f : -1.0f) * (halfWidth + kRoadside);
        GameObject* burst = GameObject::Create("Firework", link->transform());
        burst->transform()->SetLocalPosition({side, 0.5f, 4.0f * static_cast<float>(i / 2)});
        burst->transform()->SetLocalRotation(engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f));  // upward
        // The child is created once, when this list is built, and both holders then get the same
        // setup apart from speed and colour.
        for (GameObject* holder : {burst, GameObject::Create("Sparks", burst->transform())}) {
            auto* system = holder->AddComponent<engine::ParticleSystem>();
            system->main().playOnAwake = false;
            system->main().loop = false;
            system->main().duration = 1.0f;
            system->main().startLifetime = 1.2f;
            system->main().startSpeed = holder == burst ? 12.0f : 6.0f;
            system->main().startSize = 0.3f;
            system->main().startColor =
                holder == burst ? Color(1.0f, 0.8f, 0.2f, 1.0f) : Color(1.0f, 0.3f, 0.6f, 1.0f);
            system->emission().rateOverTime = 60.0f;
            // Only the burst's own system is listed in the link; the sparks are reachable as its
            // child.
            if (holder == burst) link->particles.emplace_back(system);
        }
    }
}

// Builds a post and a panel, then adds up to three independent motions, each only if its settings
// member is present.
void BuildSign(GameObject& root, const LevelObject& object) {
    const std::optional<SettingsFile> settings = Kit::Settings(root, object);
    if (!settings) return;
    GameObject* placed = Kit::Place(root, object, *settings);
    Kit::AddBlock(*placed, "Post", {0.0f, 1.5f, 0.0f}, {0.2f, 3.0f, 0.2f},
                  Kit::Paint("SignPost", Color(0.25f, 0.25f, 0.27f, 1.0f)));
    // A height of 1.2 centred at 3.6 puts the panel's lower edge at 3.0, right on top of the post.
    GameObject* panel = Kit::AddBlock(*placed, "Panel", {0.0f, 3.6f, 0.0f}, {2.0f, 1.2f, 0.15f},
                                      Kit::Paint("SignPanel", Color(0.95f, 0.9f, 0.2f, 1.0f)));
    // Spin and bob act on the panel alone, while turn rotates the whole placed sign, so they can
    // be combined without writing to the same transform.
    Vector3 spin;
    if (Kit::ReadVector(*settings, settings->Root(), "spin", spin))
        panel->AddComponent<ObstacleGraphicRotation>()->speed = spin;
    if (const Json* turn = settings->Object(settings->Root(), "turn")) {
        bool world = false;
        settings->Read(*turn, "world", world);
        // Both choices are held as LocalObstacleRotation, so the axis and speed below are set the
        // same way for either.
        LocalObstacleRotation* rotation =
            world ? placed->AddComponent<ObstacleRotation>() : placed->AddComponent<LocalObstacleRotation>();
        std::string axis = "y";
        settings->Read(*turn, "axis", axis);
        // An axis name other than x, y or z leaves all three switches off, which the component
        // treats as z.
        rotation->x = axis == "x";
        rotation->y = axis == "y";
        rotation->z = axis == "z";
        settings->Read(*turn, "speed", rotation->speed);
    }
    if (const Json* bob = settings->Object(settings->Root(), "bob")) {
        auto* upDown = panel->AddComponent<ObstacleGraphicPositionUpDown>();
        // Default limits around the panel's starting height of 3.6, in the placed sign's local
        // space. The speed has no such default and stays 0 unless given, which leaves the panel
        // still.
        upDown->minMaxValue = {3.2f, 4.2f};
        settings->Read(*bob, "speed", upDown->speed);
        settings->Read(*bob, "min", upDown->minMaxValue.x);
        settings->Read(*bob, "max", upDown->minMaxValue.y);
    }
}

// Stacks two snow blocks and adds a looping wave clip that doesn't start by itself, together with
// the SnowMan component and its delay.
void BuildSnowMan(GameObject& root, const LevelObject& object) {
    const std::optional<SettingsFile> settings = Kit::Settings(root, object);
    if (!settings) return;
    GameObject* placed = Kit::Place(root, object, *settings);
    engine::Material* snow = Kit::Paint("Snow", Color(0.95f, 0.97f, 1.0f, 1.0f));
    Kit::AddBlock(*placed, "Body", {0.0f, 0.8f, 0.0f}, {1.6f, 1.6f, 1.6f}, snow);
    // The body reaches from 0 to 1.6, and a head of size 1 centred at 2.1 starts exactly there.
    Kit::AddBlock(*placed, "Head", {0.0f, 2.1f, 0.0f}, {1.0f, 1.0f, 1.0f}, snow);
    auto* clips = placed->AddComponent<engine::Animation>();
    clips->SetPlayAutomatically(false);
    clips->AddClip(&SharedClip("SnowManWave", kWaveLength, true), "Wave");
    auto* snowMan = placed->AddComponent<SnowMan>();
    settings->Read("delay", snowMan->time_delay);
}

}  // namespace

// Has to run before a level that uses these objects is built, as the builders are known only by
// the names given here.
void ObstacleLinkTypes::Register() {
    LevelObjectBuilders::Register("TriggerLinkToAnim", BuildAnimLink);
    LevelObjectBuilders::Register("TriggerLinkToSplineFollow", BuildFollowLink);
    LevelObjectBuilders::Register("TriggerLinkToVFX", BuildVfxLink);
    LevelObjectBuilders::Register("Sign", BuildSign);
    LevelObjectBuilders::Register("SnowMan", BuildSnowMan);
}

}  // namespace race
