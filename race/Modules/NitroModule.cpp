#include "race/Modules/NitroModule.h"

namespace race {

void NitroModule::UsingNitro() {}

void NitroModule::OnRaceComplete() {
    IsUsingNitro = IsNitroEffect = false;
}

}  // namespace race
