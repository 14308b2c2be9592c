#pragma once

#include <string>

namespace Kestrun::Tracking {

// A user-property record: the property's name and its text value.
class IUserPropertiesConvert {
public:
    virtual ~IUserPropertiesConvert() = default;
    virtual void ToFirebaseProperties(std::string& propertyName, std::string& propertyValue) const = 0;
};

}  // namespace Kestrun::Tracking
