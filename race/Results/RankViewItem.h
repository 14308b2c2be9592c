#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "race/PlaceInfo/CarInfoLocalize.h"

namespace race {

// One row of the results ranking: medal or place number, name, flag and the cash of its place.
class RankViewItem : public CarInfoLocalize {
public:
    static constexpr int32_t kMedals = 3;

    // Keeps the start position before the first frame.
    void Awake() override;

    // An empty name shows the localised default name.
    void SetUp(const std::string& name, engine::Sprite* flag, int32_t rank);
    // Places 1 to 3 show their medal, later places their number.
    void SetUpRank(int32_t rank);
    // Slides down to the end position; when done the row is one place lower.
    engine::Tween OnDownRank(float duration, const engine::AnimationCurve& curve);
    void OnUpRankComplete();
    void OnDownRankComplete();
    // Back to the start position.
    void Reset();

    // ------------------------------------------------------------------ set in the template
    float m_EndPos = 0.0f;                                  // anchored y the row slides down to
    engine::Ref<engine::Text> m_TextRank;                   // the place number
    engine::Ref<engine::Image> m_RankImage;                 // the medal
    std::vector<engine::Ref<engine::Sprite>> m_RankSprite;  // medals of places 1 to 3
    engine::Ref<engine::Image> m_Flag;                      // the driver's flag
    engine::Ref<engine::Text> m_CashAmount;                 // cash of the row's place

    // ------------------------------------------------------------------ state
    int32_t currentRank = 0;  // the place the row shows
    engine::Vector3 m_Pos;    // local position at start

private:
    // The place and its cash.
    void ShowRank();
};

}  // namespace race
