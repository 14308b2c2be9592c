#include "CatalogueWriter.h"

#include "platform/files/TextFiles.h"
#include "platform/json/JsonText.h"

namespace sheetimport {

std::optional<CatalogueText> CatalogueWriter::Compose(const SheetContainer& container,
                                                      const std::filesystem::path& folder,
                                                      std::string& error) {
    const std::filesystem::path file = folder / container.file;
    platform::Json document = platform::Json::object();
    if (std::filesystem::exists(file)) {
        const std::optional<std::string> present = platform::TextFiles::Read(file);
        platform::JsonParseResult parsed = platform::JsonText::Parse(present.value_or(""));
        if (!present || !parsed.ok() || !parsed.value->is_object()) {
            error = "The catalogue file " + file.string() + " cannot be read, nothing is written";
            return std::nullopt;
        }
        document = std::move(*parsed.value);
    }
    if (!document.contains("default")) {
        const SheetList* first = container.lists.empty() ? nullptr : &container.lists.front();
        const bool hasEntry = first && !first->entries.empty() && first->entries.front().contains("id");
        document["default"] = hasEntry ? first->entries.front()["id"] : platform::Json(std::string());
    }
    for (const SheetList& list : container.lists) document[list.field] = list.entries;
    return CatalogueText{file, platform::JsonText::Write(document) + "\n"};
}

bool CatalogueWriter::Write(const CatalogueText& catalogue) {
    return platform::TextFiles::WriteAtomically(catalogue.file, catalogue.text);
}

}  // namespace sheetimport
