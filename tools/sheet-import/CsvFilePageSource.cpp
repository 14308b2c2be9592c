#include "CsvFilePageSource.h"

#include <optional>

#include "engine/core/MainThread.h"
#include "platform/files/TextFiles.h"

namespace sheetimport {

void CsvFilePageSource::Download(const SheetIDAttribute& sheet, std::function<void(PageText)> onDone) {
    const std::filesystem::path file = m_Folder / (sheet.id + ".csv");
    std::optional<std::string> text = platform::TextFiles::Read(file);
    PageText page = text ? PageText{true, std::move(*text), {}}
                         : PageText{false, {}, "Reading page '" + sheet.id + "' failed: " + file.string()};
    engine::MainThread::Post(
        [onDone = std::move(onDone), page = std::move(page)]() mutable { onDone(std::move(page)); });
}

}  // namespace sheetimport
