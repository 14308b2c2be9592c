#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Text;
}

namespace core {

class StringEventChannelSO;

// Shows the texts a channel carries while enabled; on enabling it raises m_RaisedEvent so a bound action
// can push the current text.
class UpdateTextListener : public engine::Component {
public:
    virtual void OnEventRaised(const std::string& text);

    StringEventChannelSO* m_Channel = nullptr;  // the channel listened to
    engine::Text* m_Text = nullptr;             // where the text goes
    engine::Event<> m_RaisedEvent;              // editor-bound, raised after subscribing

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace core
