#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {

// A named data asset shared by reference (configuration, shared state, event channels).
class DataAsset : public Object {
public:
    explicit DataAsset(std::string name = {}) : Object(std::move(name)) {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Kept loaded for the whole process.
    bool neverUnload() const { return m_NeverUnload; }
    void SetNeverUnload(bool value) { m_NeverUnload = value; }

private:
    bool m_NeverUnload = true;  // resident assets live for the process
};

}  // namespace engine
