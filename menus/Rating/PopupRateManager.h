#pragma once

#include <array>
#include <string>

#include "core/UISelectable/UIButton.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "flow/Runtime/Components/TravionUICanvas.h"
#include "state/GameInfo/GameInfoDataSO.h"

namespace menus {

// The rating popup: four or five stars end the asking and hand over to the store's review, with the
// store page as fallback; three or fewer show a feedback form whose text goes nowhere.
class PopupRateManager : public Travion::TravionUICanvas {
public:
    void OnActive() override;
    void OnDisable() override;

    // Bound to the five star buttons with 1 to 5.
    void SelectStar(int index);
    // Bound to the feedback field.
    void OnTextChange(const std::string& text);
    // The feedback form's send button.
    void OnClick_FeedBack();

    engine::Ref<state::GameInfoDataSO> m_GameInfoData;
    engine::Ref<engine::GameObject> m_Rate;      // the star view
    engine::Ref<engine::GameObject> m_Thanks;    // the thank-you view
    engine::Ref<engine::GameObject> m_Feedback;  // the feedback view
    engine::Ref<core::UIButton> m_ShieldButton;  // the backdrop, interactable once rated
    engine::Ref<engine::InputField> m_InputFeedback;
    engine::Ref<engine::Text> m_AmountInputText;    // the feedback's character counter
    engine::Ref<engine::Transform> m_FeedbackStar;  // children from the sixth on: the feedback's lit stars
    std::array<engine::Ref<engine::Image>, 5> imagesStarGold;  // the star view's lit stars
    int starScore = 0;

    static constexpr int kLoadingScreen = 1;
    static constexpr float kReviewTimeout = 2.0f;  // real seconds
    static constexpr int kFirstFeedbackStar = 5;

private:
    void Submit();
    void ShowStars();
    void OpenStorePage();
    void EndReview();
    engine::Routine IEReview();
    engine::Routine IETimeout();

    engine::Coroutine m_Review;      // the running review
    engine::Coroutine m_Timeout;     // the running time-out
    bool m_Reviewing = false;        // loading screen 1 is up for the review
    bool m_StorePageOpened = false;  // the store page opened for this rating
};

}  // namespace menus
