#pragma once

namespace dashboard {

// A component on a root of the persistent scene that registers developer entries when developer mode is
// switched on.
class IDevFunc_Build_PersistentRoot {
public:
    virtual ~IDevFunc_Build_PersistentRoot() = default;
    virtual void DevFunc_Build_PersistentRoot() = 0;
};

}  // namespace dashboard
