#pragma once

#include <string>
#include <vector>

#include "SheetIDAttribute.h"
#include "platform/json/JsonText.h"

namespace sheetimport {

class EntryType;

// One list of a database that a spreadsheet page fills.
struct SheetList {
    std::string field;                                 // the list's name in the catalogue file
    SheetIDAttribute sheet;                            // the page that fills it
    const EntryType* type = nullptr;                   // its entries' type, or none when unknown
    platform::Json entries = platform::Json::array();  // filled by the import
};

// A database the import fills: its catalogue file and its page-filled lists.
struct SheetContainer {
    std::string name;  // the database
    std::string file;  // its catalogue file name
    std::vector<SheetList> lists;
};

}  // namespace sheetimport
