/*
 * Holds completion callbacks until the operation finishes, then calls them in the order added,
 * logging a std::exception one throws so the rest still run.
 */
#include "engine/core/AsyncOperation.h"

#include "engine/log/Debug.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (!callback) return;
    if (m_Done) {
        callback(*this);
        return;
    }
    m_Completed.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
    if (m_Done) return;
    // Set before the callbacks run, so a listener added from inside one is called at once.
    m_Done = true;
    m_Progress = 1.0f;
    std::vector<std::function<void(AsyncOperation&)>> callbacks;
    callbacks.swap(m_Completed);
    for (auto& callback : callbacks) {
        try {
            callback(*this);
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
}

}  // namespace engine
