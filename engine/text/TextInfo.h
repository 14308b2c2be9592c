#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

// One laid-out character. Every character owns four vertices from vertexIndex, in the order
// bottom-left, top-left, top-right, bottom-right; an invisible one (space, line break, truncated)
// has all four at its pen position.
struct TextCharacterInfo {
    char32_t character = 0;  // code point; U+FFFC for an inline sprite
    int index = 0;           // position among the source characters
    int vertexIndex = 0;     // first of its four vertices
    bool isVisible = false;  // draws ink
    bool isSprite = false;   // an inline sprite
    int spriteIndex = -1;    // its index in the sprite asset
    int lineNumber = 0;      // line it sits on
    float pointSize = 0.0f;  // font size in canvas units
    float origin = 0.0f;     // pen x before it
    float xAdvance = 0.0f;   // pen x after it
    float baseLine = 0.0f;   // y of its line's baseline
    Vector3 bottomLeft;      // quad corners as laid out
    Vector3 topRight;
    Color32 color;  // vertex colour
};

// One line of laid-out text.
struct TextLineInfo {
    int firstCharacterIndex = 0;  // first character on it
    int lastCharacterIndex = 0;   // last character on it
    int characterCount = 0;       // characters on it
    float width = 0.0f;           // ink advance, trailing spaces excluded
    float ascender = 0.0f;        // highest ascender on it, from the baseline
    float descender = 0.0f;       // lowest descender on it (negative)
    float baseline = 0.0f;        // y in local space
};

// The vertex arrays of laid-out text: positions and colours, four per character.
struct TextMeshInfo {
    std::vector<Vector3> vertices;
    std::vector<Color32> colors32;
    int vertexCount = 0;
};

// Everything the layout of a text produced.
struct TextInfo {
    int characterCount = 0;
    int spriteCount = 0;
    int lineCount = 0;
    std::vector<TextCharacterInfo> characterInfo;  // characterCount entries
    std::vector<TextLineInfo> lineInfo;            // lineCount entries
    TextMeshInfo meshInfo;                         // the vertices effects may edit
    float width = 0.0f;                            // widest line
    float height = 0.0f;                           // top of the first line to the bottom of the last

    void Clear();
};

}  // namespace engine
