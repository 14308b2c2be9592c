#include "CsvReader.h"

namespace sheetimport {

std::vector<std::string> CsvReader::Rows(std::string_view text) {
    std::vector<std::string> rows;
    std::string row;
    bool inQuotes = false;
    bool rowStarted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!inQuotes && (c == '\r' || c == '\n')) {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            rows.push_back(std::move(row));
            row.clear();
            rowStarted = false;
            continue;
        }
        if (c == '"') inQuotes = !inQuotes;
        row.push_back(c);
        rowStarted = true;
    }
    if (rowStarted) rows.push_back(std::move(row));
    return rows;
}

std::vector<std::string> CsvReader::Cells(std::string_view row) {
    std::vector<std::string> cells(1);
    bool inQuotes = false;
    for (size_t i = 0; i < row.size(); ++i) {
        const char c = row[i];
        if (inQuotes) {
            if (c != '"') {
                cells.back().push_back(c);
            } else if (i + 1 < row.size() && row[i + 1] == '"') {
                cells.back().push_back('"');
                ++i;
            } else {
                inQuotes = false;
            }
        } else if (c == '"') {
            inQuotes = true;
        } else if (c == ',') {
            cells.emplace_back();
        } else {
            cells.back().push_back(c);
        }
    }
    return cells;
}

}  // namespace sheetimport
