/*
 * Each setter writes through the shared command pointer and returns a copy of the builder, so all
 * copies in a chain configure the same command.
 */
#include "flow/Runtime/Commands/AddCommandBuilder.h"

namespace Travion {

AddCommandBuilder AddCommandBuilder::LoadingID(int id) const {
    m_Command->SetLoadingId(id);
    return *this;
}

AddCommandBuilder AddCommandBuilder::Preload() const {
    m_Command->SetPreload(true);
    return *this;
}

AddCommandBuilder AddCommandBuilder::OnCompleted(OnAddCommandCompleted completed) const {
    m_Command->SetOnCompleted(std::move(completed));
    return *this;
}

AddCommandBuilder AddCommandBuilder::ActiveData(std::any data) const {
    m_Command->SetActiveData(std::move(data));
    return *this;
}

// The handle leaves through the reference parameter because the return value carries the chain.
AddCommandBuilder AddCommandBuilder::GetActiveHandle(std::shared_ptr<ReferenceActiveHandle>& handle) const {
    handle = m_Command->GetActiveHandle();
    return *this;
}

}  // namespace Travion
