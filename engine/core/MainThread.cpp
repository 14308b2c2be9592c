#include "engine/core/MainThread.h"

#include "engine/log/Debug.h"

namespace engine {

std::mutex MainThread::s_Mutex;
std::vector<std::function<void()>> MainThread::s_Queue;
std::thread::id MainThread::s_MainThread = std::this_thread::get_id();

void MainThread::Post(std::function<void()> callback) {
    std::lock_guard lock(s_Mutex);
    s_Queue.push_back(std::move(callback));
}

void MainThread::Drain() {
    for (;;) {
        std::vector<std::function<void()>> batch;
        {
            std::lock_guard lock(s_Mutex);
            if (s_Queue.empty()) return;
            batch.swap(s_Queue);
        }
        for (auto& callback : batch) {
            try {
                callback();
            } catch (const std::exception& e) {
                Debug::LogException(e);
            }
        }
    }
}

bool MainThread::IsMainThread() { return std::this_thread::get_id() == s_MainThread; }

void MainThread::BindToCurrentThread() { s_MainThread = std::this_thread::get_id(); }

void MainThread::Reset() {
    std::lock_guard lock(s_Mutex);
    s_Queue.clear();
}

}  // namespace engine
