/*
 * Raises the event and returns an empty tween, leaving nothing to insert.
 */
#include "core/Motion/CallbackMotion.h"

namespace core {

engine::Tween CallbackMotion::VoidEventMotion::Execute(float) {
    callback.Raise();
    return {};
}

}  // namespace core
