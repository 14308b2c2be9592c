#pragma once

#include <memory>

#include "flow/Runtime/Commands/ReleaseCommand.h"

namespace Travion {

// Configures an unbuilt release-command; calls chain up to Build().
class ReleaseCommandBuilder {
public:
    explicit ReleaseCommandBuilder(std::shared_ptr<ReleaseCommand> command) : m_Command(std::move(command)) {}

    // Called once with whether the element was released.
    ReleaseCommandBuilder OnCompleted(OnReleaseCommandCompleted completed) const {
        m_Command->SetOnCompleted(std::move(completed));
        return *this;
    }

    // Queues the command.
    void Build() const { m_Command->Build(); }
    const std::shared_ptr<ReleaseCommand>& command() const { return m_Command; }

private:
    std::shared_ptr<ReleaseCommand> m_Command;  // the command configured
};

}  // namespace Travion
