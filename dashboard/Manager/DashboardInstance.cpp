/*
 * Loads the dashboard from its template and keeps references to its three parts. Initialization
 * checks the load, stores the manager, then fills the panel and starts the console. The accessors
 * read the same shared record and return null for a part that is not there.
 */
#include "dashboard/Manager/DashboardInstance.h"

#include "dashboard/LogConsole/DevDashboardLogView.h"
#include "dashboard/Manager/DashboardManager.h"
#include "dashboard/View/DevDashboardView.h"
#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResettableState.h"

namespace dashboard {

namespace {

struct Parts {
    engine::Ref<DashboardManager> manager;
    engine::Ref<DevDashboardView> view;
    engine::Ref<DevDashboardLogView> logView;
};

Parts& Loaded() { return engine::ResettableState<Parts>(); }

}  // namespace

void DashboardInstance::Initialization() {
    // Judged by the manager reference alone, so after a failed load, or once the manager is gone,
    // a new call loads again.
    if (IsExist()) return;
    const auto handle = engine::Addressables::InstantiateAsync(kTemplateKey);
    engine::GameObject* root = handle.WaitForCompletion();
    DashboardManager* manager = root ? root->GetComponent<DashboardManager>() : nullptr;
    // A template without a DashboardManager on its root counts as a failure even if loading
    // succeeded.
    if (handle.Status() != engine::AsyncOperationStatus::Succeeded || !manager) {
        engine::Addressables::Release(handle);
        return;
    }
    Parts& parts = Loaded();
    // Stored before the panel and console start, so Manager() already answers while they do.
    parts.manager = manager;
    parts.view = root->GetComponentInChildren<DevDashboardView>(true);
    if (DevDashboardView* view = parts.view.Get()) view->GenerateData();
    parts.logView = root->GetComponentInChildren<DevDashboardLogView>(true);
    if (DevDashboardLogView* logView = parts.logView.Get()) logView->Initialization();
    engine::Object::DontDestroyOnLoad(root);
}

bool DashboardInstance::IsExist() { return Loaded().manager.Get() != nullptr; }
DashboardManager* DashboardInstance::Manager() { return Loaded().manager.Get(); }
DevDashboardView* DashboardInstance::View() { return Loaded().view.Get(); }
DevDashboardLogView* DashboardInstance::LogView() { return Loaded().logView.Get(); }

}  // namespace dashboard
