/*
 * Applies a preset by id, searching from the back so the later of two with the same id wins.
 */
#include "core/Layout/UILayout.h"

namespace core {

void UILayout::SetUp(const std::string& id) {
    for (auto preset = typeLayout.rbegin(); preset != typeLayout.rend(); ++preset) {
        if (preset->id != id) continue;
        m_CurrentLayout = id;
        // Running in reverse gives the entry nearest the front the last word on a rectangle that
        // several entries set.
        for (auto entry = preset->rectData.rbegin(); entry != preset->rectData.rend(); ++entry)
            if (*entry) (*entry)->SetUp();
        return;
    }
}

}  // namespace core
