/*
 * A tapped star stores the score and submits it at once. A score above three starts two routines
 * that race: one asks for the store's review and launches it, the other opens the store page when
 * the request stays unanswered too long. The routine that finishes takes the loading screen down
 * and stops the other. A lower score only switches views.
 */
#include "menus/Rating/PopupRateManager.h"

#include <limits>
#include <memory>
#include <optional>

#include "ads/InAppAdvertising/IAAController.h"
#include "engine/core/GameObject.h"
#include "flow/Runtime/GameCommand.h"
#include "menus/Settings/WebPages.h"
#include "platform/Services.h"
#include "platform/review/IInAppReview.h"

namespace menus {
namespace {

// A review answer that outlives the popup.
struct ReviewAnswer {
    // Empty until the review service answers; the waiting routine polls for a value and then reads
    // whether it succeeded.
    std::optional<bool> success;
};

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void PopupRateManager::OnActive() {
    TravionUICanvas::OnActive();
    starScore = 0;
    ShowStars();
    if (m_GameInfoData && m_GameInfoData->Data()) {
        state::GameInfoData& info = *m_GameInfoData->Data();
        // Each opening adds one. The count stops at the maximum, which avoids an overflow and
        // keeps the value that Submit stores after a high score.
        if (info.LevelShowRateIndex() < std::numeric_limits<int32_t>::max()) {
            info.SetLevelShowRateIndex(info.LevelShowRateIndex() + 1);
        }
    }
    if (m_InputFeedback) m_InputFeedback->SetText("");
}

void PopupRateManager::OnDisable() {
    TravionUICanvas::OnDisable();
    // Stopped routines no longer reach their own EndReview call, so m_Reviewing has to be checked
    // afterwards.
    StopAllCoroutines();
    // A popup closed mid-review must not leave the loading screen up.
    if (m_Reviewing) EndReview();
}

void PopupRateManager::SelectStar(int index) {
    // Values outside the range move to the nearest end: 7 counts as 5, and -1 as 0, which leads to
    // the feedback view.
    starScore = std::clamp(index, 0, 5);
    Submit();
}

void PopupRateManager::OnTextChange(const std::string& text) {
    if (m_AmountInputText) m_AmountInputText->SetText(std::to_string(text.size()) + "/200");
}

void PopupRateManager::OnClick_FeedBack() {
    SetShown(m_Thanks, true);
    SetShown(m_Feedback, false);
}

void PopupRateManager::Submit() {
    ShowStars();
    if (starScore > 3) {
        if (m_GameInfoData && m_GameInfoData->Data()) {
            m_GameInfoData->Data()->SetLevelShowRateIndex(std::numeric_limits<int32_t>::max());
        }
        // Cleared before the routines start, since both of them may open the page for this rating.
        m_StorePageOpened = false;
        m_Reviewing = true;
        Travion::GameCommand::LoadingOn(kLoadingScreen);
        m_Review = StartCoroutine(IEReview());
        m_Timeout = StartCoroutine(IETimeout());
        if (Kestrun::IAAController* ads = Kestrun::IAAController::Instance()) {
            ads->SetAdsInterval();
        }
        SetShown(m_Rate, false);
        SetShown(m_Thanks, true);
    } else {
        SetShown(m_Feedback, true);
        if (engine::Transform* stars = m_FeedbackStar.Get()) {
            for (int child = kFirstFeedbackStar; child < stars->childCount(); ++child) {
                // Child 5 stands for the first star. With a score of 3, children 5, 6 and 7 are
                // lit and those from 8 on are dark; the first five children are left alone.
                stars->GetChild(child)->gameObject()->SetActive(child - kFirstFeedbackStar < starScore);
            }
        }
        SetShown(m_Rate, false);
    }
    if (m_ShieldButton) m_ShieldButton->SetInteractable(true);
}

void PopupRateManager::ShowStars() {
    for (int i = 0; i < int(imagesStarGold.size()); ++i) {
        if (imagesStarGold[i]) imagesStarGold[i]->gameObject()->SetActive(i < starScore);
    }
}

void PopupRateManager::OpenStorePage() {
    // A failed request and the time-out can both lead here, yet one rating opens the page only
    // once.
    if (m_StorePageOpened) return;
    m_StorePageOpened = true;
    WebPages::Open(WebPages::StorePageWithSource());
}

void PopupRateManager::EndReview() {
    m_Reviewing = false;
    Travion::GameCommand::LoadingOff(kLoadingScreen);
}

engine::Routine PopupRateManager::IEReview() {
    // Shared with the callback, so an answer that comes after this routine was stopped still has a
    // valid place to be written.
    auto request = std::make_shared<ReviewAnswer>();
    platform::Services::Review().RequestReview([request](bool success) { request->success = success; });
    // Named, not temporaries: a routine stopped while it waits must destroy its condition only once.
    const auto requestAnswered = [request] { return request->success.has_value(); };
    co_await engine::WaitUntil(requestAnswered);
    if (!*request->success) {
        OpenStorePage();
    } else {
        // The review is on screen: the time-out no longer applies.
        StopCoroutine(m_Timeout);
        auto launch = std::make_shared<ReviewAnswer>();
        platform::Services::Review().LaunchReview([launch](bool success) { launch->success = success; });
        const auto launchAnswered = [launch] { return launch->success.has_value(); };
        co_await engine::WaitUntil(launchAnswered);
        if (!*launch->success) OpenStorePage();
    }
    EndReview();
    StopCoroutine(m_Timeout);  // never this routine itself: its frame is still running
}

engine::Routine PopupRateManager::IETimeout() {
    co_await engine::WaitForSecondsRealtime(kReviewTimeout);
    OpenStorePage();
    EndReview();
    // Comes last, once the page is open and the loading screen is down; a late answer then changes
    // nothing but its own ReviewAnswer.
    StopCoroutine(m_Review);
}

}  // namespace menus
