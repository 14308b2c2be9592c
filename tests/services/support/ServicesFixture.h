#pragma once

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "services/Core/SdkTypes.h"
#include "services/Core/Utility/ServiceLocator/ServiceLocator.h"
#include "support/EngineFixture.h"

// A running game on a manual clock with the SDK's types registered and no SDK state left over.
class ServicesFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Morvik::RegisterSdkTypes();
        Morvik::ServiceLocator::ResetStatics();
        engine::Application::SetIsPlaying(true);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::Resources::ClearLoaders();
        engine::Application::SetIsPlaying(false);
        engine::Application::Reset();
    }
    // Enters a test type in the registry under "Morvik.Tests.<shortName>".
    template <class T>
    static void Name(const std::string& shortName, std::vector<std::string> implements = {}) {
        engine::TypeRegistry::RegisterInterface<T>(
            {"Morvik.Tests." + shortName, shortName, Morvik::kSdkModule, true, true, std::move(implements)});
    }
};
