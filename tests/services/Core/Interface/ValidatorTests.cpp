/*
 * Checks that a service validator and the static TestEnvironment query both follow what is
 * registered for ITestEnvironment. Each test needs to begin with no such service registered: it
 * looks at the empty state first, then registers a local FixedEnvironment and looks again.
 */
#include <gtest/gtest.h>

#include "services/Core/Interface/IValidatorService.h"
#include "services/Core/TestEnvironment/ITestEnvironment.h"
#include "services/Core/TestEnvironment/TestEnvironment.h"
#include "services/support/ServicesFixture.h"

using Morvik::EValidatorLevel;
using Morvik::ITestEnvironment;
using Morvik::TestEnvironment;

namespace {

class TestEnvironmentValidator : public Morvik::IValidatorService<ITestEnvironment> {
public:
    EValidatorLevel Level() const override { return EValidatorLevel::Warning; }
};

class FixedEnvironment : public ITestEnvironment {
public:
    explicit FixedEnvironment(bool answer) : m_Answer(answer) {}
    bool IsTestEnvironment() const override { return m_Answer; }

private:
    bool m_Answer;  // what it reports
};

using ServiceValidatorTest = ServicesFixture;

TEST_F(ServiceValidatorTest, AServiceValidatorIsNamedAfterItsServiceAndChecksTheGlobalLocator) {
    const TestEnvironmentValidator validator;
    EXPECT_EQ(validator.Name(), "ITestEnvironment");
    EXPECT_FALSE(validator.IsValid());
    // Answers false on purpose: the validator must still turn valid, as it checks that a service
    // is registered and not what the service says.
    FixedEnvironment environment(false);
    ITestEnvironment::Register(&environment);
    EXPECT_TRUE(validator.IsValid());
}

TEST_F(ServiceValidatorTest, TheTestEnvironmentIsTheRegisteredServicesAnswerElseFalse) {
    engine::ScopedLogCapture log;
    EXPECT_FALSE(TestEnvironment::IsTestEnvironment());
    // A missing service counts as a plain false and is not reported.
    EXPECT_TRUE(log->Entries().empty());
    FixedEnvironment environment(true);
    ITestEnvironment::Register(&environment);
    EXPECT_TRUE(TestEnvironment::IsTestEnvironment());
}

}  // namespace
