#pragma once

#include <deque>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "flow/Runtime/Commands/Command.h"
#include "flow/Runtime/Elements/TravionManager.h"

namespace Travion {

// Runs the flow commands one at a time, in build order, one step per frame; shields input while one
// runs, routes the back key to the top screen when idle, and announces banner changes after the frame.
// Commands wait until the manager asset has loaded.
class TravionRuntimeController : public engine::Component {
public:
    engine::Ref<engine::Transform> elementContainer;    // parent of non-UI instances
    engine::Ref<engine::Transform> uiElementContainer;  // parent of UI instances

    static void AddCommand(std::shared_ptr<Command> command);
    // The loaded manager's collection and the manager; only running commands use them.
    static ElementCollection* GetElements();
    static TravionManager* Manager();
    static engine::Transform* TemplateElementContainer(bool isUI);
    static void SetLock(bool isLock);
    static void SetDisableKeyBack(bool disable);
    static bool isLock();
    static bool disableKeyBack();
    // The queue; current is the running command (none without a runtime).
    static const std::deque<std::shared_ptr<Command>>& GetInfo(std::shared_ptr<Command>& current);
    static TravionRuntimeController* instance();

    // The subscribers of the banner event and the flag of a pending announcement.
    static engine::Event<float>& onBannerUpdate();
    static void SetUpdateBanner();

    bool isActive() const { return m_IsActive; }
    void LoadManager(int tries);

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // True when idle.
    bool CommandHandle();
    void KeyBackHandle();
    engine::Routine IELoadManager(int tries);

    engine::Ref<TravionManager> m_Manager;  // the loaded manager asset
    std::shared_ptr<Command> m_Current;     // the running command
    bool m_IsActive = false;                // the manager is loaded and commands run
    bool m_IsRegistered = false;            // this component is the runtime instance
};

}  // namespace Travion
