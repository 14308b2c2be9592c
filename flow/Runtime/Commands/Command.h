#pragma once

#include <memory>
#include <string>

#include "flow/Runtime/Internal/ElementType.h"

namespace Travion {

// A flow command: an add or a release of one element class, run by the runtime one at a time.
class Command : public std::enable_shared_from_this<Command> {
public:
    explicit Command(const ElementType& elementType) : m_ElementType(&elementType) {}
    virtual ~Command() = default;

    // Appends the command to the runtime's queue; nothing runs yet.
    void Build();
    // Marks the command finished; the runtime retires it.
    void Release() { m_IsRelease = true; }
    bool isRelease() const { return m_IsRelease; }
    const ElementType& elementType() const { return *m_ElementType; }

    // "name: {full name} - isRelease: {True|False}".
    virtual std::string ToString() const;
    // The command's class and the element type in bold.
    std::string GetInfo() const;

    // Called by the runtime: PreUpdate when dequeued, Update once per later frame, OnRelease to retire.
    virtual void PreUpdate() = 0;
    virtual void Update() = 0;
    virtual void OnRelease() {}

protected:
    bool m_IsRelease = false;          // finished, waits to be retired
    const ElementType* m_ElementType;  // the element class worked on
};

}  // namespace Travion
