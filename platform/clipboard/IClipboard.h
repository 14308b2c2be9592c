#pragma once

#include <string>
#include <string_view>

namespace platform {

// The system clipboard (text only).
class IClipboard {
public:
    virtual ~IClipboard() = default;
    virtual void SetText(std::string_view text) = 0;
    virtual std::string GetText() const = 0;
};

// Keeps the text inside the process; the desktop window replaces it with the window system's clipboard.
class LocalClipboard final : public IClipboard {
public:
    void SetText(std::string_view text) override { m_Text = text; }
    std::string GetText() const override { return m_Text; }

private:
    std::string m_Text;  // the last text set
};

}  // namespace platform
