#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace core {

// A persistent message label: shows a text for a second. The first instance wins; later ones remove
// themselves.
class IOSControl final : public engine::Component {
public:
    static IOSControl* Instance() { return s_Instance.Get(); }

    void Awake() override;
    void ShowMessage(const std::string& msg);
    void Hide();

    engine::Text* textNoti = nullptr;  // the label's text element

private:
    engine::Routine IEHideAfter(float seconds);

    static inline engine::Ref<IOSControl> s_Instance;  // the live label
};

}  // namespace core
