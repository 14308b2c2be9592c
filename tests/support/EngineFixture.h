#pragma once

#include <gtest/gtest.h>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"

// Resets the engine on a manual clock before each test; Frame advances it and runs one frame.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        engine::Engine::Reset(std::make_unique<engine::ManualClock>());
    }
    void TearDown() override {
        engine::Engine::Reset(std::make_unique<engine::ManualClock>());
        engine::AssetDatabase::Clear();
        engine::Debug::SetConsoleEnabled(true);
    }
    static void Frame(double seconds = 0.02) { engine::Engine::Step(seconds); }
    static void Frames(int count, double seconds = 0.02) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }
};
