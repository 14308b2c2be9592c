/*
 * Empties a layout result before it is refilled; clearing the vectors keeps their capacity for the
 * next layout.
 */
#include "engine/text/TextInfo.h"

namespace engine {

void TextInfo::Clear() {
    characterCount = 0;
    spriteCount = 0;
    lineCount = 0;
    characterInfo.clear();
    lineInfo.clear();
    meshInfo.vertices.clear();
    meshInfo.colors32.clear();
    meshInfo.vertexCount = 0;
    width = 0.0f;
    height = 0.0f;
}

}  // namespace engine
