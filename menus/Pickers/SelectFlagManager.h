#pragma once

#include <string>

#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "flow/Runtime/Components/TravionUICanvas.h"
#include "race/Roster/CountryDataSO.h"
#include "state/GameInfo/GameInfoDataSO.h"

namespace menus {

// The flag picker: every known flag in rows of four; a tapped flag becomes the player's at once.
class SelectFlagManager : public Travion::TravionUICanvas {
public:
    void OnActive() override;

    // Stores the code as the player's and remarks every row.
    void UpdateContent(const std::string& code);
    engine::Sprite* GetSprite(const std::string& code) const;

    engine::Ref<engine::RecyclingListView> m_RecyclingList;
    engine::Ref<race::CountryDataSO> m_CountryData;
    engine::Ref<state::GameInfoDataSO> m_GameInfoData;
    int m_FlagLength = 0;
    std::string m_ActiveFlag;  // the player's code

    static constexpr int kFlagsPerRow = 4;

private:
    void FillRow(engine::GameObject& row, int index);
    std::string PlayerCode() const;
};

}  // namespace menus
