/*
 * Feeds the flag codes to a recycling list and saves the tapped one as the player's country code.
 * OnActive sets the row callback and count, and FillRow hands each row its slice of codes; a tap
 * comes back through UpdateContent, which stores the code before the rows are remarked.
 */
#include "menus/Pickers/SelectFlagManager.h"

#include "engine/core/GameObject.h"
#include "menus/Pickers/SelectFlagItem.h"

namespace menus {

void SelectFlagManager::OnActive() {
    TravionUICanvas::OnActive();
    m_FlagLength = m_CountryData ? int(m_CountryData->flagCode.size()) : 0;
    m_ActiveFlag = PlayerCode();
    if (engine::RecyclingListView* list = m_RecyclingList.Get()) {
        list->SetRowCallback([this](engine::GameObject& row, int index) { FillRow(row, index); });
        // Rounds up so that a partly filled last row counts: 10 flags give 13 / 4 = 3 rows, and
        // none give 0.
        list->SetRowCount((m_FlagLength + kFlagsPerRow - 1) / kFlagsPerRow);
    }
}

void SelectFlagManager::UpdateContent(const std::string& code) {
    if (m_GameInfoData && m_GameInfoData->Data()) m_GameInfoData->Data()->SetCountryCodePlayer(code);
    m_ActiveFlag = code;
    if (engine::RecyclingListView* list = m_RecyclingList.Get()) {
        list->ForEachRow([&code](engine::GameObject& row, int) {
            if (auto* item = row.GetComponent<SelectFlagItem>()) item->OnSelect(code);
        });
    }
}

engine::Sprite* SelectFlagManager::GetSprite(const std::string& code) const {
    return m_CountryData ? m_CountryData->GetSprite(code) : nullptr;
}

void SelectFlagManager::FillRow(engine::GameObject& row, int index) {
    auto* item = row.GetComponent<SelectFlagItem>();
    if (!item || !m_CountryData) return;
    const std::vector<std::string>& codes = m_CountryData->flagCode;
    // Past the end an empty code stands for an empty slot: with 10 codes, row 2 starts at 8 and
    // its last two slots stay empty.
    auto at = [&codes](size_t position) { return position < codes.size() ? codes[position] : std::string(); };
    const size_t first = size_t(index) * kFlagsPerRow;
    item->SetUp(at(first), at(first + 1), at(first + 2), at(first + 3), this, PlayerCode());
}

std::string SelectFlagManager::PlayerCode() const {
    return m_GameInfoData && m_GameInfoData->Data() ? m_GameInfoData->Data()->CountryCodePlayer()
                                                    : std::string();
}

}  // namespace menus
