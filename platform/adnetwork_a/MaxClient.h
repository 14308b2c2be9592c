#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace platform {

class IMaxClient;
class FakeMaxClient;

// The process-wide network A client game code talks to. The game installs the local one at start-up,
// tests the fake; until something is installed a fake answers.
class MaxClient {
public:
    static IMaxClient& Get();
    static void Install(std::unique_ptr<IMaxClient> client);
    // The simulated network configured by content/ads/adnetwork_a.json; a
    // seed given replaces the file's, so a simulated run draws from its own.
    static void InstallLocal(std::optional<int32_t> seed = std::nullopt);
    static FakeMaxClient& InstallFake();
    // Changes with every install, so code that hooked the client's events can tell it was replaced.
    static uint64_t Generation();
};

}  // namespace platform
