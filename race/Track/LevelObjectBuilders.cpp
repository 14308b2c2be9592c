/*
 * Keeps a table from type name to builder function and runs the matching builder for a placed
 * object.
 */
#include "race/Track/LevelObjectBuilders.h"

#include <map>

#include "race/Track/BakedLevel.h"

namespace race {
namespace {

// Created on first use, so registering works even during static initialisation.
std::map<std::string, LevelObjectBuilders::Builder, std::less<>>& Builders() {
    static std::map<std::string, LevelObjectBuilders::Builder, std::less<>> builders;
    return builders;
}

}  // namespace

void LevelObjectBuilders::Register(std::string type, Builder builder) {
    // Registering a type again replaces its earlier builder.
    Builders()[std::move(type)] = std::move(builder);
}

bool LevelObjectBuilders::Build(engine::GameObject& levelRoot, const LevelObject& object) {
    const auto it = Builders().find(object.type);
    if (it == Builders().end()) return false;
    it->second(levelRoot, object);
    return true;
}

}  // namespace race
