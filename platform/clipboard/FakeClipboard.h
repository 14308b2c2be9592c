#pragma once

#include "platform/clipboard/IClipboard.h"
#include "platform/fake/FakeService.h"

namespace platform {

// Records every text set; a failed SetText leaves the clipboard as it was.
class FakeClipboard final : public IClipboard, public FakeService {
public:
    void SetText(std::string_view text) override {
        if (!Call("SetText", {std::string(text)})) m_Text = text;
    }
    std::string GetText() const override { return m_Text; }

private:
    std::string m_Text;  // current content
};

}  // namespace platform
