#pragma once

#include <string>
#include <vector>

#include "core/Layout/UILayoutConfig.h"
#include "engine/core/Component.h"

namespace core {

// Named layout presets of a screen; applying one runs its settings (the previous preset's are not undone).
class UILayout : public engine::Component {
public:
    const std::string& CurrentLayout() const { return m_CurrentLayout; }
    void SetCurrentLayout(const std::string& id) { SetUp(id); }
    // Applies the last preset with exactly this id; an unknown id changes nothing.
    void SetUp(const std::string& id);

    std::vector<UILayoutConfig> typeLayout;  // the presets

private:
    std::string m_CurrentLayout;  // id of the preset applied last
};

}  // namespace core
