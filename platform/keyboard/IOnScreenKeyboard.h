#pragma once

#include <string>
#include <string_view>

namespace platform {

// The touch keyboard: open with a starting text, read what was typed, close.
class IOnScreenKeyboard {
public:
    virtual ~IOnScreenKeyboard() = default;
    virtual void Open(std::string_view text) = 0;
    virtual void Close() = 0;
    virtual bool IsVisible() const = 0;
    virtual std::string Text() const = 0;
};

// A desktop types with its physical keyboard: the on-screen one only tracks its open state and text.
class LocalOnScreenKeyboard final : public IOnScreenKeyboard {
public:
    void Open(std::string_view text) override {
        m_Text = text;
        m_Visible = true;
    }
    void Close() override { m_Visible = false; }
    bool IsVisible() const override { return m_Visible; }
    std::string Text() const override { return m_Text; }

private:
    std::string m_Text;      // text being edited
    bool m_Visible = false;  // open
};

}  // namespace platform
