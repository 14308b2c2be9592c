/*
 * Ties a channel subscription to the enabled state and writes what arrives to the text component,
 * if there is one.
 */
#include "core/Layout/UpdateTextListener.h"

#include "core/EventChannels/Channels.h"
#include "engine/ui/Text.h"

namespace core {

void UpdateTextListener::OnEnable() {
    // The pointer names a virtual method, so a call through it reaches a derived listener's
    // override.
    if (m_Channel) m_Channel->OnEventRaised.Add(this, &UpdateTextListener::OnEventRaised);
    m_RaisedEvent.Raise();
}

void UpdateTextListener::OnDisable() {
    if (m_Channel) m_Channel->OnEventRaised.Remove(this, &UpdateTextListener::OnEventRaised);
}

void UpdateTextListener::OnEventRaised(const std::string& text) {
    if (m_Text) m_Text->SetText(text);
}

}  // namespace core
