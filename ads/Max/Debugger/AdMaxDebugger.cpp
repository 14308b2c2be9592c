/*
 * Supplies the category's two buttons; their actions capture nothing, so they don't depend on this
 * object, and the client is looked up at the press.
 */
#include "ads/Max/Debugger/AdMaxDebugger.h"

#include "ads/Max/Debugger/PanelAdMaxDebugger.h"
#include "platform/adnetwork_a/IMaxClient.h"
#include "platform/adnetwork_a/MaxClient.h"

namespace Morvik::Advertisement::Max {

std::vector<DebuggerButton> AdMaxDebugger::Buttons() const {
    return {
        {"Show Debugger Panel", [] { PanelAdMaxDebugger::Show(); }},
        {"Show Max Debugger", [] { platform::MaxClient::Get().ShowMediationDebugger(); }},
    };
}

}  // namespace Morvik::Advertisement::Max
