#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "SheetContainer.h"

namespace sheetimport {

// A catalogue file's new text, ready to be written.
struct CatalogueText {
    std::filesystem::path file;
    std::string text;
};

// Puts imported lists into a database's catalogue file. The file's other members (its default entry)
// stay; a new file takes its first entry as the default.
class CatalogueWriter {
public:
    // The file's text with the lists in place, or none with the reason when the present file cannot be read.
    static std::optional<CatalogueText> Compose(const SheetContainer& container,
                                                const std::filesystem::path& folder, std::string& error);
    static bool Write(const CatalogueText& catalogue);
};

}  // namespace sheetimport
