/*
 * Derives a locale code from the environment variables of the process.
 */
#include "engine/localization/SystemLanguage.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

std::string SystemLanguage::ToLocaleCode(std::string value) {
    // Cut first, so that "C.UTF-8" is recognised as "C" below.
    value = value.substr(0, value.find_first_of(".@"));
    if (value == "C" || value == "POSIX") return {};
    std::replace(value.begin(), value.end(), '_', '-');
    return value;
}

std::string SystemLanguage::LocaleCode() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first non-empty variable decides, even when its code comes out empty: LC_ALL=C hides
        // LANG.
        if (value && *value) return ToLocaleCode(value);
    }
    return {};
}

std::string SystemLanguage::LanguageCode() {
    const std::string code = LocaleCode();
    return code.substr(0, code.find('-'));
}

}  // namespace engine
