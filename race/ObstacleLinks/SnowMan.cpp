/*
 * Start finds the clip player and launches a coroutine that waits out time_delay before playing;
 * on an object without a clip player the wait simply ends.
 */
#include "race/ObstacleLinks/SnowMan.h"

namespace race {

void SnowMan::Start() {
    m_Animation = GetComponent<engine::Animation>();
    StartCoroutine(IEDelay());
}

void SnowMan::Delay_time() {
    engine::Animation* animation = m_Animation.Get();
    if (!animation) return;
    animation->SetPlayAutomatically(true);
    animation->Play();
}

engine::Routine SnowMan::IEDelay() {
    co_await engine::WaitForSeconds(time_delay);
    Delay_time();
}

}  // namespace race
