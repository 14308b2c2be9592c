#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"

namespace engine {

// A linked GLSL 3.30 program with its uniform locations looked up once each.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False (with an error logged) when a stage does not compile or the program does not link.
    bool Build(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
    void Use() const;

    void Set(const char* name, const Matrix4x4& value);
    // Upper-left 3 × 3 of the matrix.
    void Set3x3(const char* name, const Matrix4x4& value);
    void Set(const char* name, Color value);
    void Set(const char* name, Vector3 value);
    void Set(const char* name, float value);
    void Set(const char* name, int value);

private:
    int Location(const char* name);

    uint32_t m_Program = 0;                          // GL program name
    std::unordered_map<std::string, int> m_Uniforms;  // locations by uniform name
};

}  // namespace engine
