/*
 * Keeps a list of operations that count down frame starts and runs the work of each when its count
 * ends. Start adds an entry, the Pump hook ages the entries at each frame start, and finishing an
 * entry runs its work and then delivers its callbacks. An entry leaves the list before its work
 * runs, so it finishes at most once even if work or callbacks cancel, finish or start other
 * operations. The list and the late deliveries share one resettable state, reached through
 * State().
 */
#include "engine/assets/OperationScheduler.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ResettableState.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

struct Running {
    std::shared_ptr<OperationState> state;  // the operation
    std::shared_ptr<OperationState> gate;   // must be done before this one counts frames
    OperationScheduler::Work work;          // what finishing does
    int totalFrames = 1;                    // latency as scheduled
    int framesLeft = 1;                     // frame starts still to wait
    int priority = 0;                       // order among operations finishing together
};

struct SchedulerState {
    std::vector<std::shared_ptr<Running>> running;            // in order of scheduling
    std::vector<std::shared_ptr<OperationState>> deliveries;  // finished, with callbacks added late
};

void Pump();

SchedulerState& State() {
    // The static initialiser adds the frame hook on the first call only; the comma expression just
    // gives it a value to store.
    static const bool pumped = (Engine::AddPhaseHook(FramePhase::FrameStart, Pump), true);
    (void)pumped;
    return ResettableState<SchedulerState>();
}

std::shared_ptr<Running> Take(const std::shared_ptr<OperationState>& state) {
    auto& running = State().running;
    auto it = std::find_if(running.begin(), running.end(), [&](const auto& r) { return r->state == state; });
    if (it == running.end()) return nullptr;
    // The pointer is copied before the erase, which destroys the list's own copy and invalidates
    // the iterator.
    std::shared_ptr<Running> entry = *it;
    running.erase(it);
    return entry;
}

void Finish(const std::shared_ptr<Running>& entry) {
    OperationState& state = *entry->state;
    try {
        entry->work(state);
    } catch (const std::exception& e) {
        Debug::LogException(e);
        state.Fail(e.what());
    }
    // Work that returns without settling the state is failed here; otherwise an operation gated on
    // it would go on waiting.
    if (!state.isDone()) state.Fail("The operation ended without a result.");
    if (state.status() == AsyncOperationStatus::Failed) Debug::LogError(state.exception());
    state.DeliverCompleted(entry->state);
}

}  // namespace

std::shared_ptr<OperationState> OperationScheduler::Start(std::string debugName, int latencyFrames,
                                                          int priority, Work work,
                                                          std::shared_ptr<OperationState> gate) {
    auto entry = std::make_shared<Running>();
    entry->state = std::make_shared<OperationState>(std::move(debugName));
    entry->gate = std::move(gate);
    entry->work = std::move(work);
    // A latency of zero or less becomes 1, which also keeps Pump from dividing by zero.
    entry->totalFrames = std::max(1, latencyFrames);
    entry->framesLeft = entry->totalFrames;
    entry->priority = priority;
    State().running.push_back(entry);
    return entry->state;
}

bool OperationScheduler::Cancel(const std::shared_ptr<OperationState>& state) {
    // Only the entry goes: the state is neither failed nor completed, and no callback is delivered
    // from here.
    return Take(state) != nullptr;
}

bool OperationScheduler::IsRunning(const std::shared_ptr<OperationState>& state) {
    const auto& running = State().running;
    return std::any_of(running.begin(), running.end(), [&](const auto& r) { return r->state == state; });
}

void OperationScheduler::FinishNow(const std::shared_ptr<OperationState>& state) {
    std::shared_ptr<Running> entry = Take(state);
    if (!entry) return;
    // The gate finishes first, through the whole chain: with A gated on B and B on C, the work
    // runs in the order C, B, A. A gate that is no longer running is left alone by the early
    // return above.
    if (entry->gate && !entry->gate->isDone()) FinishNow(entry->gate);
    Finish(entry);
}

void OperationScheduler::DeferCompleted(const std::shared_ptr<OperationState>& state) {
    auto& deliveries = State().deliveries;
    // One pending entry is enough however many callbacks were added late.
    if (std::find(deliveries.begin(), deliveries.end(), state) == deliveries.end())
        deliveries.push_back(state);
}

size_t OperationScheduler::RunningCount() {
    return State().running.size();
}

namespace {

void Pump() {
    SchedulerState& s = State();
    std::vector<std::shared_ptr<OperationState>> deliveries;
    // Swapping empties the shared list first, so a delivery requested by one of these callbacks
    // waits for the next frame start and cannot disturb the loop.
    deliveries.swap(s.deliveries);
    for (const auto& state : deliveries) state->DeliverCompleted(state);

    // Due entries are gathered before any work runs, because work may start or cancel operations
    // and so change the list being walked.
    std::vector<std::shared_ptr<Running>> due;
    for (const auto& entry : s.running) {
        // A gated entry spends no frames here. If its gate finishes further down in this call, its
        // count begins at the next frame start.
        if (entry->gate && !entry->gate->isDone()) continue;
        // With a latency of 4, the first three frame starts report 0.25, 0.5 and 0.75, and the
        // fourth makes the entry due.
        if (--entry->framesLeft <= 0) {
            due.push_back(entry);
        } else {
            entry->state->SetPercent(static_cast<float>(entry->totalFrames - entry->framesLeft) /
                                     static_cast<float>(entry->totalFrames));
        }
    }
    // The sort must be stable to keep equal priorities in order of scheduling.
    std::stable_sort(due.begin(), due.end(),
                     [](const auto& a, const auto& b) { return a->priority > b->priority; });
    // Work run earlier in this loop may have cancelled or finished a later entry; Take then finds
    // nothing and the entry is skipped.
    for (const auto& entry : due)
        if (Take(entry->state)) Finish(entry);
}

}  // namespace

namespace detail {
void DeferCompleted(const std::shared_ptr<OperationState>& state) {
    OperationScheduler::DeferCompleted(state);
}
void FinishNow(const std::shared_ptr<OperationState>& state) {
    OperationScheduler::FinishNow(state);
}
}  // namespace detail

}  // namespace engine
