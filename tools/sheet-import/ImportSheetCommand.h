#pragma once

#include <iosfwd>
#include <span>
#include <string>

namespace sheetimport {

// The command line of the import: reads the named databases' pages (all of them when none is named)
// from the spreadsheet service or from CSV files and writes their catalogue files. A failing page or
// file ends the run with its message and writes nothing.
class ImportSheetCommand {
public:
    static constexpr const char* kUsage =
        "usage: import-sheet (--host HOST --document ID | --csv-folder DIR) [--output DIR] [DATABASE...]\n"
        "  DATABASE: VehicleBodyDatabase, VehicleColorDatabase or VehicleWheelDatabase (default: all)\n"
        "  --output: the catalogue folder (default: content/vehicles)\n";

    // 0 when every file was written, 1 when the import failed, 2 for a wrong command line.
    static int Main(std::span<const std::string> args, std::ostream& out, std::ostream& err);
};

}  // namespace sheetimport
