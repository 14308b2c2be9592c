#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sheetimport {

// Comma-separated text with quoted cells: inside double quotes, commas and line breaks belong to the
// cell and a doubled quote stands for one quote.
class CsvReader {
public:
    // The raw text of each row: rows end at CR LF, CR or LF outside quotes; a line break that ends the
    // text ends the last row instead of starting an empty one.
    static std::vector<std::string> Rows(std::string_view text);
    // The cells of one row, quotes removed.
    static std::vector<std::string> Cells(std::string_view row);
};

}  // namespace sheetimport
