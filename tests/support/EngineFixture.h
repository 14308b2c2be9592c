#pragma once

#include <gtest/gtest.h>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "platform/Services.h"
#include "platform/prefs/PlayerPrefs.h"

// Resets the engine on a manual clock, installs the platform fakes and in-memory preferences before each
// test; Frame advances the clock and runs one frame.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        engine::Engine::Reset(std::make_unique<engine::ManualClock>());
        fakes = platform::Services::InstallFakes();
        platform::PlayerPrefs::ResetForTests();
    }
    void TearDown() override {
        engine::Engine::Reset(std::make_unique<engine::ManualClock>());
        engine::AssetDatabase::Clear();
        engine::Debug::SetConsoleEnabled(true);
    }
    platform::FakeServices fakes{};  // the platform fakes installed for this test

    static void Frame(double seconds = 0.02) { engine::Engine::Step(seconds); }
    static void Frames(int count, double seconds = 0.02) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }
};
