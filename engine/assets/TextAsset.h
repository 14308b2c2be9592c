#pragma once

#include <string>

#include "engine/core/DataAsset.h"

namespace engine {

// A data file's text (JSON and the like), loaded by key.
class TextAsset : public DataAsset {
public:
    explicit TextAsset(std::string text = {}) : m_Text(std::move(text)) {}
    const std::string& text() const { return m_Text; }

private:
    std::string m_Text;  // the file's contents
};

}  // namespace engine
