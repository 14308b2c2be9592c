#pragma once

#include "core/TweenAnimation/TweenAnimation.h"

namespace core {

// Makes a shown red dot pulse: a short scale shake every 4 s while enabled.
class DotGraphic : public TweenAnimation {
public:
    engine::Tween Execute() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Tween m_Tween;  // the running loop
};

}  // namespace core
