#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace menus {

class SelectFlagManager;

// One row of the flag picker: four flags, each image's first child its selection mark.
class SelectFlagItem : public engine::Component {
public:
    // An empty code is an empty slot, whose image is hidden.
    void SetUp(const std::string& code1, const std::string& code2, const std::string& code3,
               const std::string& code4, SelectFlagManager* owner, const std::string& playerCode);
    // Shows the mark of the slot whose code equals the code.
    void OnSelect(const std::string& code);
    void OnClick_Flag1();
    void OnClick_Flag2();
    void OnClick_Flag3();
    void OnClick_Flag4();

    engine::Ref<engine::Image> m_Flag1, m_Flag2, m_Flag3, m_Flag4;
    std::optional<std::string> flag1, flag2, flag3, flag4;  // the codes shown, none for an empty slot
    SelectFlagManager* manager = nullptr;

private:
    std::array<engine::Ref<engine::Image>*, 4> Images() { return {&m_Flag1, &m_Flag2, &m_Flag3, &m_Flag4}; }
    std::array<std::optional<std::string>*, 4> Codes() { return {&flag1, &flag2, &flag3, &flag4}; }
    void Tap(const std::optional<std::string>& code);
};

}  // namespace menus
