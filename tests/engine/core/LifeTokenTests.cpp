/*
 * Checks that references handed out by a life token read null once the owner is destroyed. A
 * callback that captures such a reference can then be called late without harm.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/LifeToken.h"

namespace {

class Base {
public:
    virtual ~Base() = default;
};

class Listener : public Base {
public:
    int calls = 0;
    std::function<void()> Callback() {
        // Captures the weak reference instead of this, so a call after destruction finds null and
        // does nothing.
        return [self = m_Life.Weak()] {
            if (Listener* listener = self.Get()) ++listener->calls;
        };
    }
    engine::Ref<Listener> Weak() const { return m_Life.Weak(); }

private:
    engine::LifeToken<Listener> m_Life{this};
};

}  // namespace

TEST(LifeTokenTest, RefReadsTheOwnerUntilItIsDestroyed) {
    auto listener = std::make_unique<Listener>();
    Listener* raw = listener.get();
    const std::function<void()> late = listener->Callback();
    // The reference also converts to one of the base type and still follows the same owner.
    const engine::Ref<Base> asBase = listener->Weak();

    late();
    EXPECT_EQ(raw->calls, 1);
    EXPECT_EQ(asBase.Get(), raw);

    listener.reset();
    late();  // must not touch the freed object
    EXPECT_FALSE(asBase);
    EXPECT_EQ(asBase.Get(), nullptr);
}
