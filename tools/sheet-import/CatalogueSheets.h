#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "SheetContainer.h"

namespace sheetimport {

// The catalogue databases that a spreadsheet fills: the car bodies, colours and wheels.
class CatalogueSheets {
public:
    // Each database with the page of its entry list, in this order: bodies, colours, wheels.
    static std::vector<SheetContainer> All();
    // The database of the name ("VehicleBodyDatabase", ...), or none.
    static std::optional<SheetContainer> Named(std::string_view name);
};

}  // namespace sheetimport
