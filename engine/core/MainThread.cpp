/*
 * Carries callbacks from any thread to the main thread through one process-wide queue. Posts go in
 * with due time 0 and frame 0, so the empty window used by Drain lets all of them through in
 * posting order. A callback that throws is logged and the next one still runs.
 */
#include "engine/core/MainThread.h"

#include "engine/core/MainThreadQueue.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

// Built on first use, so posts from static initialisers find it.
MainThreadQueue& Queue() {
    static MainThreadQueue queue(MainThreadQueue::Locking::PerEntry);
    return queue;
}

}  // namespace

// Starts as the thread that runs static initialisation, until BindToCurrentThread replaces it.
std::thread::id MainThread::s_MainThread = std::this_thread::get_id();

void MainThread::Post(std::function<void()> callback) {
    Queue().Push({.callback = std::move(callback)});
}

void MainThread::Drain() {
    Queue().Drain({},
                  [](const MainThreadQueue::Entry&, std::string_view what) { Debug::LogException(what, {}); });
}

bool MainThread::IsMainThread() { return std::this_thread::get_id() == s_MainThread; }

void MainThread::BindToCurrentThread() { s_MainThread = std::this_thread::get_id(); }

void MainThread::Reset() { Queue().Clear(); }

}  // namespace engine
