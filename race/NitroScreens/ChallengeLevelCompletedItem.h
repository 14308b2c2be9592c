#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "race/PlaceInfo/CarInfoLocalize.h"

namespace race {

class CountryDataSO;

// One row of the nitro heat's result screen: medal or place number, name, flag and race time, and the
// knock-out stamp of a driver out of the tournament.
class ChallengeLevelCompletedItem : public CarInfoLocalize {
public:
    using Sprites = std::vector<engine::Ref<engine::Sprite>>;

    static constexpr int32_t kMedals = 3;
    static constexpr float kStampStartScale = 10.0f;
    static constexpr float kStampStartX = 900.0f;
    static constexpr float kStampEndX = -145.0f;
    static constexpr float kStampSeconds = 0.15f;
    static constexpr float kBumpScale = 0.9f;
    static constexpr float kBumpSeconds = 0.1f;

    // A race time: the seconds with up to two decimals below a minute ("45.68", ".5"), else minutes and
    // the seconds left with two whole digits ("01:15.5", "02:05.25"). Rounded to hundredths first.
    static std::string FormatTime(float seconds);

    // Keeps the row's own rectangle.
    void Awake() override;

    // Anchors the row at (0, height) and shows name (or the localised default), place and time.
    void SetUp(const std::string& name, engine::Sprite* flag, int32_t rank, float height, const Sprites& rankSprites,
               float time);
    // The flag from a country code.
    void SetUp(const std::string& name, std::string_view flagCode, int32_t rank, float height,
               const Sprites& rankSprites, float time);
    // Leaves the flag as it is.
    void SetUp(const std::string& name, int32_t rank, float height, const Sprites& rankSprites, float time);
    // Places 1 to 3 show their medal, later places their number.
    void SetUpRank(int32_t rank, const Sprites& rankSprites);
    // The knock-out stamp on, the time off.
    void SetUpOut();
    // The stamp flies in and the row bumps.
    engine::Sequence Execute();

    // ------------------------------------------------------------------ set in the template
    engine::Ref<engine::Text> m_TextRank;       // the place number
    engine::Ref<engine::Image> m_RankImage;     // the medal
    engine::Ref<engine::Image> m_Flag;          // the driver's flag
    CountryDataSO* m_CountryData = nullptr;     // flags by country code
    engine::Ref<engine::GameObject> m_Shield;   // shown with the stamp
    engine::Ref<engine::Text> m_Time;           // the race time; its parent is hidden with the stamp
    engine::Ref<engine::RectTransform> m_Out;   // the knock-out stamp

    // ------------------------------------------------------------------ state
    int32_t currentRank = 0;                    // the place the row shows
    engine::Ref<engine::RectTransform> m_Rect;  // the row's own rectangle
};

}  // namespace race
