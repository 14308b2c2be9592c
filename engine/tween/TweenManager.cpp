/*
 * Keeps the top-level tweens alive, advances them once per frame from an engine hook and ends
 * them. Callbacks run in the middle of this work and may add, kill or nest tweens, so while
 * m_Updating is set new nodes wait in m_Added and ended ones are merely marked. Compact then
 * removes what is no longer live and merges the newcomers. Outside an update, Kill and Complete
 * compact at once.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// A node taken into a sequence during an update stays listed until Compact, so nested nodes must
// be skipped as well as halted ones.
bool Live(const std::shared_ptr<TweenNode>& node) {
    return !node->Halted() && !node->nested();
}

// Hooks in at program start, so a first tween made inside another frame hook never adds a hook to the
// list the engine is walking.
const bool g_HookedAtStart = (TweenManager::Instance(), true);

}  // namespace

TweenManager& TweenManager::Instance() {
    static TweenManager manager;
    // A static initialiser runs once, so the hooks are added a single time however often Instance
    // is called.
    static const bool hooked = [] {
        Engine::AddPhaseHook(FramePhase::AfterRoutines, [] { Instance().Update(); });
        Engine::AddResetHook([] { Instance().Clear(); });
        return true;
    }();
    (void)hooked;
    return manager;
}

void TweenManager::Add(std::shared_ptr<TweenNode> node) {
    (m_Updating ? m_Added : m_Active).push_back(std::move(node));
}

// Erasing during an update would shift later entries under the loop index and skip one. Outside an
// update m_Added is empty, so searching m_Active is enough.
void TweenManager::Forget(const TweenNode& node) {
    if (m_Updating) return;  // nested tweens are dropped when the update ends
    const auto same = [&node](const std::shared_ptr<TweenNode>& n) { return n.get() == &node; };
    std::erase_if(m_Active, same);
}

void TweenManager::Update() {
    m_Updating = true;
    const double scaled = Time::deltaTime();
    const double unscaled = Time::unscaledDeltaTime();
    for (size_t i = 0; i < m_Active.size(); ++i) {
        const std::shared_ptr<TweenNode> node = m_Active[i];  // kept alive through its callbacks
        if (!Live(node) || !node->playing()) continue;
        if (!node->LinksAlive()) {
            node->MarkKilled();
            continue;
        }
        // False means either not finished yet or stopped by a callback, so the links are checked
        // again to end a tween whose object was destroyed during this step.
        if (node->Advance(node->unscaled() ? unscaled : scaled)) {
            Finish(*node);
        } else if (!node->LinksAlive()) {
            node->MarkKilled();
        }
    }
    m_Updating = false;
    Compact();
}

// OnComplete runs while the tween still counts as active, and OnKill follows. A Restart from
// OnComplete does not keep it, because the kill mark is set regardless.
void TweenManager::Finish(TweenNode& node) {
    node.Fire(TweenNode::Slot::Complete);
    node.MarkKilled();
}

// Compact may release the manager's reference to the node, so callers hold their own shared
// pointer during this call, as the handles and Picked's list do. Complete has the same need.
void TweenManager::Kill(TweenNode& node, bool complete) {
    if (node.nested() || node.Halted()) return;
    if (complete && !node.endless()) {
        Complete(node, false);
        return;
    }
    node.MarkKilled();
    if (!m_Updating) Compact();
}

void TweenManager::Complete(TweenNode& node, bool withCallbacks) {
    if (node.nested() || node.Halted()) return;
    if (node.JumpToEnd(withCallbacks)) {
        Finish(node);
    } else if (!node.LinksAlive()) {
        node.MarkKilled();  // its target is gone: nothing to complete
    }
    if (!m_Updating) Compact();
}

// Returns a snapshot of owning pointers, because the callbacks run by Kill and Complete can change
// both lists during a walk.
std::vector<std::shared_ptr<TweenNode>> TweenManager::Picked(const Filter& filter) const {
    std::vector<std::shared_ptr<TweenNode>> picked;
    for (const auto* list : {&m_Active, &m_Added}) {
        for (const auto& node : *list) {
            if (Live(node) && filter(*node)) picked.push_back(node);
        }
    }
    return picked;
}

int TweenManager::KillWhere(const Filter& filter, bool complete) {
    const auto picked = Picked(filter);
    for (const auto& node : picked) Kill(*node, complete);
    return static_cast<int>(picked.size());
}

// The count is of tweens picked, so an endless one that Complete leaves running is included.
int TweenManager::CompleteWhere(const Filter& filter, bool withCallbacks) {
    const auto picked = Picked(filter);
    for (const auto& node : picked) Complete(*node, withCallbacks);
    return static_cast<int>(picked.size());
}

bool TweenManager::Any(const Filter& filter) const {
    for (const auto* list : {&m_Active, &m_Added}) {
        for (const auto& node : *list) {
            if (Live(node) && filter(*node)) return true;
        }
    }
    return false;
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(m_Active.begin(), m_Active.end(), Live) +
                            std::count_if(m_Added.begin(), m_Added.end(), Live));
}

void TweenManager::Compact() {
    std::erase_if(m_Active, [](const std::shared_ptr<TweenNode>& n) { return !Live(n); });
    // A newcomer may have been killed or nested before the update ended; those are dropped with
    // the clear below.
    for (auto& node : m_Added) {
        if (Live(node)) m_Active.push_back(std::move(node));
    }
    m_Added.clear();
}

// Nodes are released without MarkKilled, so their OnKill callbacks do not run.
void TweenManager::Clear() {
    // Moved out first: a callback captured by a tween may reach the manager while it is destroyed.
    auto active = std::move(m_Active);
    auto added = std::move(m_Added);
    m_Active.clear();
    m_Added.clear();
    m_Updating = false;
}

}  // namespace engine
