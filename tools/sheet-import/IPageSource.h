#pragma once

#include <functional>
#include <string>

#include "SheetIDAttribute.h"

namespace sheetimport {

// A downloaded page: its CSV text, or why there is none.
struct PageText {
    bool ok = false;
    std::string text;
    std::string error;
};

// Where the pages come from. The answer is posted to the main thread.
class IPageSource {
public:
    virtual ~IPageSource() = default;
    virtual void Download(const SheetIDAttribute& sheet, std::function<void(PageText)> onDone) = 0;
};

}  // namespace sheetimport
