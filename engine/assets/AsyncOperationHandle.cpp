/*
 * Settles an operation once and hands it to its waiting callbacks: whichever of Succeed and Fail
 * comes first wins, and later calls change nothing.
 */
#include "engine/assets/AsyncOperationHandle.h"

#include "engine/log/Debug.h"

namespace engine {

void OperationState::Succeed(std::any result) {
    if (m_Done) return;
    m_Done = true;
    m_Status = AsyncOperationStatus::Succeeded;
    m_Result = std::move(result);
}

void OperationState::Fail(std::string exception) {
    if (m_Done) return;
    m_Done = true;
    m_Status = AsyncOperationStatus::Failed;
    m_Exception = std::move(exception);
}

void OperationState::MarkReleased() {
    m_Released = true;
    m_Completed.clear();
    m_Result.reset();
}

void OperationState::DeliverCompleted(const std::shared_ptr<OperationState>& self) {
    std::vector<Callback> callbacks;
    // Swapped out first, so a callback that adds another does not alter the list being walked.
    callbacks.swap(m_Completed);
    for (auto& callback : callbacks) {
        try {
            callback(self);
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
}

}  // namespace engine
