#include "app/Bootstrap.h"

#include <cstdio>
#include <cstdlib>

#include "ads/Core/Ads/AdsTypes.h"
#include "ads/Max/AdProvider/Bidfloor/AdConfig_MaxBidfloor.h"
#include "ads/Max/AdProvider/BidfloorSuper/AdConfig_BidfloorSuper.h"
#include "ads/Max/Common/MaxTypes.h"
#include "ads/Max/Debugger/PanelAdMaxDebuggerTemplate.h"
#include "app/Scenes.h"
#include "app/dashboard/DevDashboardTemplate.h"
#include "core/CoreStartup.h"
#include "core/GameUtilities/CrashReport.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StartupHooks.h"
#include "engine/localization/LocalizationSettings.h"
#include "platform/DataFolders.h"
#include "platform/Services.h"
#include "platform/adnetwork_a/MaxClient.h"
#include "platform/adnetwork_b/AdmobClient.h"
#include "platform/backend/IBackendClient.h"
#include "services/Core/SdkStartup.h"

namespace app {

std::optional<RunOptions> ParseRunOptions(const std::vector<std::string>& args) {
    RunOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--frames" && hasValue) {
            char* end = nullptr;
            const long frames = std::strtol(args[++i].c_str(), &end, 10);
            if (*end != '\0' || frames < 0) {
                std::fprintf(stderr, "--frames needs a whole number of frames\n");
                return std::nullopt;
            }
            options.frames = frames;
        } else if (a == "--seconds" && hasValue) {
            char* end = nullptr;
            const double seconds = std::strtod(args[++i].c_str(), &end);
            if (*end != '\0' || !(seconds >= 0.0)) {
                std::fprintf(stderr, "--seconds needs a number of seconds\n");
                return std::nullopt;
            }
            options.seconds = seconds;
        } else {
            std::fprintf(stderr, "unknown argument: %s\nusage: racer [--frames N] [--seconds S]\n", a.c_str());
            return std::nullopt;
        }
    }
    return options;
}

void Boot() {
    engine::Application::SetIsPlaying(true);
    platform::Services::InstallLocal();
    platform::MaxClient::InstallLocal();
    platform::AdmobClient::InstallLocal();
    core::CrashReport::SetReporter(
        [](std::string_view text) { platform::Services::Backend().RecordException(text, {}); });
    engine::LocalizationSettings::SetTablesFolder((platform::DataFolders::ContentPath() / "localization").string());
    engine::LocalizationSettings::SetDefaultStringTable("KestrunString");
    core::RegisterCoreStartupHooks();
    Morvik::RegisterSdkStartupHooks();
    Morvik::Advertisement::RegisterAdsTypes();
    Morvik::Advertisement::Max::RegisterMaxTypes();
    Morvik::Advertisement::Max::PanelAdMaxDebuggerTemplate::RegisterResource();
    engine::Resources::RegisterLoader("AdConfig_MaxBidfloor", [] {
        using Morvik::Advertisement::Max::Bidfloor::AdConfig_MaxBidfloor;
        return AdConfig_MaxBidfloor::Read(AdConfig_MaxBidfloor::DefaultFile());
    });
    engine::Resources::RegisterLoader("AdConfig_BidfloorSuper", [] {
        using Morvik::Advertisement::Max::BidfloorSuper::AdConfig_BidfloorSuper;
        return AdConfig_BidfloorSuper::Read(AdConfig_BidfloorSuper::DefaultFile());
    });
    app::dashboard::RegisterDevDashboardTemplate();
    RegisterScenes();
    engine::StartupHooks::Run(engine::StartupStage::BeforeAnySceneLoad);
    engine::StartupHooks::Run(engine::StartupStage::BeforeFirstSceneLoad);
    engine::SceneManager::LoadScene(FirstSceneName(), engine::LoadSceneMode::Single);
}

void Shutdown() {
    engine::Application::NotifyQuit();
    engine::Application::SetIsPlaying(false);
}

}  // namespace app
