#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"

namespace engine {

// A long-running engine operation. Completion is delivered on the main thread.
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    virtual ~AsyncOperation() = default;

    bool isDone() const { return m_Done; }
    float progress() const { return m_Progress; }
    int priority() const { return m_Priority; }
    void SetPriority(int priority) { m_Priority = priority; }
    // Raised once when the operation is done; a listener added afterwards runs at once.
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

    // For operation owners.
    void SetProgress(float progress) { m_Progress = progress; }
    void Complete();

private:
    bool m_Done = false;                                         // finished
    float m_Progress = 0.0f;                                     // 0 to 1
    int m_Priority = 0;                                          // load priority
    std::vector<std::function<void(AsyncOperation&)>> m_Completed;  // pending completion callbacks
};

}  // namespace engine
