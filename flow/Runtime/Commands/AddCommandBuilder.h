#pragma once

#include <any>
#include <memory>

#include "flow/Runtime/Commands/AddCommand.h"

namespace Travion {

// Configures an unbuilt add-command; every operation sets one field and answers the builder again, so
// calls chain up to Build(). The builder holds nothing but the command.
class AddCommandBuilder {
public:
    explicit AddCommandBuilder(std::shared_ptr<AddCommand> command) : m_Command(std::move(command)) {}

    // The loading screen shown while the asset loads; the load waits until it reports shown.
    AddCommandBuilder LoadingID(int id) const;
    // Load and keep hidden; no events.
    AddCommandBuilder Preload() const;
    // Replaces an earlier callback; called once with the element's instance or none.
    AddCommandBuilder OnCompleted(OnAddCommandCompleted completed) const;
    // Replaces an earlier payload; handed to OnActiveWithData.
    AddCommandBuilder ActiveData(std::any data) const;
    // The command's active handle, made on the first call; a load-command hands out its own and then
    // leaves the scene's activation to the caller.
    AddCommandBuilder GetActiveHandle(std::shared_ptr<ReferenceActiveHandle>& handle) const;

    // Queues the command.
    void Build() const { m_Command->Build(); }
    const std::shared_ptr<AddCommand>& command() const { return m_Command; }

private:
    std::shared_ptr<AddCommand> m_Command;  // the command configured
};

}  // namespace Travion
