#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "services/Core/Interface/IDebuggerCategory.h"
#include "services/Core/Interface/IValidator.h"

namespace Morvik {

// The SDK debug canvas: a row per self-check and a panel per debug category, found by type and built
// once when the canvas is created.
class CanvasSdkDebugger : public engine::Component {
public:
    static constexpr const char* kTemplateName = "CanvasSdkDebugger";  // its template in the resources

    // Creates the canvas from its template when there is none, then activates it.
    static void ShowVisualizer();
    // The canvas's scene object; none before the first show or once destroyed.
    static engine::GameObject* Instance() { return _instance.Get(); }

    const std::vector<std::shared_ptr<IValidator>>& validators() const { return _validators; }
    const std::vector<std::shared_ptr<IDebuggerCategory>>& categories() const { return _categories; }

    engine::Prefab elementTemplate;                 // a check row: its root holds a ValidatorElement
    engine::Prefab debuggerElementTemplate;         // a category panel: its root holds a DebuggerElement
    engine::Ref<engine::Transform> validationGrid;  // where the check rows go
    engine::Ref<engine::Transform> categoryGrid;    // where the category panels go

protected:
    void Awake() override;

private:
    void BuildValidators();
    void BuildCategories();
    // Creates and draws one category's panel; the failure's text, empty when it is built.
    std::string BuildPanel(const std::shared_ptr<IDebuggerCategory>& category);

    static inline engine::Ref<engine::GameObject> _instance;      // the canvas's object, none once destroyed
    std::vector<std::shared_ptr<IValidator>> _validators;         // one instance per check class
    std::vector<std::shared_ptr<IDebuggerCategory>> _categories;  // one instance per category class
};

}  // namespace Morvik
