/*
 * Hands a command to the runtime controller and describes it as text.
 */
#include "flow/Runtime/Commands/Command.h"

#include <fmt/format.h>

#include "engine/core/TypeName.h"
#include "flow/Runtime/Components/TravionRuntimeController.h"

namespace Travion {

// The command must already be owned by a shared_ptr, as with make_shared; otherwise
// shared_from_this() throws std::bad_weak_ptr.
void Command::Build() {
    TravionRuntimeController::AddCommand(shared_from_this());
}

std::string Command::ToString() const {
    return fmt::format("name: {0} - isRelease: {1}", m_ElementType->fullName, m_IsRelease ? "True" : "False");
}

std::string Command::GetInfo() const {
    return engine::ShortTypeName(typeid(*this)) + ":  " + m_ElementType->nameSpace + ".<b>" +
           m_ElementType->name + "</b>";
}

}  // namespace Travion
