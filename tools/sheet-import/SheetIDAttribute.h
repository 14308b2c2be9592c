#pragma once

#include <string>

namespace sheetimport {

// Names the spreadsheet page that fills one list of a database.
struct SheetIDAttribute {
    std::string id;        // the page id within the document
    bool useGVIZ = false;  // read the visualisation-query export instead of the plain one
};

}  // namespace sheetimport
