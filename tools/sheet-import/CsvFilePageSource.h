#pragma once

#include <filesystem>

#include "IPageSource.h"

namespace sheetimport {

// Pages read from CSV files in a folder, each named after its page id ("<id>.csv").
class CsvFilePageSource final : public IPageSource {
public:
    explicit CsvFilePageSource(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    void Download(const SheetIDAttribute& sheet, std::function<void(PageText)> onDone) override;

private:
    std::filesystem::path m_Folder;  // where the page files are
};

}  // namespace sheetimport
