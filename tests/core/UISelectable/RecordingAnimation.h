#pragma once

#include <string>
#include <vector>

#include "core/UISelectable/BaseUISelectableAnimation.h"

// A state animation that writes down every call it gets.
class RecordingAnimation : public core::BaseUISelectableAnimation {
public:
    void OnNormal() override { calls.push_back("Normal"); }
    void OnHighlighted() override { calls.push_back("Highlighted"); }
    void OnPressed() override { calls.push_back("Pressed"); }
    void OnDisabled() override { calls.push_back("Disabled"); }
    void OnClear() override { calls.push_back("Clear"); }

    std::string Last() const { return calls.empty() ? "" : calls.back(); }

    std::vector<std::string> calls;  // in the order they came
};
