/*
 * Checks by address that the service accessors hand out the fakes held by the fixture, and that a
 * second install puts the newly returned backend in place.
 */
#include "platform/attribution/FakeAttributionClient.h"
#include "platform/backend/FakeBackendClient.h"
#include "platform/toast/FakeToast.h"
#include "support/EngineFixture.h"

TEST_F(EngineFixture, ServicesAnswerWithTheInstalledFakes) {
    EXPECT_EQ(&platform::Services::Backend(), fakes.backend);
    EXPECT_EQ(&platform::Services::Toast(), fakes.toast);
    EXPECT_EQ(&platform::Services::Attribution(), fakes.attribution);
    const platform::FakeServices fresh = platform::Services::InstallFakes();
    EXPECT_NE(fresh.backend, nullptr);
    EXPECT_EQ(&platform::Services::Backend(), fresh.backend);
}
