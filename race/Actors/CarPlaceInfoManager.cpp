/*
 * Puts names over the cars before a race and places over them while it runs. A Load call picks the
 * names, sets the tags at their cars, hides spare tags and activates the object. StartRace then
 * waits for the player's tag to shrink and hands over to BeginFollowing, which raises m_HandlePos.
 * From then on FixedUpdate moves the tags, switches them by distance and renews their places until
 * ClearLevel lowers the flag. Tag numbers index actives and ranks directly, so Awake has to size
 * both before a Load call.
 */
#include "race/Actors/CarPlaceInfoManager.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"

namespace race {
namespace {

// The computer cars that carry the three names of a normal level's start: the nearest ones.
constexpr int32_t kNormalLevelCars[] = {0, 1, 3};

// A nitro heat's tag order: cars 2 and 3 swap.
int32_t NitroCarOfTag(int32_t tag) {
    if (tag == 2) return 3;
    if (tag == 3) return 2;
    return tag;
}

}  // namespace

// The sizes come from the tag list as it is now; a tag added later would pass the range check in
// Tag but lie outside actives and ranks. The tag objects themselves are not switched here, only
// recorded as hidden.
void CarPlaceInfoManager::Awake() {
    botInfo.resize(carPlacesOffline.size() + 1);
    actives.assign(carPlacesOffline.size(), false);
    ranks.assign(carPlacesOffline.size(), 0);
}

CarPlaceInfo* CarPlaceInfoManager::Tag(int32_t index) const {
    if (index < 0 || index >= TagCount()) return nullptr;
    return carPlacesOffline[static_cast<size_t>(index)].Get();
}

AIMovement* CarPlaceInfoManager::Movement(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(vehicleMovements.size())) return nullptr;
    return vehicleMovements[static_cast<size_t>(index)].Get();
}

int32_t CarPlaceInfoManager::ActiveCars() const {
    const CarActorManager* actors = m_CarActorManager.Get();
    return actors ? actors->activeActor : 0;
}

// Keeps the tag's object and its entry in actives in step. FixedUpdate compares against that entry
// to decide whether to switch, so a tag switched by another route would stay in the wrong state
// until the next change.
void CarPlaceInfoManager::SetShown(int32_t tag, bool shown) {
    CarPlaceInfo* info = Tag(tag);
    if (!info) return;
    info->gameObject()->SetActive(shown);
    actives[static_cast<size_t>(tag)] = shown;
}

// Tag and car are separate numbers because a level may put a name on a car of another index.
// Without a movement for the car the name still shows, at the tag's former place.
void CarPlaceInfoManager::ShowName(int32_t tag, const std::string& name, int32_t car) {
    CarPlaceInfo* info = Tag(tag);
    if (!info) return;
    SetShown(tag, true);
    info->SetName(name);
    if (const AIMovement* movement = Movement(car))
        movement->SetPlaceInfoPositionAndRotation(*info->transform());
}

// A negative start counts as 0, and a start past the last tag hides nothing.
void CarPlaceInfoManager::HideFrom(int32_t first) {
    for (int32_t tag = std::max(first, 0); tag < TagCount(); ++tag) SetShown(tag, false);
}

void CarPlaceInfoManager::ShowPlayerTag() {
    PlayerCarPlaceInfo* player = playerCarName.Get();
    if (!player) return;
    player->gameObject()->SetActive(true);
    player->StartGame();
    if (const VehicleMovement* movement = playerVehicleMovement.Get())
        movement->SetPlaceInfoPositionAndRotation(*player->transform());
}

void CarPlaceInfoManager::Activate() {
    gameObject()->SetActive(true);
}

const CountryDataSO* CarPlaceInfoManager::Roster() const {
    const CountryDataSO* roster = m_CountryData.Get();
    if (!roster) engine::Debug::LogError("The place tags have no roster: no opponent is drawn.");
    return roster;
}

// Without a roster the entries keep what they held before, which is empty identities after Awake.
void CarPlaceInfoManager::FillAiInfo() {
    if (const CountryDataSO* roster = Roster())
        for (BotInfo& info : botInfo) info = roster->RandomInfo();
}

void CarPlaceInfoManager::LoadNormalLevel() {
    FillAiInfo();
    // The third name goes to car 3, not car 2: tag 0 is set at car 0, tag 1 at car 1 and tag 2 at
    // car 3. The names come from the start of botInfo, so the same draw can be read elsewhere by
    // index.
    for (int32_t tag = 0; tag < static_cast<int32_t>(std::size(kNormalLevelCars)); ++tag)
        if (tag < static_cast<int32_t>(botInfo.size()))
            ShowName(tag, botInfo[static_cast<size_t>(tag)].name, kNormalLevelCars[tag]);
    ShowPlayerTag();
    HideFrom(4);
    Activate();
}

void CarPlaceInfoManager::Load1vs1Level() {
    const CountryDataSO* roster = Roster();
    // The boss is drawn once and the same identity goes to both the record and the tag, so the two
    // agree. With no roster it is an empty identity, and that is stored and shown too.
    const state::BotInfo2 boss = roster ? roster->RandomInfo2() : state::BotInfo2{};
    if (state::KnockOutData* record = featureData ? featureData->KnockOutData() : nullptr)
        record->SetUpBotInfo(boss.name, boss.flag);
    else
        engine::Debug::LogError("No knock-out record is loaded: the boss is not kept.");
    ShowName(0, boss.name, 0);
    ShowPlayerTag();
    HideFrom(1);
    Activate();
}

void CarPlaceInfoManager::LoadNitroLevel(state::BoostNitroGamePlayData& nitro) {
    // An existing list is kept, so later heats show the same opponents. The draw makes one
    // identity per tag, whatever the number of cars in this heat.
    if (!nitro.CurrentInfo() || nitro.CurrentInfo()->empty()) {
        std::vector<state::BotInfo2> drawn;
        if (const CountryDataSO* roster = Roster())
            for (int32_t i = 0; i < TagCount(); ++i) drawn.push_back(roster->RandomInfo2());
        nitro.SetCurrentInfo(std::move(drawn));
    }
    const std::vector<state::BotInfo2>& opponents = *nitro.CurrentInfo();
    const int32_t cars = ActiveCars();
    // The player takes one of the active cars, hence one less: with 5 active cars tags 0 to 3 get
    // names, where tag 2 is set at car 3 and tag 3 at car 2.
    for (int32_t tag = 0; tag < cars - 1; ++tag) {
        if (tag >= static_cast<int32_t>(opponents.size())) {
            engine::Debug::LogWarning("The tournament lists " + std::to_string(opponents.size()) +
                                      " opponents for " + std::to_string(cars - 1) + " computer cars.");
            break;
        }
        ShowName(tag, opponents[static_cast<size_t>(tag)].name, NitroCarOfTag(tag));
    }
    ShowPlayerTag();
    HideFrom(cars);
    Activate();
}

void CarPlaceInfoManager::LoadStreetRacingLevel() {
    ShowPlayerTag();
    HideFrom(0);
    Activate();
}

void CarPlaceInfoManager::StartRace() {
    // The callback may run after the shrink animation, when this component could be gone, so it
    // holds a Ref and checks it. With no player's tag there is nothing to wait for and following
    // begins at once.
    auto begin = [self = engine::Ref<CarPlaceInfoManager>(this)] {
        if (CarPlaceInfoManager* manager = self.Get()) manager->BeginFollowing();
    };
    PlayerCarPlaceInfo* player = playerCarName.Get();
    if (!player) {
        begin();
        return;
    }
    player->AnimationHide(std::move(begin));
}

void CarPlaceInfoManager::BeginFollowing() {
    if (PlayerCarPlaceInfo* player = playerCarName.Get()) player->gameObject()->SetActive(false);
    m_HandlePos = true;
    for (int32_t tag = 0; tag < TagCount(); ++tag)
        if (CarPlaceInfo* info = Tag(tag)) info->ResetSize();
    // The ranking is brought up to date before the places are read below; otherwise the tags would
    // open with the places of the previous ranking.
    if (CarActorManager* actors = m_CarActorManager.Get()) actors->UpdateRank();
    // Limited by three lists: computer cars in the race, tags and car actors. With 8 active cars,
    // 7 tags and 7 actors it is 7; with no car manager it is -1 and the loop does not run.
    const int32_t shown =
        std::min(ActiveCars() - 1, std::min(TagCount(), static_cast<int32_t>(carActors.size())));
    for (int32_t tag = 0; tag < shown; ++tag) {
        const CarActor* car = carActors[static_cast<size_t>(tag)].Get();
        CarPlaceInfo* info = Tag(tag);
        if (!car || !info) continue;
        // The shown place is remembered so that FixedUpdate redraws a tag when the place changes,
        // not at every physics step.
        ranks[static_cast<size_t>(tag)] = car->rank;
        info->SetRank(car->rank);
    }
}

void CarPlaceInfoManager::FixedUpdate() {
    if (!m_HandlePos) return;
    const VehicleMovement* player = playerVehicleMovement.Get();
    const float playerDistance = player ? player->DistanceVehicleTraveled() : 0.0f;
    const int32_t following = std::min(ActiveCars() - 1, TagCount());
    // The search starts over at each step, so when no car qualifies NearestCar returns null
    // instead of an earlier answer.
    m_NearestIndex = -1;
    float nearestGap = -std::numeric_limits<float>::infinity();
    for (int32_t tag = 0; tag < following; ++tag) {
        CarPlaceInfo* info = Tag(tag);
        const AIMovement* movement = Movement(tag);
        if (!info || !movement) continue;
        movement->SetPlaceInfoPositionAndRotation(*info->transform());
        const float gap = movement->DistanceVehicleTraveled() - playerDistance;
        // Picks the greatest lead below kNearestGap, where cars behind have a negative lead. With
        // leads of -12, 1.8 and 6 the 6 is too far ahead and 1.8 wins; with -12 and 6 the car 12
        // behind is taken.
        if (gap < kNearestGap && gap > nearestGap) {
            nearestGap = gap;
            m_NearestIndex = tag;
        }
        const bool shown = !(gap > activeProgressThreshold || gap < minActiveProgressThreshold);
        if (shown != actives[static_cast<size_t>(tag)]) SetShown(tag, shown);
        const CarActor* car = tag < static_cast<int32_t>(carActors.size())
                                  ? carActors[static_cast<size_t>(tag)].Get()
                                  : nullptr;
        if (car && car->rank != ranks[static_cast<size_t>(tag)]) {
            ranks[static_cast<size_t>(tag)] = car->rank;
            info->SetRank(car->rank);
        }
    }
    // Hides tags left on from the pre-race display that have no car in this race. A count of -1,
    // when there is no car manager, is raised to 0 so that the index stays valid.
    for (int32_t tag = std::max(following, 0); tag < TagCount(); ++tag)
        if (actives[static_cast<size_t>(tag)]) SetShown(tag, false);
}

// Switches off the parent object and leaves actives as it was; the next Load call sets the tags
// again.
void CarPlaceInfoManager::ClearLevel() {
    gameObject()->SetActive(false);
    m_HandlePos = false;
}

AIMovement* CarPlaceInfoManager::NearestCar() const {
    return Movement(m_NearestIndex);
}

}  // namespace race
