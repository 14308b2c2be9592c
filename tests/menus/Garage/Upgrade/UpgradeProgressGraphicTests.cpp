/*
 * Checks the segmented upgrade bar and the level stars by reading back the colours of their
 * images. The bar adds up the steps of speed, acceleration and handling, so the fixture feeds it
 * one update per type before the segments are read. Segment states are packed into a string with
 * one letter each, which lets a whole bar be compared at once. With a time of zero the colours
 * change immediately; with a longer time the frames have to run first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameUtilities/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "menus/Garage/Upgrade/UpgradeProgressGraphic.h"
#include "support/EngineFixture.h"

namespace {

using engine::Color;
using Graphic = menus::UpgradeProgressGraphic;
using state::UpgradeType;

// A graphic of eight segments; a segment reads "-" hidden, "M" max, "A" active, "N" normal, "?" other.
class UpgradeProgressGraphicTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::GameObject* go = engine::GameObject::Create("Progress");
        graphic = go->AddComponent<Graphic>();
        // Eight segments are more than the cases need, so the surplus ones at the end must be
        // hidden.
        for (int i = 0; i < 8; ++i)
            graphic->_progress.push_back(
                engine::GameObject::Create("Segment", go->transform())->AddComponent<engine::Image>());
        for (engine::Ref<engine::Image>* star :
             {&graphic->_starGraphic.leftStar2, &graphic->_starGraphic.leftStar3,
              &graphic->_starGraphic.rightStar2, &graphic->_starGraphic.rightStar3})
            *star = engine::GameObject::Create("Star", go->transform())->AddComponent<engine::Image>();
    }
    std::string Segments() const {
        std::string states;
        for (const auto& segment : graphic->_progress) {
            const Color c = segment->color();
            // Visibility is tested before colour, because a hidden segment may still carry any
            // colour from earlier.
            states += !segment->gameObject()->activeSelf() ? '-'
                      : c == Graphic::MAX_COLOR            ? 'M'
                      : c == Graphic::ACTIVE_COLOR         ? 'A'
                      : c == Graphic::NORMAL_COLOR         ? 'N'
                                                           : '?';
        }
        return states;
    }
    // Sends the three types one after another, so the bar passes through partial totals; only the
    // state after the last call is meant to be read.
    void Show(std::array<int32_t, 6> steps, float time = 0.0f) {
        graphic->UpdateProgress(UpgradeType::Speed, steps[0], steps[1], time);
        graphic->UpdateProgress(UpgradeType::Acceleration, steps[2], steps[3], time);
        graphic->UpdateProgress(UpgradeType::Handling, steps[4], steps[5], time);
    }

    Graphic* graphic = nullptr;
};

struct SegmentCase {
    std::array<int32_t, 6> steps;  // bought and available of speed, acceleration, handling
    const char* segments;
};

class SegmentTest : public UpgradeProgressGraphicTest, public ::testing::WithParamInterface<SegmentCase> {};

// Bought and available steps are summed over the types: 2+1+1 bought of 2+2+3 gives four active,
// three normal and one hidden segment. When the sums are equal, all used segments take the maximum
// colour. In the last case handling has no steps available, and the bar stays as it was created,
// with none of the three colours.
INSTANTIATE_TEST_SUITE_P(Steps, SegmentTest,
                         ::testing::Values(SegmentCase{{1, 2, 0, 2, 0, 2}, "ANNNNN--"},
                                           SegmentCase{{2, 2, 1, 2, 1, 3}, "AAAANNN-"},
                                           SegmentCase{{2, 2, 2, 2, 2, 2}, "MMMMMM--"},
                                           SegmentCase{{1, 2, 0, 2, 0, 0}, "????????"}));

TEST_P(SegmentTest, SegmentsShowTheStepsOfTheTier) {
    Show(GetParam().steps);
    EXPECT_EQ(Segments(), GetParam().segments);
}

TEST_F(UpgradeProgressGraphicTest, AnAnimatedStepTweensOnlyTheNewSegment) {
    Show({1, 2, 0, 2, 0, 2});
    // The total goes from 1 to 2, so only the second segment changes. It still has its normal
    // colour right after the call, and 31 frames carry it past the 0.6 s.
    graphic->UpdateProgress(UpgradeType::Acceleration, 1, 2, 0.6f);
    EXPECT_EQ(Segments(), "ANNNNN--") << "the second segment is on its way";
    Frames(31);
    EXPECT_EQ(Segments(), "AANNNN--");
}

TEST_F(UpgradeProgressGraphicTest, TheLeftStarsShowTheLevelAndTheRightOnesTheNext) {
    const Color on = core::GameConfig::StarActiveColor;
    const Color off = core::GameConfig::StarNormalColor;
    // Star 2 lights from level 2 and star 3 from level 3. The right side shows one level more, so
    // level 1 gives off, off on the left and on, off on the right. At level 3 there is no higher
    // level and both sides are fully lit.
    for (const auto& [level, expected] :
         {std::pair{1, std::array{off, off, on, off}}, std::pair{2, std::array{on, off, on, on}},
          std::pair{3, std::array{on, on, on, on}}}) {
        graphic->UpdateStar(level);
        const Graphic::StarGraphic& stars = graphic->_starGraphic;
        EXPECT_EQ(stars.leftStar2->color(), expected[0]) << "level " << level;
        EXPECT_EQ(stars.leftStar3->color(), expected[1]) << "level " << level;
        EXPECT_EQ(stars.rightStar2->color(), expected[2]) << "level " << level;
        EXPECT_EQ(stars.rightStar3->color(), expected[3]) << "level " << level;
    }
}

}  // namespace
