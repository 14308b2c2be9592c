/*
 * Loads the opponent roster from a settings file and draws random names and flags from it. Draws
 * are limited by the lengths OnEnable records, so an asset fresh from Read gives empty draws until
 * OnEnable has run. RandomInfo turns the drawn code into a sprite, while RandomInfo2 keeps the
 * code.
 */
#include "race/Roster/CountryDataSO.h"

#include <algorithm>
#include <optional>

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "platform/DataFolders.h"
#include "platform/json/SettingsFile.h"

namespace race {

std::unique_ptr<CountryDataSO> CountryDataSO::Read(const std::filesystem::path& file) {
    auto asset = std::make_unique<CountryDataSO>();
    const std::optional<platform::SettingsFile> document = platform::SettingsFile::Load(file, "Bot roster");
    // A file that does not load yields an empty roster rather than a null pointer.
    if (!document) return asset;
    document->Read("namePool", asset->namePool);
    document->Read("flagCode", asset->flagCode);
    std::string atlas;
    if (document->Read("flagAtlas", atlas)) {
        asset->m_Flag = engine::Resources::Load<engine::SpriteAtlas>(atlas);
        if (!asset->m_Flag) document->Skip("the flag atlas '" + atlas + "', which does not load");
    }
    return asset;
}

std::filesystem::path CountryDataSO::DefaultFile() {
    return platform::DataFolders::ContentPath() / "roster" / "CountryData.json";
}

void CountryDataSO::OnEnable() {
    m_NameLength = static_cast<int32_t>(namePool.size());
    m_FlagLength = static_cast<int32_t>(flagCode.size());
}

std::string CountryDataSO::Draw(const std::vector<std::string>& texts, int32_t length,
                                std::string_view what) {
    // Taking the smaller size keeps the index valid if the list shrank after OnEnable: with 10
    // recorded and 4 left, the draw covers entries 0 to 3.
    const int32_t count = std::min(length, static_cast<int32_t>(texts.size()));
    if (count <= 0) {
        engine::Debug::LogError("CountryDataSO: no " + std::string(what) + " to draw from");
        return {};
    }
    return texts[static_cast<size_t>(engine::Random::Range(0, count))];
}

BotInfo CountryDataSO::RandomInfo() const {
    // The name is drawn before the flag code, as in RandomInfo2, so both methods use the shared
    // random stream in the same order.
    std::string name = Draw(namePool, m_NameLength, "names");
    return {.name = std::move(name), .flag = GetSprite(Draw(flagCode, m_FlagLength, "flag codes"))};
}

state::BotInfo2 CountryDataSO::RandomInfo2() const {
    std::string name = Draw(namePool, m_NameLength, "names");
    return {.name = std::move(name), .flag = Draw(flagCode, m_FlagLength, "flag codes")};
}

engine::Sprite* CountryDataSO::GetUserFlag() const {
    const state::GameInfoDataSO* gameInfo = m_GameInfoData.Get();
    // A saved code without a sprite falls through to the fallback too. The result is still null
    // when the atlas is missing.
    if (engine::Sprite* flag = gameInfo ? GetSprite(gameInfo->GetFlag()) : nullptr) return flag;
    return GetSprite(kFallbackFlag);
}

engine::Sprite* CountryDataSO::GetSprite(std::string_view code) const {
    const engine::SpriteAtlas* atlas = m_Flag.Get();
    return atlas ? atlas->GetSprite(code) : nullptr;
}

}  // namespace race
