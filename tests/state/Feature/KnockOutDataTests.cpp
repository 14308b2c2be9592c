/*
 * Checks the weekly knock-out record: when its week ends and is renewed, how the win streak moves
 * through a race, and how prizes are drawn, claimed and saved. Most tests load a record from JSON
 * through the feature data, then drive it with a device clock they set themselves. ShowPopupRenew
 * is the step that checks the week and replaces an ended or incomplete one, so tests call it
 * before relying on fresh prizes. Race tests follow the order StartRace, then WinGame or
 * ResetLevel.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/TempFolder.h"
#include "platform/prefs/SqlitePreferencesStore.h"
#include "state/support/StateFixture.h"

namespace {

using core::ItemType;
using engine::DateTime;
using state::EconomicContent;
using state::KnockOutData;

class KnockOutDataTest : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        // The source captures this and reads deviceNow at each call, so a test moves the clock
        // just by assigning to the member.
        DateTime::SetUtcNowSource([this] { return deviceNow; });
    }
    void TearDown() override {
        // The installed source refers to this fixture, so it is taken out before the fixture goes
        // away; a later time query would otherwise read a destroyed object.
        DateTime::SetUtcNowSource(nullptr);
        StateFixture::TearDown();
    }
    // The feature data loaded from this saved text; its knock-out record.
    KnockOutData& LoadedRecord(const std::string& knockOutText) {
        // Wraps the text as the knockOutData member of a feature record and loads it the normal
        // way. The returned reference points into the feature data, which keeps ownership.
        Store(kFeatureKey, R"({"knockOutData": )" + knockOutText + "}");
        feature->LoadData();
        return *feature->KnockOutData();
    }
    static int32_t Streak(const KnockOutData& record) {
        // GetCurrentProgress fills both values through references. Starting at -1, which no test
        // expects, shows up a call that leaves one unset.
        int32_t streak = -1, opened = -1;
        record.GetCurrentProgress(streak, opened);
        return streak;
    }
    static int32_t Opened(const KnockOutData& record) {
        int32_t streak = -1, opened = -1;
        record.GetCurrentProgress(streak, opened);
        return opened;
    }

    DateTime deviceNow = Utc(2026, 1, 7, 12);  // a Wednesday, on the device's clock
};

// The id is the week's end written as year, month, day, hour, minute and second, here 8 January
// 2026 at midnight, twelve hours after the fixture's clock. Prize types 0, 1 and 2 load as cash,
// nitro and shield.
constexpr const char* kFullWeek = R"({"id": 20260108000000, "currentPoint": 7, "currentRewardIndex": 2,
    "economicContents": [{"type": 0, "amount": 300}, {"type": 2, "amount": 1},
                         {"type": 0, "amount": 600}, {"type": 1, "amount": 3}]})";

TEST_F(KnockOutDataTest, TheWeekEndsOnTheFirstThursdayStrictlyAfterTheDate) {
    struct Case {
        DateTime date;
        DateTime thursday;
    };
    const std::vector<Case> cases = {
        {Utc(2026, 1, 1), Utc(2026, 1, 8)},    // Thursday: a week later
        {Utc(2026, 1, 2), Utc(2026, 1, 8)},    // Friday
        {Utc(2026, 1, 3), Utc(2026, 1, 8)},    // Saturday
        {Utc(2026, 1, 4), Utc(2026, 1, 8)},    // Sunday
        {Utc(2026, 1, 5), Utc(2026, 1, 8)},    // Monday
        {Utc(2026, 1, 6), Utc(2026, 1, 8)},    // Tuesday
        {Utc(2026, 1, 7), Utc(2026, 1, 8)},    // Wednesday: the next day
        {Utc(2025, 12, 31), Utc(2026, 1, 1)},  // over the year's end
        {Utc(2024, 2, 27), Utc(2024, 2, 29)},  // into a leap day
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.date));
        EXPECT_EQ(KnockOutData::GetCurrent(c.date, engine::DayOfWeek::Thursday), c.thursday);
    }
}

TEST_F(KnockOutDataTest, ANewRecordIsRenewedAtItsFirstCheckAndTheWeekRunsOnTheDeviceClock) {
    // The comma operator runs LoadData first and then yields the record, so the reference is taken
    // from loaded data.
    KnockOutData& record = *(feature->LoadData(), feature->KnockOutData());
    SetUtc(Utc(2030, 6, 1));  // the game clock plays no part
    EXPECT_TRUE(record.ShowPopupRenew());
    // The renewed week exists in memory while the store still has the default id 0; it lasts only
    // if SaveData follows.
    EXPECT_EQ(StoredJson(kFeatureKey)["knockOutData"]["id"], 0) << "renewing does not save";
    // From Wednesday noon to Thursday midnight: twelve hours.
    EXPECT_EQ(record.GetDurationTime(), Utc(2026, 1, 8) - deviceNow);
    EXPECT_EQ(record.GetRewardContent(2).size(), 2u);

    // The week is over only when the clock is past the end, so equality does not renew.
    deviceNow = Utc(2026, 1, 8);
    EXPECT_FALSE(record.ShowPopupRenew()) << "the end itself still belongs to the week";
    deviceNow = Utc(2026, 1, 8, 0).AddSeconds(1);
    // Asking for the remaining time renews an ended week too. One second past midnight on the 8th,
    // the new end is the 15th, leaving 6 days 23:59:59, and the check that follows finds nothing
    // left to renew.
    EXPECT_EQ(record.GetDurationTime(), Utc(2026, 1, 15) - deviceNow) << "renewed on a Thursday: a week";
    EXPECT_FALSE(record.ShowPopupRenew());
}

TEST_F(KnockOutDataTest, RenewalStartsAFreshWeekAndKeepsTheBoss) {
    KnockOutData& record = LoadedRecord(kFullWeek);
    record.SetUpBotInfo("Rosalind", "vn");
    EXPECT_FALSE(record.ShowPopupRenew());
    EXPECT_EQ(Streak(record), 7);

    // Friday the 9th at 08:00 is past the saved end. The next Thursday is the 15th, so 5 days and
    // 16 hours remain, while streak and opened chests return to 0.
    deviceNow = Utc(2026, 1, 9, 8);
    EXPECT_TRUE(record.ShowPopupRenew());
    EXPECT_EQ(Streak(record), 0);
    EXPECT_EQ(Opened(record), 0);
    EXPECT_EQ(record.GetDurationTime(), Utc(2026, 1, 15) - deviceNow);
    std::string name, code;
    record.GetBotInfo(name, code);
    EXPECT_EQ(name, "Rosalind");
    EXPECT_EQ(code, "vn");
}

// Covers a null list, a list that is too short and an empty one. The end date has not passed in
// these records, so the prize count alone causes the renewal.
TEST_F(KnockOutDataTest, ARecordWithoutFourPrizesIsRenewedWithinItsWeek) {
    const std::vector<std::string> saved = {
        R"({"id": 20260108000000, "currentPoint": 3, "economicContents": null})",
        R"({"id": 20260108000000, "currentPoint": 3, "economicContents": [{"type": 0, "amount": 300}]})",
        R"({"id": 20260108000000, "currentPoint": 3, "economicContents": []})",
    };
    for (const std::string& text : saved) {
        SCOPED_TRACE(text);
        KnockOutData& record = LoadedRecord(text);
        {
            // The inner scope ends the capture before the renewal. Asking for a chest here logs
            // and answers an empty list; it does not draw prizes itself.
            engine::ScopedLogCapture log;
            EXPECT_TRUE(record.GetRewardContent(0).empty());
            EXPECT_TRUE(log->Contains(engine::LogType::Error, "KnockOutData: the week has no prizes"));
        }
        EXPECT_TRUE(record.ShowPopupRenew());
        EXPECT_EQ(Streak(record), 0);
        EXPECT_EQ(record.GetRewardContent(2).size(), 2u);
    }
}

TEST_F(KnockOutDataTest, AnUnreadableEndStampCountsAsLongPast) {
    // The stamp names month 13 and day 41, so it cannot become a date. The four prizes are valid,
    // which leaves the stamp as the one reason to renew.
    KnockOutData& record = LoadedRecord(R"({"id": 20261341000000, "currentPoint": 3,
        "economicContents": [{"type": 0, "amount": 300}, {"type": 2, "amount": 1},
                             {"type": 0, "amount": 600}, {"type": 1, "amount": 3}]})");
    engine::ScopedLogCapture log;
    EXPECT_TRUE(record.ShowPopupRenew());
    // One warning in total: the renewal has replaced the stamp, so later checks have nothing
    // unreadable to report.
    EXPECT_EQ(log->Count(engine::LogType::Warning), 1u);
    EXPECT_EQ(record.GetDurationTime(), Utc(2026, 1, 8) - deviceNow);
}

// StartRace lowers the streak to the highest milestone not above it, which in these cases is 0, 2,
// 5 or 10, and remembers the streak it had. WinGame sets the remembered value plus one: 7 becomes
// 5 during the race and 8 after a win. A loss needs no call, since the lowered value simply stays.
// ResetLevel puts the remembered value back, so a replay runs 7, 5, 7, 5 and a win still gives 8.
TEST_F(KnockOutDataTest, TheStreakFallsBackToItsMilestoneAtRaceStart) {
    enum class Outcome { Win, Loss, ReplayThenWin, ReplayThenLoss };
    struct Case {
        int32_t before;
        Outcome outcome;
        int32_t during;  // after StartRace
        int32_t after;   // after the outcome
    };
    const std::vector<Case> cases = {
        {0, Outcome::Win, 0, 1},           {0, Outcome::Loss, 0, 0},
        {1, Outcome::Win, 0, 2},           {1, Outcome::Loss, 0, 0},
        {2, Outcome::Loss, 2, 2},          {4, Outcome::Win, 2, 5},
        {7, Outcome::Win, 5, 8},           {7, Outcome::Loss, 5, 5},
        {7, Outcome::ReplayThenWin, 5, 8}, {7, Outcome::ReplayThenLoss, 5, 5},
        {10, Outcome::Loss, 10, 10},       {13, Outcome::Loss, 10, 10},
        {13, Outcome::Win, 10, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "streak " << c.before << ", outcome " << static_cast<int>(c.outcome));
        // The record has no prizes, yet the streak is used as loaded, because neither reading the
        // progress nor starting a race renews the week.
        KnockOutData& record =
            LoadedRecord(R"({"id": 20260108000000, "currentPoint": )" + std::to_string(c.before) + "}");
        record.StartRace();
        EXPECT_EQ(Streak(record), c.during);
        if (c.outcome == Outcome::ReplayThenWin || c.outcome == Outcome::ReplayThenLoss) {
            record.ResetLevel();
            EXPECT_EQ(Streak(record), c.before) << "the replay starts from the streak before the loss";
            record.StartRace();
            EXPECT_EQ(Streak(record), c.during);
        }
        if (c.outcome == Outcome::Win || c.outcome == Outcome::ReplayThenWin) record.WinGame();
        EXPECT_EQ(Streak(record), c.after);
    }
}

// Set equality demands that no amount falls outside its range or step and that each possible
// amount turns up, so the test needs many draws. The longest range, 450 to 750 by 15, has 21
// values against 400 draws.
TEST_F(KnockOutDataTest, TheFourPrizesAreDrawnFromTheirRanges) {
    KnockOutData record;
    std::set<int32_t> amounts[4];
    std::set<ItemType> boosterTypes;
    for (int draw = 0; draw < 400; ++draw) {
        record.GenerateEconomicContent();
        // Chests 0 and 1 hold one prize each and chest 2 holds two, so joining them in order
        // restores the four prizes by position: cash, booster, cash, booster.
        std::vector<EconomicContent> prizes = record.GetRewardContent(0);
        for (const int32_t chest : {1, 2}) {
            const std::vector<EconomicContent> more = record.GetRewardContent(chest);
            prizes.insert(prizes.end(), more.begin(), more.end());
        }
        ASSERT_EQ(prizes.size(), 4u);
        for (size_t i = 0; i < 4; ++i) amounts[i].insert(prizes[i].amount);
        EXPECT_EQ(prizes[0].type, ItemType::Cash);
        EXPECT_EQ(prizes[2].type, ItemType::Cash);
        for (const size_t booster : {1u, 3u}) {
            EXPECT_TRUE(prizes[booster].type == ItemType::Shield || prizes[booster].type == ItemType::Nitro);
            boosterTypes.insert(prizes[booster].type);
        }
    }
    // Both ends are included: 150 to 375 by 15 gives 16 values.
    auto steps = [](int32_t from, int32_t to, int32_t step) {
        std::set<int32_t> values;
        for (int32_t v = from; v <= to; v += step) values.insert(v);
        return values;
    };
    EXPECT_EQ(amounts[0], steps(150, 375, 15));
    EXPECT_EQ(amounts[1], steps(1, 2, 1));
    EXPECT_EQ(amounts[2], steps(450, 750, 15));
    EXPECT_EQ(amounts[3], steps(1, 3, 1));
    EXPECT_EQ(boosterTypes.size(), 2u);
}

TEST_F(KnockOutDataTest, TheSeededStreamGivesTheSamePrizes) {
    KnockOutData first, second;
    engine::Random::InitState(77);
    first.GenerateEconomicContent();
    // The first generation has advanced the shared random stream, so it must be seeded again
    // before the second.
    engine::Random::InitState(77);
    second.GenerateEconomicContent();
    for (const int32_t chest : {0, 1, 2})
        EXPECT_EQ(first.GetRewardContent(chest), second.GetRewardContent(chest));
}

TEST_F(KnockOutDataTest, ChestsYieldTheirPrizesAndOpenInOrder) {
    KnockOutData& record = LoadedRecord(kFullWeek);
    const EconomicContent cash300{ItemType::Cash, 300}, shield1{ItemType::Shield, 1};
    const EconomicContent cash600{ItemType::Cash, 600}, nitro3{ItemType::Nitro, 3};
    struct Case {
        int32_t index;
        std::vector<EconomicContent> prizes;
    };
    // An index outside 0 to 2 answers with the contents of chest 0 instead of an empty list.
    const std::vector<Case> cases = {
        {0, {cash300}}, {1, {shield1}}, {2, {cash600, nitro3}}, {3, {cash300}}, {-1, {cash300}},
    };
    for (const Case& c : cases) EXPECT_EQ(record.GetRewardContent(c.index), c.prizes) << "chest " << c.index;

    // Claim stores the index plus one as the opened count. The record starts at 2, chest 0 sets it
    // to 1 and chest 2 sets it to 3; an index without a chest is logged and changes nothing.
    record.Claim(0);
    EXPECT_EQ(Opened(record), 1);
    record.Claim(2);
    EXPECT_EQ(Opened(record), 3);
    engine::ScopedLogCapture log;
    record.Claim(3);
    record.Claim(-1);
    EXPECT_EQ(Opened(record), 3);
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "KnockOutData: there is no chest 3"));
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "KnockOutData: there is no chest -1"));
}

TEST_F(KnockOutDataTest, ASaveAndReloadKeepsOnlyTheSavedMembers) {
    const TempFolder folder;
    const auto file = folder / "preferences.sqlite";
    // A store backed by a real file lets the later half of the test read what was written through
    // a second store object.
    platform::PlayerPrefs::SetStore(std::make_unique<platform::SqlitePreferencesStore>(file));
    KnockOutData& record =
        LoadedRecord(R"({"id": 20260108000000, "currentPoint": 7, "needShowTutorial": true})");
    // The loaded record lacks prizes, so this check renews it: the streak of 7 becomes 0 and
    // prizes are drawn. The tutorial flag is outside the renewal and stays true.
    ASSERT_TRUE(record.ShowPopupRenew());
    ASSERT_FALSE(record.ShowPopupRenew());
    record.Claim(1);
    // The streak climbs 0, 1, 2, 3, 4, each win adding one to the value before its race.
    for (int race = 0; race < 4; ++race) {
        record.StartRace();
        record.WinGame();
    }
    record.SetUpBotInfo("Rosalind", "vn");
    record.StartRace();  // streak 4 lowered to 2 while the race runs
    // A copy, kept to compare with the prizes read back from the file.
    const std::vector<EconomicContent> prizes = record.GetRewardContent(2);
    feature->SaveData();

    const platform::Json saved = StoredJson(kFeatureKey)["knockOutData"];
    std::vector<std::string> members;
    // The exact list of names shows that neither the boss's name and code nor the streak
    // remembered by StartRace is written.
    for (const auto& [name, value] : saved.items()) members.push_back(name);
    EXPECT_EQ(members, (std::vector<std::string>{"id", "currentPoint", "currentRewardIndex",
                                                 "needShowTutorial", "economicContents"}));
    EXPECT_EQ(saved["id"], 20260108000000);
    EXPECT_EQ(saved["currentPoint"], 2);
    EXPECT_EQ(saved["needShowTutorial"], true);
    EXPECT_EQ(saved["economicContents"].size(), 4u);

    // Replaces the store with a new one on the same file, and a second feature object under the
    // same key then loads from it, so nothing held in memory can stand in for saved data.
    platform::PlayerPrefs::SetStore(std::make_unique<platform::SqlitePreferencesStore>(file));
    auto* reloaded = engine::AssetDatabase::Create<state::FeatureDataSO>("FeatureDataSO (reloaded)");
    reloaded->m_Path = kFeatureKey;
    reloaded->LoadData();
    KnockOutData& again = *reloaded->KnockOutData();
    EXPECT_FALSE(again.ShowPopupRenew());
    EXPECT_EQ(Streak(again), 2) << "a race the game was closed in keeps the lowered streak";
    EXPECT_EQ(Opened(again), 2);
    EXPECT_EQ(again.GetRewardContent(2), prizes);
    // Filled with "?" so that the empty answers below prove GetBotInfo wrote to both.
    std::string name = "?", code = "?";
    again.GetBotInfo(name, code);
    EXPECT_EQ(name, "");
    EXPECT_EQ(code, "");
    again.WinGame();
    // The remembered streak is 0 after a load, so a win without StartRace gives 0 + 1, not 4 + 1.
    EXPECT_EQ(Streak(again), 1) << "the streak before the race is not saved";
    platform::PlayerPrefs::ResetForTests();  // closes the file before its folder goes
}

}  // namespace
