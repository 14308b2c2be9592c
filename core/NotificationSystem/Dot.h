#pragma once

#include <cstdint>

#include "core/NotificationSystem/DotNotificationType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

namespace core {

// A red dot on a button: its graphic shows while an entry for its id is pending.
class Dot : public engine::Component {
public:
    // A pending entry.
    struct Data {
        int32_t amount = 0;          // a count carried with the entry
        bool isGreenButton = false;  // once true it stays true under Show
    };

    // The graphic's object is on exactly when there is an entry.
    void SetUpGraphic(const Data* data);
    void UpdateGraphic(int32_t id, const Data* data);
    // Clears the entry of this dot's id (bound to a button's click).
    void Hide();
    int32_t Id() const { return m_Id; }

    DotNotificationType m_Type = DotNotificationType::None;  // editor information; matching uses m_Id
    int32_t m_Id = 0;                                        // the id this dot follows
    engine::Ref<engine::Image> m_Graphic;                    // the dot itself

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace core
