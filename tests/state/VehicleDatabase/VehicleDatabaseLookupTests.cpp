/*
 * Checks how the four vehicle databases look up entries, mark owned ones and pick bodies to offer.
 * Rules shared by all four are written once as typed tests, with small Find, Fill and Verify
 * overloads hiding the differences in names and parameters. The rest concerns bodies alone: the
 * next level that unlocks a car, the nearest and dearest CASH bodies, the ADS body and the VIP
 * pair. These picks read the database's entry list in order, so the position of an entry often
 * decides the result.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "state/VehicleDatabase/VehicleBodyDatabase.h"
#include "state/VehicleDatabase/VehicleColorDatabase.h"
#include "state/VehicleDatabase/VehicleLedDatabase.h"
#include "state/VehicleDatabase/VehicleWheelDatabase.h"
#include "state/support/VehicleFixture.h"

namespace {

using state::VehicleBodyDatabase;
using state::VehicleBodyDataSO;

// One database kind with its own lookup names, so the shared rules run over all four.
template <class Database, class EntryType>
struct Kind {
    using DB = Database;
    using Entry = EntryType;
};
using BodyKind = Kind<state::VehicleBodyDatabase, state::VehicleBodyDataSO>;
using ColorKind = Kind<state::VehicleColorDatabase, state::VehicleColorDataSO>;
using WheelKind = Kind<state::VehicleWheelDatabase, state::VehicleWheelDataSO>;
using LedKind = Kind<state::VehicleLedDatabase, state::VehicleLedDataSO>;

// The Find overloads give the four differently named lookups one name, and auto* lets each return
// its own entry type to the typed tests.
auto* Find(const state::VehicleBodyDatabase& db, std::string_view id, bool isNotNull) {
    return db.GetBody(id, isNotNull);
}
auto* Find(const state::VehicleColorDatabase& db, std::string_view id, bool isNotNull) {
    return db.GetColor(id, isNotNull);
}
auto* Find(const state::VehicleWheelDatabase& db, std::string_view id, bool isNotNull) {
    return db.GetWheel(id, isNotNull);
}
auto* Find(const state::VehicleLedDatabase& db, std::string_view id, bool isNotNull) {
    return db.GetLed(id, isNotNull);
}
// The LED database names its members differently, so it needs its own Fill. Being no template, it
// is preferred over the generic one when the arguments match equally well.
void Fill(state::VehicleLedDatabase& db, std::vector<state::VehicleLedDataSO*> entries) {
    db.defaultLed = entries.front();
    db.database = std::move(entries);
}
template <class DB, class E>
void Fill(DB& db, std::vector<E*> entries) {
    // The default is read before the move, because entries is left in an unspecified state
    // afterwards and front() could not be relied on.
    db._default = entries.front();
    db._database = std::move(entries);
}
// Body verification also takes upgrade records. The shared tests pass none, which leaves the
// ownership part that all four kinds have in common.
void Verify(state::VehicleBodyDatabase& db, const std::vector<std::string>& owned) {
    db.VerifyData(owned, {});
}
template <class DB>
void Verify(DB& db, const std::vector<std::string>& owned) {
    db.VerifyData(owned);
}

template <class K>
class VehicleDatabaseKindTest : public VehicleFixture {
protected:
    void SetUp() override {
        VehicleFixture::SetUp();
        db = engine::AssetDatabase::Create<typename K::DB>("db");
        first = this->template Entry<typename K::Entry>("a");
        // This twin is created before the other "b" but placed after it in the list, so a lookup
        // that returns it goes by list position and not by creation order.
        lastTwin = this->template Entry<typename K::Entry>("b");
        Fill(*db,
             std::vector<typename K::Entry*>{first, this->template Entry<typename K::Entry>("b"), lastTwin});
    }
    typename K::DB* db = nullptr;
    typename K::Entry* first = nullptr;     // the default
    typename K::Entry* lastTwin = nullptr;  // the later of two entries with one id
};
using Kinds = ::testing::Types<BodyKind, ColorKind, WheelKind, LedKind>;
// Each TYPED_TEST below runs once per kind. A new database kind needs an entry in Kinds and
// matching Find, Fill and Verify calls.
TYPED_TEST_SUITE(VehicleDatabaseKindTest, Kinds);

TYPED_TEST(VehicleDatabaseKindTest, LookupsTakeTheLastMatchAndTheDefaultOnlyWhenAsked) {
    EXPECT_EQ(Find(*this->db, "b", false), this->lastTwin);
    EXPECT_EQ(Find(*this->db, "a", false), this->first);
    EXPECT_EQ(Find(*this->db, "zz", false), nullptr);
    EXPECT_EQ(Find(*this->db, "zz", true), this->first);
    // An empty id is treated like an unknown one and ends at the default too.
    EXPECT_EQ(Find(*this->db, "", true), this->first);
    EXPECT_EQ(this->db->GetDefault(), this->first);
    EXPECT_EQ(this->db->GetDataBase().size(), 3u);
}

TYPED_TEST(VehicleDatabaseKindTest, VerifyingMarksTheOwnedEntriesAndSkipsUnknownIds) {
    // The known id stands between two that match nothing, so an unknown id must not end the pass
    // early. The first entry stays locked although it is the default: being the default does not
    // make it owned.
    Verify(*this->db, {"zz", "b", ""});
    EXPECT_FALSE(this->first->isUnlock);
    EXPECT_TRUE(this->lastTwin->isUnlock);
}

class VehicleBodyDatabaseTest : public VehicleFixture {
protected:
    void SetUp() override {
        VehicleFixture::SetUp();
        db = engine::AssetDatabase::Create<VehicleBodyDatabase>("VehicleBodyDatabase");
        db->m_GamePlayData = gamePlay;
    }
    // Locked CASH bodies with these costs, in this order.
    std::vector<VehicleBodyDataSO*> CashBodies(const std::vector<int32_t>& costs) {
        // Ids are numbered from the size of the vector, so they start at cash_0 again on each
        // call. The bodies are added to what the database already holds; clear the list first for
        // a fresh set.
        std::vector<VehicleBodyDataSO*> bodies;
        for (int32_t cost : costs)
            bodies.push_back(Body("cash_" + std::to_string(bodies.size()), VehicleUnlockType::CASH, cost));
        db->_database.insert(db->_database.end(), bodies.begin(), bodies.end());
        return bodies;
    }
    VehicleBodyDatabase* db = nullptr;
};

TEST_F(VehicleBodyDatabaseTest, VerifyingMarksTheDefaultUnlocksOwnedBodiesAndAttachesRecords) {
    VehicleBodyDataSO* starter = Body("starter");
    VehicleBodyDataSO* bought = Body("bought", VehicleUnlockType::CASH, 900);
    VehicleBodyDataSO* locked = Body("locked", VehicleUnlockType::CASH, 1200);
    db->_database = {starter, bought, locked};
    db->_default = starter;
    const auto record = Record("bought", 2, 3);
    // Besides the record for bought, the list carries one for an unknown body and a null pointer,
    // and both must be passed over. The owned ids likewise include a body that is no longer in the
    // list.
    db->VerifyData(std::vector<std::string>{"starter", "bought", "sold_long_ago"},
                   std::vector{record, Record("gone", 3), std::shared_ptr<state::UpgradeData>()});
    EXPECT_TRUE(starter->isDefault);
    EXPECT_FALSE(bought->isDefault);
    EXPECT_TRUE(starter->isUnlock);
    EXPECT_TRUE(bought->isUnlock);
    EXPECT_FALSE(locked->isUnlock);
    // The body keeps the very record it was given, not a copy, so a later change to the shared
    // record shows in the body.
    EXPECT_EQ(bought->upgradeData, record);
    EXPECT_EQ(bought->BodyLevel(), 2);
    EXPECT_EQ(starter->upgradeData, nullptr);
    EXPECT_EQ(locked->upgradeData, nullptr);
}

TEST_F(VehicleBodyDatabaseTest, TheNextUnlockLevelIsTheSmallestAheadOtherThanThePreviousOne) {
    db->_database = {BodyWithLevel("a", 1), BodyWithLevel("b", 5), BodyWithLevel("c", 3),
                     BodyWithLevel("d", 8)};
    constexpr int32_t none = std::numeric_limits<int32_t>::max();
    struct Step {
        int32_t playerLevel;
        int32_t next;
    };
    // The home screen asks again once the player reaches the stored level.
    const std::vector<Step> steps = {{1, 1}, {1, 3}, {3, 5}, {5, 8}, {8, none}, {9, none}};
    for (const Step& step : steps) {
        SetPlayerLevel(step.playerLevel);
        db->GetNextLevelUnlockCar();
        EXPECT_EQ(db->nextLevelUnlockCar, step.next) << "at level " << step.playerLevel;
    }
    db->VerifyData({}, {});
    EXPECT_EQ(db->nextLevelUnlockCar, none) << "verifying looks for it too";
}

TEST_F(VehicleBodyDatabaseTest, NearestOffersAreJudgedAgainstCashPlus250) {
    struct Case {
        const char* name;
        int32_t cash;
        std::vector<int32_t> costs;
        int more;  // index of the nearest-more body, -1 for none
        int less;  // index of the nearest-less body, -1 for none
    };
    // The bar is cash + 250, and a cost equal to it counts as less: with cash 1000, 1250 is within
    // reach and 1251 is not. With cash at the int32_t maximum the sum does not fit 32 bits; a
    // wrapped, negative bar would put 2000000000 above it, where the row expects it below.
    const std::vector<Case> cases = {
        {"the nearest above 1250", 1000, {1200, 1300, 900}, 1, 0},
        {"the boundary is at or below", 1000, {1251, 1250}, 0, 1},
        {"first wins a tie above", 1000, {1400, 1300, 1300}, 1, -1},
        {"first wins a tie below", 1000, {900, 1100, 1100}, -1, 1},
        {"all within reach", 5000, {1000, 3000, 2000}, -1, 1},
        {"cash near the int limit", std::numeric_limits<int32_t>::max(), {2000000000}, -1, 0},
        {"none to offer", 1000, {}, -1, -1},
    };
    for (const Case& c : cases) {
        // CashBodies appends, so without this the bodies of earlier cases would still compete.
        db->_database.clear();
        const std::vector<VehicleBodyDataSO*> bodies = CashBodies(c.costs);
        auto at = [&](int index) { return index < 0 ? nullptr : bodies[static_cast<size_t>(index)]; };
        EXPECT_EQ(db->GetNearestMoreBody(c.cash, nullptr, nullptr, nullptr), at(c.more)) << c.name;
        EXPECT_EQ(db->GetNearestLessBody(c.cash, nullptr, nullptr, nullptr), at(c.less)) << c.name;
    }
}

TEST_F(VehicleBodyDatabaseTest, OffersSkipOwnedIgnoredAndNonCashBodies) {
    const std::vector<VehicleBodyDataSO*> bodies = CashBodies({1300, 1400, 1500, 1600, 1200, 1100});
    bodies[0]->Unlock();
    // At 1260 and 1270 these two are closer to the bar of 1250 than the CASH bodies still on
    // offer, so they would be picked if the unlock type were not checked.
    db->_database.push_back(Body("ads", VehicleUnlockType::ADS, 1260));
    db->_database.push_back(Body("vip", VehicleUnlockType::VIP, 1270));
    // Of the dearer bodies, 1300 is owned and 1400 and 1500 are passed in to be left out, which
    // leaves 1600. Leaving that out as well gives null, not a fall back to the cheaper ones.
    EXPECT_EQ(db->GetNearestMoreBody(1000, bodies[1], bodies[2], nullptr), bodies[3]);
    EXPECT_EQ(db->GetNearestMoreBody(1000, bodies[1], bodies[2], bodies[3]), nullptr);
    EXPECT_EQ(db->GetNearestLessBody(1000, bodies[4], nullptr, nullptr), bodies[5]);
    EXPECT_EQ(db->GetNearestLessBody(1000, nullptr, bodies[4], bodies[5]), nullptr);
}

TEST_F(VehicleBodyDatabaseTest, TheHighestCostBodySkipsTwoAndTheFirstWinsATie) {
    const std::vector<VehicleBodyDataSO*> bodies = CashBodies({500, 9000, 9000, 7000, 12000});
    // The owned 12000 and the VIP 50000 are both dearer than the expected answer, so a pick that
    // forgets either filter shows at once. What remains is 9000, 9000 and 7000, with the earlier
    // 9000 first.
    bodies[4]->Unlock();
    db->_database.push_back(Body("vip", VehicleUnlockType::VIP, 50000));
    EXPECT_EQ(db->GetHightestCostBody(nullptr, nullptr), bodies[1]);
    EXPECT_EQ(db->GetHightestCostBody(bodies[1], nullptr), bodies[2]);
    EXPECT_EQ(db->GetHightestCostBody(bodies[1], bodies[2]), bodies[3]);
    db->_database.clear();
    EXPECT_EQ(db->GetHightestCostBody(nullptr, nullptr), nullptr);
}

TEST_F(VehicleBodyDatabaseTest, TheAdsBodyIsTheFirstLockedOne) {
    VehicleBodyDataSO* owned = Body("owned_ads", VehicleUnlockType::ADS, 3);
    owned->Unlock();
    VehicleBodyDataSO* ads = Body("ads", VehicleUnlockType::ADS, 3);
    db->_database = {Body("cash", VehicleUnlockType::CASH, 3), owned, ads,
                     Body("ads_2", VehicleUnlockType::ADS, 5)};
    EXPECT_EQ(db->GetAdsBody(), ads);
    // Nothing is cached: once this body is owned, the next call moves on to the next locked ADS
    // body in the list.
    ads->Unlock();
    EXPECT_EQ(db->GetAdsBody()->id, "ads_2");
}

TEST_F(VehicleBodyDatabaseTest, TheVipPairIsTakenFromTheEndOwnedOrNot) {
    VehicleBodyDataSO* early = Body("vip_early", VehicleUnlockType::VIP);
    VehicleBodyDataSO* middle = Body("vip_middle", VehicleUnlockType::VIP);
    VehicleBodyDataSO* late = Body("vip_late", VehicleUnlockType::VIP);
    late->Unlock();
    db->_database = {early, middle, Body("cash", VehicleUnlockType::CASH, 10), late};
    // The search runs from the back: vip1 is the last VIP body, even though it is owned, and vip2
    // the one before it. The CASH body between them is skipped, and vip_early is left out since
    // the pair is full.
    EXPECT_EQ(db->GetVipCar().vip1, late);
    EXPECT_EQ(db->GetVipCar().vip2, middle);
    // With one VIP body the pair is half filled, so vip2 may be null while vip1 is not.
    db->_database = {Body("cash_2", VehicleUnlockType::CASH, 10), early};
    EXPECT_EQ(db->GetVipCar().vip1, early);
    EXPECT_EQ(db->GetVipCar().vip2, nullptr);
    db->_database.clear();
    EXPECT_EQ(db->GetVipCar().vip1, nullptr);
    EXPECT_EQ(db->GetVipCar().vip2, nullptr);
}

}  // namespace
