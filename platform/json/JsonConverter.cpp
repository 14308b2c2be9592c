/*
 * Builds the mismatch text and returns false, so readers can return it directly: "expected a byte,
 * found number 300".
 */
#include "platform/json/JsonConverter.h"

namespace platform {

bool JsonScalarConverter::Fail(std::string& error, const char* expected, const Json& json) {
    error = std::string("expected ") + expected + ", found " + json.type_name();
    if (json.is_number()) error += " " + json.dump();
    return false;
}

}  // namespace platform
