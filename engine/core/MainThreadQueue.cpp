/*
 * Keeps callbacks sorted by due time and runs those that a drain's window lets through. Drain
 * takes one entry per round and TakeNext searches from the front again, so entries pushed by a
 * running callback can still run in the same drain. The mutex is recursive because Push and
 * TakeNext lock it again on a thread whose drain may already hold it.
 */
#include "engine/core/MainThreadQueue.h"

#include <algorithm>
#include <exception>

#include "engine/log/Debug.h"

namespace engine {

MainThreadQueue::MainThreadQueue(Locking locking) : m_Locking(locking) {}

void MainThreadQueue::Push(Entry entry) {
    if (!entry.callback) return;
    std::lock_guard lock(m_Mutex);
    // upper_bound lands behind entries with an equal due time: with 1, 2, 2 waiting, a new 2 goes
    // last and a new 1 goes second.
    const auto at = std::upper_bound(m_Entries.begin(), m_Entries.end(), entry.due,
                                     [](double due, const Entry& other) { return due < other.due; });
    m_Entries.insert(at, std::move(entry));
}

std::optional<MainThreadQueue::Entry> MainThreadQueue::TakeNext(const Window& window) {
    std::lock_guard lock(m_Mutex);
    const double now = window.now ? window.now() : std::numeric_limits<double>::infinity();
    // The first entry not yet due ends the search, as later ones are due no sooner. An entry that
    // is due but queued in too late a frame is passed over and stays.
    for (auto it = m_Entries.begin(); it != m_Entries.end() && it->due <= now; ++it) {
        if (it->frame >= window.beforeFrame) continue;
        Entry entry = std::move(*it);
        m_Entries.erase(it);
        return entry;
    }
    return std::nullopt;
}

void MainThreadQueue::Drain(const Window& window, const OnFailure& onFailure,
                            const std::function<bool()>& goOn) {
    std::unique_lock<std::recursive_mutex> held(m_Mutex, std::defer_lock);
    if (m_Locking == Locking::ThroughDrain) held.lock();
    while (std::optional<Entry> entry = TakeNext(window)) {
        try {
            entry->callback();
        } catch (const std::exception& e) {
            onFailure(*entry, e.what());
        } catch (...) {
            onFailure(*entry, Debug::kUnknownException);
        }
        // The queue may already be gone here, so nothing may follow that uses it. With
        // ThroughDrain, held would still unlock m_Mutex on return.
        if (goOn && !goOn()) return;
    }
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(m_Mutex);
    m_Entries.clear();
}

size_t MainThreadQueue::Count() const {
    std::lock_guard lock(m_Mutex);
    return m_Entries.size();
}

}  // namespace engine
