/*
 * Forwards the mesh's visibility callbacks to its body with the mesh's own detail level, or drops
 * them without a body.
 */
#include "race/Vehicle/MeshCarVisibleCallback.h"

#include "race/Vehicle/VehicleBody.h"

namespace race {

void MeshCarVisibleCallback::OnBecameVisible() {
    if (VehicleBody* body = m_VehicleBody.Get()) body->OnLODShow(m_LevelDetail);
}

void MeshCarVisibleCallback::OnBecameInvisible() {
    if (VehicleBody* body = m_VehicleBody.Get()) body->OnLODHide(m_LevelDetail);
}

}  // namespace race
