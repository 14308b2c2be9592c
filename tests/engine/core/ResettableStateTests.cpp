/*
 * Checks that Engine::Reset puts a process-wide state object back to the defaults of its member
 * initialisers. The object is rewritten in place, so a reference taken before the reset still
 * reads it.
 */
#include <string>

#include "engine/core/ResettableState.h"
#include "support/EngineFixture.h"

namespace {

struct Counters {
    int count = 3;
    std::string label = "start";
};

}  // namespace

class ResettableStateTest : public EngineFixture {};

TEST_F(ResettableStateTest, EngineResetRestoresTheDefaults) {
    Counters& state = engine::ResettableState<Counters>();
    state.count = 9;
    state.label = "changed";
    EXPECT_EQ(&engine::ResettableState<Counters>(), &state);  // one instance for the process

    engine::Engine::Reset(std::make_unique<engine::ManualClock>());
    EXPECT_EQ(state.count, 3);
    EXPECT_EQ(state.label, "start");
}
