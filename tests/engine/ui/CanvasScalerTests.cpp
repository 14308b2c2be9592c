#include "UiFixture.h"
#include "engine/ui/CanvasScaler.h"

using namespace engine;

namespace {

class CanvasScalerTest : public UiFixture {};

TEST_F(CanvasScalerTest, MatchesTheWidthOnlyOnScreensNarrowerThanTheReference) {
    struct Case {
        int width, height;
        float match;
    };
    auto* scaler = MakeCanvas()->gameObject()->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({1080, 1920});
    for (const Case c : {Case{1080, 2400, 0.0f}, Case{1080, 1920, 1.0f}, Case{1536, 2048, 1.0f}}) {
        Screen::SetResolution(c.width, c.height);
        scaler->MatchWidthOrHeightToScreen();
        EXPECT_EQ(scaler->matchWidthOrHeight(), c.match) << c.width << "x" << c.height;
    }
}

}  // namespace
