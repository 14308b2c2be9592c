/*
 * Builds a level's obstacles from their settings. Register ties each type name to a builder, which
 * reads the settings, places an object and adds its colliders, graphics and behaviour. Apart from
 * the soft stack, each builder ends by listing its controller in the level's single registry,
 * sorted by progress along the road. Standing obstacles get fixed safe ranges here, while moving
 * ones get the lateralRatio from which their controllers predict ranges later; both are measured
 * against the road's half width at the placed position.
 */
#include "race/Obstacles/ObstacleTypes.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/GameUtilities/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "platform/json/SettingsFile.h"
#include "race/Obstacles/DestroyCarOnCollision.h"
#include "race/Obstacles/EnableVfxOnCollision.h"
#include "race/Obstacles/HorizontalMovableObstacleController.h"
#include "race/Obstacles/ObstacleMoveableSaw.h"
#include "race/Obstacles/ObstacleNotify.h"
#include "race/Obstacles/ObstacleSystem.h"
#include "race/Obstacles/ObstacleWreckingBall.h"
#include "race/Obstacles/SawRadiusMovableObstacleController.h"
#include "race/Obstacles/SoftObstacleTrigger.h"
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

constexpr float kSideClearance = 0.1f;     // kept beside a standing obstacle, in half widths
// The moving ones stay narrow: their safe ranges keep only a quarter of the half width (2 m on an 8 m
// road) from their centre, and a car is 0.9 m to its side.
constexpr float kLateralOffset = 4.0f;  // default swing of the lateral movers
// Also the height of the blade's centre, so that the blade just reaches down to its body's origin.
constexpr float kSawRadius = 0.9f;      // the saw blades
constexpr float kArcRadius = 8.0f;      // default arc of the arc saw
constexpr float kChainLength = 7.0f;    // default chain of the wrecking ball
constexpr float kBallRadius = 0.9f;
constexpr float kPieceMass = 15.0f;  // each piece of a soft stack
constexpr Vector3 kBlockSize{3.0f, 1.5f, 1.2f};
constexpr Vector3 kSliderSize{1.2f, 1.4f, 1.2f};
constexpr Vector3 kCrateSize{1.6f, 1.6f, 1.6f};
constexpr Vector3 kStackSize{3.0f, 1.6f, 1.0f};
constexpr const char* kRegistry = "Obstacles";  // the object holding the level's obstacle registry

int32_t ObstacleLayer() {
    // A negative answer for an unknown layer name becomes layer 0, since the result is passed on
    // as a layer index.
    return std::max(engine::LayerMask::NameToLayer("Obstacle"), 0);
}

engine::Material* Hazard() {
    return Kit::Paint("ObstacleHazard", Color(0.95f, 0.45f, 0.05f, 1.0f));
}
engine::Material* Steel() {
    return Kit::Paint("ObstacleSteel", Color(0.55f, 0.57f, 0.6f, 1.0f));
}

// Finds the registry under the level root or creates it there, so the first obstacle built makes
// the list that the later ones join.
ObstacleSystem& LevelRegistry(GameObject& root) {
    if (engine::Transform* known = root.transform()->Find(kRegistry))
        if (auto* registry = known->gameObject()->GetComponent<ObstacleSystem>()) return *registry;
    return *GameObject::Create(kRegistry, root.transform())->AddComponent<ObstacleSystem>();
}

// The obstacle at its progress along the road, listed in track order.
void ListInTrackOrder(GameObject& root, const SettingsFile& settings, ObstacleController& obstacle) {
    const std::optional<RoadPoint> point = Kit::RoadPointAt(root, obstacle.transform()->position());
    // An obstacle with no road point counts as standing at the start of the track.
    obstacle.progress = point ? point->progress : 0.0f;
    settings.Read("enterDistance", obstacle.enterDistance);
    settings.Read("exitDistance", obstacle.exitDistance);
    std::vector<engine::Ref<ObstacleController>>& list = LevelRegistry(root).obstacles;
    // Keeps the list sorted whatever order the objects are built in, as
    // ObstacleSystem::GetObstacle needs. Equal entries keep their build order: a second 30
    // inserted into 10, 30, 50 lands just before 50.
    const auto at = std::upper_bound(list.begin(), list.end(), obstacle.progress,
                                     [](float progress, const engine::Ref<ObstacleController>& entry) {
                                         // An empty reference counts as not being past the new
                                         // obstacle, so its progress is never read.
                                         return entry && progress < entry->progress;
                                     });
    list.emplace(at, &obstacle);
}

// The ranges set in the level, else the road on either side of an obstacle of that width standing at
// its offset.
void ReadSafeRanges(const SettingsFile& settings, const LevelObject& object, float width, float halfWidth,
                    AvoidObstacleData& data) {
    // A 'safe' array replaces the computed ranges altogether, even if it is empty or all its
    // entries are skipped; the obstacle then has no safe range.
    if (const Json* safe = settings.Array(settings.Root(), "safe")) {
        for (const Json& entry : *safe) {
            if (entry.is_array() && entry.size() == 2 && entry[0].is_number() && entry[1].is_number()) {
                data.lateralOffsetNormalizedSafeRanges.push_back(
                    {entry[0].get<float>(), entry[1].get<float>()});
            } else {
                settings.Skip("a 'safe' range is not two numbers");
            }
        }
        return;
    }
    // Both edges are in half widths. On a half width of 8 m, a 3 m block at offset 2 spans 0.5 to
    // 3.5 m, so left is 0.0625 - 0.1 = -0.0375 and right is 0.4375 + 0.1 = 0.5375.
    const float left = (object.offset - width * 0.5f) / halfWidth - kSideClearance;
    const float right = (object.offset + width * 0.5f) / halfWidth + kSideClearance;
    // A side with no room left is dropped, as its range would be inverted. The same block at
    // offset 6 has its right edge at 7.5 / 8 + 0.1 = 1.0375, so only the range on its left
    // remains.
    if (right < 1.0f) data.lateralOffsetNormalizedSafeRanges.push_back({right, 1.0f});
    if (left > -1.0f) data.lateralOffsetNormalizedSafeRanges.push_back({-1.0f, left});
}

// A kinematic body on the obstacle layer whose contacts kill.
engine::Rigidbody* KillingBody(GameObject& object) {
    object.SetLayer(ObstacleLayer());
    auto* body = object.AddComponent<engine::Rigidbody>();
    // A kinematic body goes where MovePosition and MoveRotation send it and is not pushed aside by
    // the cars that strike it.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    // Sits on the body's own object so that it receives the contacts of the colliders the builders
    // add there.
    object.AddComponent<DestroyCarOnCollision>();
    return body;
}

// Centre and size are local to the object. The callers pass half the height as the centre, which
// stands the box on the object's origin.
void AddBox(GameObject& object, Vector3 center, Vector3 size) {
    auto* box = object.AddComponent<engine::BoxCollider>();
    box->SetCenter(center);
    box->SetSize(size);
}

// A saw blade on a killing body: its collider on the body, its graphic apart so that it may spin.
GameObject* AddBlade(GameObject& body, ObstacleController& obstacle, Vector3 graphicSize) {
    auto* collider = body.AddComponent<engine::SphereCollider>();
    collider->SetCenter({0.0f, kSawRadius, 0.0f});
    collider->SetRadius(kSawRadius);
    // The blade's collider is on a child of the obstacle's object, so the body carries a link back
    // to its controller.
    body.AddComponent<ObstacleNotify>()->obstacle = &obstacle;
    return Kit::AddBlock(body, "Blade", {0.0f, kSawRadius, 0.0f}, graphicSize, Steel());
}

// The swing of a lateral mover, and its share of the road unless the level gives it.
template <class Mover, class Reach>
void ReadSwing(const SettingsFile& settings, float halfWidth, const Reach& reach, Mover& mover) {
    // The default goes in first, so a level that leaves the member out keeps it.
    mover.lateralOffset = kLateralOffset;
    settings.Read("lateralOffset", mover.lateralOffset);
    settings.Read("startLateral", mover.startLateral);
    settings.Read("speed", mover.speed);
    // Needs the final lateralOffset, hence its place after the reads. The reach function converts
    // the swing to metres across the road: 4 m straight across on a half width of 8 m gives 0.5. A
    // lateralRatio in the level then overrides the result.
    mover.lateralRatio = reach(mover.lateralOffset) / halfWidth;
    settings.Read("lateralRatio", mover.lateralRatio);
}

void BuildBlock(GameObject& root, const LevelObject& object) {
    const std::optional<SettingsFile> settings = Kit::Settings(root, object);
    // Leaves before anything is placed, so an object without usable settings adds nothing to the
    // level.
    if (!settings) return;
    GameObject* placed = Kit::Place(root, object, *settings);
    Vector3 size = kBlockSize;
    Kit::ReadVector(*settings, settings->Root(), "size", size);
    KillingBody(*placed);
    // The collider and the graphic share one centre and size, so what the car hits is what the
    // player sees.
    AddBox(*placed, {0.0f, size.y * 0.5f, 0.0f}, size);
    Kit::AddBlock(*placed, "Block", {0.0f, size.y * 0.5f, 0.0f}, size, Hazard());
    auto* obstacle = placed->AddComponent<ObstacleController>();
    const float halfWidth = Kit::HalfWidthAt(root, object.pose.position);
    // The ranges have to be in place before ObstacleController::Start runs, because it takes
    // floatRangeCount from their number.
    ReadSafeRanges(*settings, object, size.x, halfWidth, obstacle->avoidData);
    ListInTrackOrder(root, *settings, *obstacle);
}

void BuildHorizontal(GameObject& root, const LevelObject& object) {
    const std::optional<SettingsFile> settings = Kit::Settings(root, object);
    if (!settings) return;
    GameObject* placed = Kit::Place(root, object, *settings);
    auto* mover = placed->AddComponent<HorizontalMovableObstacleController>();
    // The controller stays on the placed object and only this child slides, so the object whose
    // position gives the progress stands still.
    GameObject* slider = GameObject::Create("Slider", placed->transform());
    mover->targetBody = KillingBody(*slider);
    slider->AddComponent<ObstacleNotify>()->obstacle = mover;
    AddBox(*slider, {0.0f, kSliderSize.y * 0.5f, 0.0f}, kSliderSize);
    Kit::AddBlock(*slider, "Block", {0.0f, kSliderSize.y * 0.5f, 0.0f}, kSliderSize, Hazard());
    const float halfWidth = Kit::HalfWidthAt(root, object.pose.position);
    // The slide is a straight line, so the offset is already the distance across the road.
    ReadSwing(
        *settings, halfWidth, [](float offset) { return offset; }, *mover);
    ListInTrackOrder(root, *settings, *mover);
}

void BuildSlidingSaw(GameObject& root, const LevelObject& object) {
    const std::optional<SettingsFile> settings = Kit::Settings(root, object);
    if (!settings) return;
    GameObject* placed = Kit::Place(root, object, *settings);
    auto* saw = placed->AddComponent<ObstacleMoveableSaw>();
    // Sliding and spinning are left to this child; the placed object keeps its pose, from which
    // ObstacleMoveableSaw::Start takes the right and up directions.
    GameObject* body = GameObject::Create("Saw", placed->transform());
    saw->moveRigidbody = KillingBody(*body);
    // A flat blade, spun about the up direction by the body.
    AddBlade(*body, *saw, {kSawRadius * 2.0f, 0.2f, kSawRadius * 2.0f});
    // With this off the saw still slides and kills, but its body is no longer turned.
    settings->Read("rotate", saw->rotate);
    const float halfWidth = Kit::HalfWidthAt(root, object.pose.position);
    ReadSwing(
        *settings, halfWidth, [](float offset) { return offset; }, *saw);
    ListInTrackOrder(root, *settings, *saw);
}

void BuildArcSaw(GameObject& root, const LevelObject& object) {
    const std::optional<SettingsFile> settings = Kit::Settings(root, object);
    if (!settings) return;
    GameObject* placed = Kit::Place(root, object, *settings);
    auto* saw = placed->AddComponent<SawRadiusMovableObstacleController>();
    saw->radius = kArcRadius;
    settings->Read("radius", saw->radius);
    GameObject* body = GameObject::Create("Saw", placed->transform());
    saw->targetBody = KillingBody(*body);
    // A blade facing the cars, spun about the road's direction.
    saw->graphicRotation = AddBlade(*body, *saw, {kSawRadius * 2.0f, kSawRadius * 2.0f, 0.2f})->transform();
    // The radius divides the offset below, so a zero or negative one from the level is replaced by
    // 0.1 m for the pivot and the ratio; saw->radius keeps the level's value.
    const float radius = std::max(saw->radius, 0.1f);
    // The blade's centre is kSawRadius above the placed object, so this block hangs one arc radius
    // above it, at 8.9 m by default.
    Kit::AddBlock(*placed, "Pivot", {0.0f, radius + kSawRadius, 0.0f}, {0.6f, 0.6f, 0.6f}, Steel());
    const float halfWidth = Kit::HalfWidthAt(root, object.pose.position);
    // The offset is treated as a length along the arc, so its reach across the road is radius ×
    // sin(offset / radius): 4 m on an 8 m arc gives 8 × sin(0.5), about 3.84 m, or 0.48 of an 8 m
    // half width. The cap of 1.5 rad stays just short of a quarter turn, beyond which the sine
    // would shrink again.
    ReadSwing(
        *settings, halfWidth,
        [radius](float offset) { return radius * std::sin(std::min(offset / radius, 1.5f)); }, *saw);
    ListInTrackOrder(root, *settings, *saw);
}

void BuildWreckingBall(GameObject& root, const LevelObject& object) {
    const std::optional<SettingsFile> settings = Kit::Settings(root, object);
    if (!settings) return;
    GameObject* placed = Kit::Place(root, object, *settings);
    auto* ball = placed->AddComponent<ObstacleWreckingBall>();
    float length = kChainLength;
    settings->Read("length", length);
    settings->Read("maxAngle", ball->maxAngle);
    settings->Read("angularSpeed", ball->angularSpeed);
    settings->Read("startAngle", ball->startAngle);
    // By default 7 + 0.9 + 0.2 = 8.1 m, which leaves the ball 0.2 m above the road when the chain
    // hangs straight down.
    const float pivotHeight = length + kBallRadius + 0.2f;
    Kit::AddBlock(*placed, "Beam", {0.0f, pivotHeight, 0.0f}, {1.0f, 0.5f, 0.5f}, Steel());
    // The body's origin is the top of the chain, and the collider, chain and ball all hang below
    // it, so turning this one body swings them together.
    GameObject* pivot = GameObject::Create("Pivot", placed->transform());
    pivot->transform()->SetLocalPosition({0.0f, pivotHeight, 0.0f});
    ball->rotateRigidbody = KillingBody(*pivot);
    pivot->AddComponent<ObstacleNotify>()->obstacle = ball;
    auto* collider = pivot->AddComponent<engine::SphereCollider>();
    collider->SetCenter({0.0f, -length, 0.0f});
    collider->SetRadius(kBallRadius);
    // A block is placed by its centre, so half the length down makes the chain run from the pivot
    // to the centre of the ball.
    Kit::AddBlock(*pivot, "Chain", {0.0f, -length * 0.5f, 0.0f}, {0.15f, length, 0.15f}, Steel());
    Kit::AddBlock(*pivot, "Ball", {0.0f, -length, 0.0f}, Vector3::one() * (kBallRadius * 2.0f), Hazard());
    const float halfWidth = Kit::HalfWidthAt(root, object.pose.position);
    // The furthest reach across the road, with maxAngle in degrees and already read from the
    // level: a 7 m chain at 30 degrees reaches 3.5 m, which is 0.4375 of an 8 m half width.
    ball->lateralRatio = length * std::sin(ball->maxAngle * engine::Mathf::Deg2Rad) / halfWidth;
    settings->Read("lateralRatio", ball->lateralRatio);
    ListInTrackOrder(root, *settings, *ball);
}

void BuildSoftStack(GameObject& root, const LevelObject& object) {
    const std::optional<SettingsFile> settings = Kit::Settings(root, object);
    if (!settings) return;
    GameObject* placed = Kit::Place(root, object, *settings);
    Vector3 size = kStackSize;
    Kit::ReadVector(*settings, settings->Root(), "size", size);
    // The trigger reaches ahead of the stack, so that the pieces are loose before the car touches them.
    auto* trigger = placed->AddComponent<engine::BoxCollider>();
    // With the default 1 m deep stack this box is 5 m deep and runs from -4 to 1 along z, which is
    // 3.5 m ahead of the stack's near face and 0.5 m past its far one.
    trigger->SetSize(size + Vector3{1.0f, 1.0f, 4.0f});
    trigger->SetCenter({0.0f, size.y * 0.5f, -1.5f});
    constexpr int kColumns = 3;
    constexpr int kRows = 2;
    // Each piece takes the full depth of the stack; the default 3 × 1.6 × 1 m splits into pieces
    // of 1 × 0.8 × 1 m.
    const Vector3 piece{size.x / kColumns, size.y / kRows, size.z};
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            GameObject* box = GameObject::Create("Piece", placed->transform());
            box->SetLayer(core::GameConfig::SOFT_OBSTACLE_LAYER);
            // The half steps give the centre of each cell: by default the columns stand at -1, 0
            // and 1 m and the rows at 0.4 and 1.2 m.
            box->transform()->SetLocalPosition({(static_cast<float>(column) + 0.5f) * piece.x - size.x * 0.5f,
                                                (static_cast<float>(row) + 0.5f) * piece.y, 0.0f});
            auto* body = box->AddComponent<engine::Rigidbody>();
            body->SetMass(kPieceMass);
            // Gravity and contacts do not move a kinematic piece, so the stack keeps its shape
            // until the pieces are let loose.
            body->SetIsKinematic(true);
            // The 5 percent taken off leaves a gap between neighbours, so the pieces do not start
            // out touching each other.
            box->AddComponent<engine::BoxCollider>()->SetSize(piece * 0.95f);
            Kit::AddBlock(*box, "Look", {}, piece * 0.95f,
                          Kit::Paint("SoftStack", Color(0.9f, 0.85f, 0.3f, 1.0f)));
        }
    }
    // The stack gets no ObstacleController and no registry entry, so GetObstacle never returns it.
    placed->AddComponent<SoftObstacleTrigger>()->coll = trigger;
}

void BuildBreakable(GameObject& root, const LevelObject& object) {
    const std::optional<SettingsFile> settings = Kit::Settings(root, object);
    if (!settings) return;
    GameObject* placed = Kit::Place(root, object, *settings);
    placed->SetLayer(ObstacleLayer());
    Vector3 size = kCrateSize;
    Kit::ReadVector(*settings, settings->Root(), "size", size);
    auto* prop = placed->AddComponent<EnableVfxOnCollision>();
    auto* collider = placed->AddComponent<engine::BoxCollider>();
    collider->SetCenter({0.0f, size.y * 0.5f, 0.0f});
    collider->SetSize(size);
    // The prop needs this very collider: it turns it off on breaking, reads from it whether it is
    // broken, and kills only if it is solid.
    prop->_col = collider;
    settings->Read("destroyCar", prop->destroyCar);
    engine::Material* wood = Kit::Paint("BreakableWood", Color(0.6f, 0.4f, 0.2f, 1.0f));
    prop->_off = Kit::AddBlock(*placed, "Intact", {0.0f, size.y * 0.5f, 0.0f}, size, wood);
    GameObject* broken = GameObject::Create("Broken", placed->transform());
    // Used for both x and z, so the planks lie along a diagonal: at -0.56, 0 and 0.56 m on each
    // axis for the default crate.
    for (const float side : {-0.35f, 0.0f, 0.35f})
        Kit::AddBlock(*broken, "Plank", {side * size.x, 0.1f, side * size.z}, {size.x * 0.3f, 0.15f, size.z},
                      wood);
    // Stays hidden until EnableVfxOnCollision::Break swaps it with the intact look. Both looks are
    // children, so switching them leaves the prop's own object active.
    broken->SetActive(false);
    prop->_on = broken;
    // The crate is listed with safe ranges like a solid block, and breaking it does not take it
    // off the list.
    auto* obstacle = placed->AddComponent<ObstacleController>();
    const float halfWidth = Kit::HalfWidthAt(root, object.pose.position);
    ReadSafeRanges(*settings, object, size.x, halfWidth, obstacle->avoidData);
    ListInTrackOrder(root, *settings, *obstacle);
}

}  // namespace

// Has to run before a level with these types is built. The strings are the type names that placed
// objects go by, and some differ from the class behind them, so renaming one means changing the
// levels too.
void ObstacleTypes::Register() {
    LevelObjectBuilders::Register("ObstacleBlock", BuildBlock);
    LevelObjectBuilders::Register("HorizontalMovableObstacle", BuildHorizontal);
    LevelObjectBuilders::Register("ObstacleMoveableSaw", BuildSlidingSaw);
    LevelObjectBuilders::Register("SawRadiusMovableObstacle", BuildArcSaw);
    LevelObjectBuilders::Register("ObstacleWreckingBall", BuildWreckingBall);
    LevelObjectBuilders::Register("SoftObstacle", BuildSoftStack);
    LevelObjectBuilders::Register("BreakableProp", BuildBreakable);
}

}  // namespace race
