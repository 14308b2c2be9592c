#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"

namespace race {

// The knock-out result's two rows, winner and loser: a name clipped to the row's room and its flag after it.
class KnockOutFinishLeaderboard : public engine::Component {
public:
    static constexpr float kRowWidth = 950.0f;
    static constexpr float kFlagGap = 45.0f;

    void SetWin(const std::string& name, const std::string& flag);
    void SetLose(const std::string& name, const std::string& flag);

    // ------------------------------------------------------------------ set in the template
    engine::Ref<engine::RectTransform> winRect;
    engine::Ref<engine::Text> winNameText;
    engine::Ref<engine::Image> winFlag;
    engine::Ref<engine::RectTransform> loseRect;
    engine::Ref<engine::Text> loseNameText;
    engine::Ref<engine::Image> loseFlag;
    engine::Ref<engine::SpriteAtlas> flagAtlas;  // country flags by flag id

private:
    void SetRow(engine::RectTransform* row, engine::Text* nameText, engine::Image* flagImage,
                const std::string& name, const std::string& flag) const;
};

}  // namespace race
