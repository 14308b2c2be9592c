#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "services/Core/Interface/IDebuggerCategory.h"

namespace Morvik {

// One debug category's panel: its name, then a row per field and a button per action, read afresh at
// every drawing. It draws again each time it becomes active.
class DebuggerElement : public engine::Component {
public:
    void Set(std::shared_ptr<IDebuggerCategory> category);
    // Replaces the rows and buttons of the last drawing; nothing without a category.
    void DrawDebugger();

    engine::Ref<engine::Text> txtCategoryName;  // the category's name
    engine::Prefab btnTemplate;                 // an action button; its first text takes the label
    engine::Prefab debuggerElementField;        // a field row: its root holds a DebuggerElementField
    engine::Ref<engine::Transform> grid;        // where rows and buttons go

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void DestroyDynamicElements();
    void AddField(const DebuggerField& field);
    void AddButton(const DebuggerButton& button);

    std::shared_ptr<IDebuggerCategory> _category;                   // what the panel shows
    std::vector<engine::Ref<engine::GameObject>> _dynamicElements;  // rows and buttons it made
};

}  // namespace Morvik
