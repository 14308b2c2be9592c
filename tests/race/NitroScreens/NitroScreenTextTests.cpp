/*
 * Pins the exact texts and sprites that race screens show. Rank and countdown cases call static
 * formatters directly, while the lap label and icon image run as components. Those objects are
 * wired while inactive and then activated, so enabling sees finished wiring.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventChannels/Channels.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "race/Chooser/PopupChallengeManager.h"
#include "race/NitroScreens/AwakeImage.h"
#include "race/NitroScreens/ChallengeIconSO.h"
#include "race/NitroScreens/LapHandle.h"
#include "race/NitroScreens/NitroMainMenuManager.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;
using race::PopupChallengeManager;

TEST(NitroMainMenuManager, RankTextKeepsTheDigitsAndClampsTheSuffix) {
    // The suffix stops changing at 4, so 8 and 11 share its th, and rank 0 is held to the first
    // suffix, st.
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "1<size=70%>st"}, {2, "2<size=70%>nd"}, {3, "3<size=70%>rd"}, {4, "4<size=70%>th"},
        {8, "8<size=70%>th"}, {11, "11<size=70%>th"}, {0, "0<size=70%>st"}};
    for (const auto& [rank, text] : cases) EXPECT_EQ(race::NitroMainMenuManager::RankText(rank), text);
}

class LapHandleTest : public EngineFixture {};

TEST_F(LapHandleTest, StartsAtLapOneOfTwoAndFollowsItsChannelWhileEnabled) {
    auto* channel = AssetDatabase::Create<core::Vector2EventChannelSO>("LapChannel");
    GameObject* object = GameObject::Create("Lap");
    // Activation writes the first text and starts listening, so the channel and label must be set
    // before it.
    object->SetActive(false);
    auto* text = object->AddComponent<Text>();
    auto* lap = object->AddComponent<race::LapHandle>();
    lap->m_LapHandle = channel;
    lap->m_LapText = text;
    object->SetActive(true);
    EXPECT_EQ(text->text(), "LAP  <size=70><color=#FFD200>1</color></size>/2");
    channel->RaiseEvent({2, 2});
    EXPECT_EQ(text->text(), "LAP  <size=70><color=#FFD200>2</color></size>/2");
    // x is the current lap and y the total; whole floats print without decimals, but 2.5 keeps its
    // fraction.
    channel->RaiseEvent({2.5f, 3});
    EXPECT_EQ(text->text(), "LAP  <size=70><color=#FFD200>2.5</color></size>/3");
    object->SetActive(false);
    channel->RaiseEvent({1, 5});
    EXPECT_EQ(text->text(), "LAP  <size=70><color=#FFD200>2.5</color></size>/3");
}

class TournamentIconTest : public EngineFixture {};

TEST_F(TournamentIconTest, AnAwakeImageTakesItsIconOnceWithoutARecordAtLevelZero) {
    auto* icons = AssetDatabase::Create<race::ChallengeIconSO>("ChallengeIconSO");
    // Large icons come first, so level zero means entry 0 for large and entry 2 for small.
    for (const char* name : {"large0", "large1", "small0", "small1"})
        icons->m_NitroChallengeSprite.emplace_back(AssetDatabase::Create<Sprite>(name));
    GameObject* object = GameObject::Create("Icon");
    object->SetActive(false);
    auto* image = object->AddComponent<race::AwakeImage>();
    int raised = 0;
    image->onAwake.Add([&](Image* target) {
        ++raised;
        icons->GetSmallSprite(target);
    });
    // Raised by hand before activation; the count of 1 below proves that activation does not raise
    // it again.
    image->PreAwake();
    object->SetActive(true);
    EXPECT_EQ(raised, 1);
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->name(), "small0");
    icons->GetSprite(image);
    EXPECT_EQ(image->sprite()->name(), "large0");
}

TEST(PopupChallengeManager, CountdownsDropTheHourWhenNoneIsLeft) {
    const int64_t second = TimeSpan::TicksPerSecond;
    EXPECT_EQ(PopupChallengeManager::NitroCountdownText(299 * second), "04:59");
    EXPECT_EQ(PopupChallengeManager::NitroCountdownText(3723 * second), "01:02:03");
    // Input is in ticks, and a part of a second is cut off, not rounded up.
    EXPECT_EQ(PopupChallengeManager::NitroCountdownText(second / 2), "00:00");
    EXPECT_EQ(PopupChallengeManager::StreetCountdownText(TimeSpan(59 * 60 * second + 5 * second)), "59:05");
    EXPECT_EQ(PopupChallengeManager::StreetCountdownText(TimeSpan((5 * 3600 + 7 * 60 + 9) * second)), "5:07:09");
    // Hours run past 24 instead of rolling over into days.
    EXPECT_EQ(PopupChallengeManager::StreetCountdownText(TimeSpan((26 * 3600 + 1) * second)), "26:00:01");
}

}  // namespace
