#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonText.h"

namespace platform {

// A settings document: one JSON object, read whole. Whatever is wrong is logged as one error that names the
// owner and the source, and is skipped, so the caller keeps its defaults for it.
class SettingsFile {
public:
    // None, with one error, when the file cannot be read or holds no JSON object.
    static std::optional<SettingsFile> Load(const std::filesystem::path& file, std::string owner);
    // The same for text already at hand; `source` names it in the log.
    static std::optional<SettingsFile> Parse(std::string_view text, std::string source, std::string owner);
    // The .json files directly in a folder, by name; none, with one error naming the owner, when the folder
    // cannot be read.
    static std::optional<std::vector<std::filesystem::path>> FilesIn(const std::filesystem::path& folder,
                                                                      std::string_view owner);

    const Json& Root() const { return m_Root; }

    // A member of `object` that fits `target` is stored there (true); an absent one is skipped quietly, one
    // of the wrong type or range is logged and skipped (false either way).
    template <class T>
    bool Read(const Json& object, std::string_view member, T& target) const {
        if (JsonText::Read(object, member, target)) return true;
        if (JsonText::Member(object, member)) Skip("'" + std::string(member) + "' has an unusable value");
        return false;
    }
    template <class T>
    bool Read(std::string_view member, T& target) const {
        return Read(m_Root, member, target);
    }
    // The member when it is an object (Object) or a list (Array); none when absent, and none with one logged
    // line when it has another type.
    const Json* Object(const Json& object, std::string_view member) const;
    const Json* Array(const Json& object, std::string_view member) const;

    // Logs one skipped part as "<owner>: <source>: <what>, skipped".
    void Skip(std::string_view what) const;

private:
    SettingsFile(Json root, std::string source, std::string owner);

    Json m_Root;           // the document's object
    std::string m_Source;  // the file or text it came from
    std::string m_Owner;   // who reads it, first in every logged line
};

}  // namespace platform
