/*
 * Fills one result row and builds its knock-out animation. The SetUp overloads narrow down to the
 * one without a flag, which sets position, name, rank and time; SetUpOut puts a row straight into
 * its knocked-out look. Execute returns a sequence for the caller to play or nest, and its stamp
 * part ends in that same SetUpOut state.
 */
#include "race/NitroScreens/ChallengeLevelCompletedItem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "race/Roster/CountryDataSO.h"

namespace race {

namespace {

// Up to two decimals without trailing zeros, nothing for none: the fraction part of "##.##".
std::string Decimals(int64_t hundredths) {
    if (hundredths == 0) return "";
    // 50 gives ".5", 5 gives ".05" and 25 gives ".25".
    return hundredths % 10 == 0 ? fmt::format(".{}", hundredths / 10) : fmt::format(".{:02}", hundredths);
}

}  // namespace

std::string ChallengeLevelCompletedItem::FormatTime(float seconds) {
    if (!std::isfinite(seconds)) return "";
    // Rounding comes before the split into minutes, so 59.999 becomes 6000 hundredths and reads
    // "01:00" rather than "60".
    const int64_t hundredths = std::llround(std::fabs(double{seconds}) * 100.0);
    // A time that rounds to zero, such as -0.001, takes no minus.
    const std::string sign = seconds < 0 && hundredths != 0 ? "-" : "";
    const int64_t whole = hundredths / 100;
    // A zero whole part is left out, so 0.5 reads ".5" and 0 gives an empty text.
    if (whole < 60) return sign + (whole != 0 ? std::to_string(whole) : "") + Decimals(hundredths % 100);
    // "{0:00}:{1:##.##}" would write 125.25 s as "02:5.25" and 120 s as "02:": the seconds keep two digits.
    return fmt::format("{}{:02}:{:02}{}", sign, whole / 60, whole % 60, Decimals(hundredths % 100));
}

void ChallengeLevelCompletedItem::Awake() {
    m_Rect = gameObject()->GetComponent<engine::RectTransform>();
}

void ChallengeLevelCompletedItem::SetUp(const std::string& name, engine::Sprite* flag, int32_t rank, float height,
                                        const Sprites& rankSprites, float time) {
    if (engine::Image* image = m_Flag.Get()) image->SetSprite(flag);
    SetUp(name, rank, height, rankSprites, time);
}

void ChallengeLevelCompletedItem::SetUp(const std::string& name, std::string_view flagCode, int32_t rank,
                                        float height, const Sprites& rankSprites, float time) {
    // Without country data, the row's flag image is given a null sprite.
    SetUp(name, m_CountryData ? m_CountryData->GetSprite(flagCode) : nullptr, rank, height, rankSprites, time);
}

void ChallengeLevelCompletedItem::SetUp(const std::string& name, int32_t rank, float height,
                                        const Sprites& rankSprites, float time) {
    // The result screen looks rows up by this place when it stamps them.
    currentRank = rank;
    if (engine::RectTransform* rect = m_Rect.Get()) rect->SetAnchoredPosition({0.0f, height});
    SetText(name.empty() ? GetDefaultName() : name);
    SetUpRank(rank, rankSprites);
    if (engine::Text* text = m_Time.Get()) text->SetText(FormatTime(time));
}

void ChallengeLevelCompletedItem::SetUpRank(int32_t rank, const Sprites& rankSprites) {
    // Each branch also clears what the other one shows, so a row can be set up again with a
    // different rank.
    if (rank < kMedals + 1) {
        if (engine::Text* text = m_TextRank.Get()) text->SetText("");
        if (engine::Image* medal = m_RankImage.Get()) {
            medal->SetEnabled(true);
            // Ranks below 1 count as first place; a rank beyond the sprite list gets a null
            // sprite.
            const auto at = static_cast<size_t>(std::max(rank, 1) - 1);
            medal->SetSprite(at < rankSprites.size() ? rankSprites[at].Get() : nullptr);
        }
        return;
    }
    if (engine::Image* medal = m_RankImage.Get()) medal->SetEnabled(false);
    if (engine::Text* text = m_TextRank.Get()) text->SetText(std::to_string(rank));
}

void ChallengeLevelCompletedItem::SetUpOut() {
    if (engine::GameObject* shield = m_Shield.Get()) shield->SetActive(true);
    if (engine::RectTransform* stamp = m_Out.Get()) stamp->gameObject()->SetActive(true);
    engine::Text* time = m_Time.Get();
    engine::Transform* holder = time ? time->transform()->parent() : nullptr;
    if (holder) holder->gameObject()->SetActive(false);
}

engine::Sequence ChallengeLevelCompletedItem::Execute() {
    const engine::Ref<ChallengeLevelCompletedItem> self(this);
    engine::Sequence sequence = engine::Tweens::NewSequence();
    if (engine::RectTransform* stamp = m_Out.Get()) {
        const engine::Ref<engine::RectTransform> out(stamp);
        // The stamp takes its large starting pose at kStampStartX only when the sequence starts,
        // so building the sequence doesn't move it.
        sequence.OnStart([out] {
            engine::RectTransform* target = out.Get();
            if (!target) return;
            target->gameObject()->SetActive(true);
            target->SetLocalScale({kStampStartScale, kStampStartScale, kStampStartScale});
            target->SetAnchoredPosition({kStampStartX, target->anchoredPosition().y});
        });
        sequence.Append(engine::TweenScale(stamp, 1.0f, kStampSeconds).SetEase(engine::Ease::InQuad));
        // Runs beside the scaling and writes only x, which keeps the stamp at its own height.
        sequence.Join(engine::Tweens::Float(kStampStartX, kStampEndX, kStampSeconds,
                                            [out](float x) {
                                                if (engine::RectTransform* target = out.Get())
                                                    target->SetAnchoredPosition({x, target->anchoredPosition().y});
                                            })
                          .SetEase(engine::Ease::InQuad));
    }
    // Follows the stamp's landing, or opens the sequence when the row has no stamp; the Ref covers
    // a row destroyed in the meantime.
    sequence.AppendCallback([self] {
        if (self) self->SetUpOut();
    });
    // The row dips to 0.9 and returns within 0.2 s, which makes the sequence 0.35 s long with a
    // stamp.
    sequence.Append(engine::TweenScale(transform(), kBumpScale, kBumpSeconds).SetEase(engine::Ease::OutQuad));
    sequence.Append(engine::TweenScale(transform(), 1.0f, kBumpSeconds).SetEase(engine::Ease::InQuad));
    return sequence;
}

}  // namespace race
