#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/ui/SpriteAtlas.h"
#include "race/Roster/BotInfo.h"
#include "state/GameInfo/GameInfoDataSO.h"
#include "state/NitroBoost/BotInfo2.h"

namespace race {

// The roster of invented opponents: a name pool and the flag codes with their flag atlas. Draws go
// through the process-wide random stream.
class CountryDataSO : public engine::DataAsset {
public:
    static constexpr const char* kFallbackFlag = "us";

    // The roster of a settings file: "namePool" and "flagCode" (lists of texts) and "flagAtlas" (the
    // atlas's name for Resources). What is missing or wrong is logged and left empty.
    static std::unique_ptr<CountryDataSO> Read(const std::filesystem::path& file);
    static std::filesystem::path DefaultFile();

    // Takes the lengths of the name pool and the code list.
    void OnEnable() override;

    // A name and, drawn apart from it, a flag sprite.
    BotInfo RandomInfo() const;
    // A name and, drawn apart from it, a flag code.
    state::BotInfo2 RandomInfo2() const;
    // The player's saved flag, else the "us" flag.
    engine::Sprite* GetUserFlag() const;
    // The flag of a code, or null.
    engine::Sprite* GetSprite(std::string_view code) const;

    // ------------------------------------------------------------------ set in the asset
    engine::Ref<state::GameInfoDataSO> m_GameInfoData;  // the player's flag code
    engine::Ref<engine::SpriteAtlas> m_Flag;            // one flag sprite per country code
    std::vector<std::string> namePool;                  // invented names
    std::vector<std::string> flagCode;                  // country codes

private:
    // A uniform entry of the first `length` texts; empty (logged) when there is none.
    static std::string Draw(const std::vector<std::string>& texts, int32_t length, std::string_view what);

    int32_t m_NameLength = 0;  // names when the asset was enabled
    int32_t m_FlagLength = 0;  // codes when the asset was enabled
};

}  // namespace race
