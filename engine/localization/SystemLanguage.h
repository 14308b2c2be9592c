#pragma once

#include <string>

namespace engine {

// The user's language as the environment gives it (LC_ALL, then LC_MESSAGES, then LANG).
class SystemLanguage {
public:
    // A locale code such as "pt-BR" or "vi"; empty when unset or "C"/"POSIX".
    static std::string LocaleCode();
    // The language part alone: "pt", "vi"; empty when unknown.
    static std::string LanguageCode();
    // "pt_BR.UTF-8@euro" -> "pt-BR".
    static std::string ToLocaleCode(std::string value);
};

}  // namespace engine
