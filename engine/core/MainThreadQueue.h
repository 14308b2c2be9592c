#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Callbacks waiting for the main thread, in due order (equal due times in the order queued). Any thread may
// queue; only the main thread drains. Each callback runs guarded: a failure goes to the drain's handler and
// the drain goes on with the next entry.
class MainThreadQueue {
public:
    struct Entry {
        std::function<void()> callback = {};  // the work
        double due = 0;                       // runs once the drain's time has reached it
        int64_t frame = 0;                    // the frame it was queued in
        std::string label = {};               // names it in failure reports
    };
    // How a drain holds the queue's lock.
    enum class Locking {
        PerEntry,      // each entry is taken out under the lock and run outside it
        ThroughDrain,  // held while the callbacks run; re-entrant, so a callback may queue more
    };
    // What one drain may run.
    struct Window {
        std::function<double()> now = {};  // the time, read again before each entry; unset: all are due
        int64_t beforeFrame = std::numeric_limits<int64_t>::max();  // only entries queued in an earlier frame
    };
    // A failed entry and the exception's text (Debug::kUnknownException for a throw of another kind).
    using OnFailure = std::function<void(const Entry& entry, std::string_view what)>;

    explicit MainThreadQueue(Locking locking);

    // Any thread; an entry without a callback is dropped.
    void Push(Entry entry);
    // Runs the entries of the window in order, including ones queued during the drain that fall in it.
    // `goOn` is asked after each entry; false ends the drain at once without touching the queue again (its
    // owner is gone), which only a per-entry queue allows.
    void Drain(const Window& window, const OnFailure& onFailure, const std::function<bool()>& goOn = {});
    void Clear();
    size_t Count() const;

private:
    std::optional<Entry> TakeNext(const Window& window);

    const Locking m_Locking;               // how a drain holds m_Mutex
    mutable std::recursive_mutex m_Mutex;  // guards m_Entries
    std::deque<Entry> m_Entries;           // waiting, in due order
};

}  // namespace engine
