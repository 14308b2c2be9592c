#pragma once

namespace Travion {

// Registers every element class of the game, so the manager asset can name them; call it before the
// manager asset loads. Calling it again changes nothing.
void RegisterElementScripts();

}  // namespace Travion
