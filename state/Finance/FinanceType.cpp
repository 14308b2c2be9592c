/*
 * Gives a currency's name as a view of a string literal, or an empty view for a value outside the
 * enum.
 */
#include "state/Finance/FinanceType.h"

namespace state {

std::string_view FinanceTypeName(FinanceType type) {
    switch (type) {
        case FinanceType::Cash:
            return "Cash";
        case FinanceType::Nitro:
            return "Nitro";
        case FinanceType::Shield:
            return "Shield";
    }
    return {};
}

}  // namespace state
