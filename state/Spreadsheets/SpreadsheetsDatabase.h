#pragma once

#include "core/GameUtilities/ResidentDataAsset.h"

namespace state {

// Base of the catalogue databases that the offline spreadsheet import fills.
class SpreadsheetsDatabase : public core::ResidentDataAsset {
protected:
    SpreadsheetsDatabase() = default;
};

}  // namespace state
