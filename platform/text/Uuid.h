#pragma once

#include <string>

namespace platform {

// Random (version 4) UUIDs in the usual lower-case 8-4-4-4-12 form.
class Uuid {
public:
    static std::string NewV4();
};

}  // namespace platform
