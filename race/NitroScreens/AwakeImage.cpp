/*
 * Announces the image through onAwake; an earlier PreAwake suppresses the raise in Awake.
 */
#include "race/NitroScreens/AwakeImage.h"

namespace race {

void AwakeImage::PreAwake() {
    m_IsPreAwake = true;
    onAwake.Raise(this);
}

void AwakeImage::Awake() {
    engine::Image::Awake();
    if (!m_IsPreAwake) onAwake.Raise(this);
}

}  // namespace race
