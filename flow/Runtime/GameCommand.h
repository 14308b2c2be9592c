#pragma once

#include "flow/Runtime/Commands/AddCommandBuilder.h"
#include "flow/Runtime/Commands/ReleaseCommandBuilder.h"
#include "flow/Runtime/Internal/ElementType.h"
#include "flow/Runtime/Loading/BaseLoadingTypeController.h"

namespace Travion {

// How the game opens, closes and overlays screens: unbuilt add- and release-commands for an element
// class (configure them, then Build()), loading screens by id, the flow lock and the back-key switch.
class GameCommand {
public:
    // A UI add for UI element classes, else a scene or world-object add; not queued.
    template <class TElement>
    static AddCommandBuilder Add() {
        return AddCommandBuilder(AddCommand::For(ElementType::Of<TElement>()));
    }
    // An add whose scene activation first releases every UI screen; not queued.
    template <class TElement>
    static AddCommandBuilder Load() {
        return AddCommandBuilder(LoadCommand::Make(ElementType::Of<TElement>()));
    }
    template <class TElement>
    static ReleaseCommandBuilder Release() {
        return Release(ElementType::Of<TElement>());
    }
    // A UI release (bound to the class's UI events now) for UI element classes; not queued.
    static ReleaseCommandBuilder Release(const ElementType& type);

    // Shows (hides) loading screen i at once, outside the queue, and answers it. Without a loading
    // controller, or for a bad id (logged), the answer is a screen that shows nothing and runs a
    // completion callback at once; it is never none.
    static BaseLoadingTypeController* LoadingOn(int i);
    static BaseLoadingTypeController* LoadingOff(int i);

    // The running command finishes; no further one starts and the back key is ignored until unlocked.
    static void LockFlow();
    static void UnlockFlow();
    static void EnableKeyBack();
    static void DisableKeyBack();
};

}  // namespace Travion
