#pragma once

namespace Morvik {

class TestEnvironment {
public:
    // The registered ITestEnvironment's answer; false when none is registered.
    static bool IsTestEnvironment();
};

}  // namespace Morvik
