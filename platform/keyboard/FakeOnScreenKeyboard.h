#pragma once

#include "platform/fake/FakeService.h"
#include "platform/keyboard/IOnScreenKeyboard.h"

namespace platform {

// Records opens and closes; tests type with SetText. A failed Open leaves it closed.
class FakeOnScreenKeyboard final : public IOnScreenKeyboard, public FakeService {
public:
    void SetText(std::string text) { m_Text = std::move(text); }

    void Open(std::string_view text) override {
        if (Call("Open", {std::string(text)})) return;
        m_Text = text;
        m_Visible = true;
    }
    void Close() override {
        Call("Close");
        m_Visible = false;
    }
    bool IsVisible() const override { return m_Visible; }
    std::string Text() const override { return m_Text; }

private:
    std::string m_Text;      // typed text
    bool m_Visible = false;  // open
};

}  // namespace platform
