#pragma once

#include "flow/Runtime/Elements/TravionElement.h"

namespace Travion {

// The element of a UI screen or popup.
class UIFlowElement : public TravionElement {
public:
    int currentSortingOrder = 0;  // stamped when pushed on the UI stack
    bool fullScene = false;       // editor data; not read at run time
};

}  // namespace Travion
