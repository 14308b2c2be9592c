#pragma once

#include "engine/core/Object.h"

namespace core {

// An editor-set reference to an engine object, handed out as an interface. Reads none when the object is
// missing, destroyed or does not implement the interface.
template <class TInterface, class UObject = engine::Object>
class InterfaceReference {
public:
    InterfaceReference() = default;
    explicit InterfaceReference(UObject* target) : m_UnderlyingValue(target) {}
    explicit InterfaceReference(TInterface* target) { SetValue(target); }

    TInterface* Value() const { return dynamic_cast<TInterface*>(m_UnderlyingValue.Get()); }
    void SetValue(TInterface* value) { m_UnderlyingValue = engine::Ref<UObject>(dynamic_cast<UObject*>(value)); }
    // The stored object without any type test; may be destroyed.
    UObject* UnderlyingValue() const { return m_UnderlyingValue.Raw(); }
    void SetUnderlyingValue(UObject* value) { m_UnderlyingValue = engine::Ref<UObject>(value); }

    operator TInterface*() const { return Value(); }  // NOLINT: reads like the interface
    TInterface* operator->() const { return Value(); }

private:
    engine::Ref<UObject> m_UnderlyingValue;  // the referenced engine object
};

}  // namespace core
