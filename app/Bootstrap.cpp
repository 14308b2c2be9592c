/*
 * Takes the program from its command line to the first scene, and winds it down at the end.
 * ParseRunOptions fills a RunOptions, and Boot acts on it in a fixed order: log file, seed,
 * services and ad clients, registrations, start-up hooks, preferences, first scene. RegisterGame
 * gives the engine the loaders, templates and scenes that are later asked for by key. The log sink
 * in s_LogFile is opened by Boot and released by Shutdown.
 */
#include "app/Bootstrap.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "ads/Core/Ads/AdsTypes.h"
#include "ads/Max/AdProvider/Bidfloor/AdConfig_MaxBidfloor.h"
#include "ads/Max/AdProvider/BidfloorSuper/AdConfig_BidfloorSuper.h"
#include "ads/Max/Common/MaxTypes.h"
#include "ads/Max/Debugger/PanelAdMaxDebuggerTemplate.h"
#include "app/Scenes.h"
#include "app/dashboard/DevDashboardTemplate.h"
#include "app/menus/MenuPopupTemplates.h"
#include "app/menus/MenuTemplates.h"
#include "app/flow/FlowAssets.h"
#include "app/race/KnockOutTemplates.h"
#include "app/race/LevelCompletedTemplate.h"
#include "app/race/NitroScreenTemplates.h"
#include "app/race/PopupChallengeTemplate.h"
#include "app/race/StreetScreenTemplates.h"
#include "core/CoreStartup.h"
#include "core/GameUtilities/CrashReport.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StartupHooks.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/log/FileLogSink.h"
#include "engine/math/Random.h"
#include "platform/DataFolders.h"
#include "platform/Services.h"
#include "platform/adnetwork_a/MaxClient.h"
#include "platform/adnetwork_b/AdmobClient.h"
#include "platform/backend/IBackendClient.h"
#include "platform/layers/LayerTable.h"
#include "platform/sprites/SpriteCatalogueFile.h"
#include "platform/localization/LocalizationTablesFile.h"
#include "platform/prefs/PlayerPrefs.h"
#include "race/Track/LevelTemplates.h"
#include "services/Core/SdkStartup.h"

namespace app {
namespace {

std::shared_ptr<engine::FileLogSink> s_LogFile;  // this run's log file while the game runs

void OnQuitSignal(int) {
    engine::Application::Quit();
}

}  // namespace

// An option that takes a value consumes the next argument through ++i. When such an option comes
// last, hasValue is false, so it falls through to the final branch and is reported as unknown. A
// repeated option overwrites its earlier value, except --set-pref, which adds to a list.
std::optional<RunOptions> ParseRunOptions(const std::vector<std::string>& args) {
    RunOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--frames" && hasValue) {
            char* end = nullptr;
            const long frames = std::strtol(args[++i].c_str(), &end, 10);
            // end points at the first character strtol did not use, so "12x" is refused because of
            // the 'x'. Zero frames is a legal count.
            if (*end != '\0' || frames < 0) {
                std::fprintf(stderr, "--frames needs a whole number of frames\n");
                return std::nullopt;
            }
            options.frames = frames;
        } else if (a == "--seconds" && hasValue) {
            char* end = nullptr;
            const double seconds = std::strtod(args[++i].c_str(), &end);
            // Written as a negated >= because strtod also accepts "nan": comparisons with NaN are
            // false, so this form refuses it, while seconds < 0.0 would let it pass.
            if (*end != '\0' || !(seconds >= 0.0)) {
                std::fprintf(stderr, "--seconds needs a number of seconds\n");
                return std::nullopt;
            }
            options.seconds = seconds;
        } else if (a == "--set-pref" && hasValue) {
            const std::string& pair = args[++i];
            const size_t equals = pair.find('=');
            // Splits at the first '=': "A=B=C" gives the key "A" and the value "B=C", and "A="
            // gives an empty value. "=B" has no key and is refused, as is text without '='.
            if (equals == 0 || equals == std::string::npos) {
                std::fprintf(stderr, "--set-pref needs KEY=VALUE\n");
                return std::nullopt;
            }
            options.preferences.emplace_back(pair.substr(0, equals), pair.substr(equals + 1));
        } else if (a == "--save-prefs") {
            options.savePreferences = true;
        } else if (a == "--simulate" && hasValue) {
            char* end = nullptr;
            const long races = std::strtol(args[++i].c_str(), &end, 10);
            if (*end != '\0' || races < 1) {
                std::fprintf(stderr, "--simulate needs a number of races\n");
                return std::nullopt;
            }
            options.simulateRaces = races;
        } else if (a == "--seed" && hasValue) {
            char* end = nullptr;
            // strtoll sets errno on overflow but does not clear it on success, so an old error
            // would otherwise refuse a good seed. The range test then makes the cast below
            // lossless: 2147483647 passes, 2147483648 is refused.
            errno = 0;
            const long long seed = std::strtoll(args[++i].c_str(), &end, 10);
            if (*end != '\0' || errno != 0 || seed < INT32_MIN || seed > INT32_MAX) {
                std::fprintf(stderr, "--seed needs a whole number\n");
                return std::nullopt;
            }
            options.seed = static_cast<int32_t>(seed);
        } else {
            std::fprintf(stderr,
                         "unknown argument: %s\n"
                         "usage: racer [--frames N] [--seconds S] [--set-pref KEY=VALUE]... [--save-prefs]\n"
                         "             [--simulate N [--seed S]]\n",
                         a.c_str());
            return std::nullopt;
        }
    }
    return options;
}

void QuitOnSignals() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    // Restores the default action as the handler is entered, which for both signals ends the
    // process. Each signal is reset separately, so one SIGINT followed by one SIGTERM still asks
    // for an orderly quit both times.
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

void Boot(const RunOptions& options) {
    s_LogFile = engine::FileLogSink::Open(platform::DataFolders::PersistentDataPath() / "racer.log");
    // Without a sink the boot goes on, and Shutdown skips the log cleanup.
    if (s_LogFile) engine::Debug::AddSink(s_LogFile);
    engine::Application::SetIsPlaying(true);
    // Seeding comes before the services, hooks and scenes, so the draws they make from this
    // generator already follow the seed.
    if (options.seed) engine::Random::InitState(*options.seed);
    platform::Services::InstallLocal();
    platform::MaxClient::InstallLocal(options.seed);
    platform::AdmobClient::InstallLocal(options.seed);
    // Looks the backend up at each report instead of keeping a reference, and is set once the
    // services are installed.
    core::CrashReport::SetReporter(
        [](std::string_view text) { platform::Services::Backend().RecordException(text, {}); });
    // Has to precede the two Run calls, since it registers the start-up hooks they execute, and
    // LoadScene below, since it registers the scene.
    RegisterGame();
    engine::StartupHooks::Run(engine::StartupStage::BeforeAnySceneLoad);
    engine::StartupHooks::Run(engine::StartupStage::BeforeFirstSceneLoad);
    // Set after the hooks, so these values win over any a hook wrote, and before the first scene,
    // whose objects can already read them. If a key is given twice, the last value counts.
    for (const auto& [key, value] : options.preferences) platform::PlayerPrefs::SetString(key, value);
    if (options.savePreferences) platform::PlayerPrefs::Save();
    engine::SceneManager::LoadScene(FirstSceneName(), engine::LoadSceneMode::Single);
}

void RegisterGame() {
    const std::filesystem::path tablesFolder = platform::DataFolders::ContentPath() / "localization";
    // The lambda holds its own copy of the folder path, because the loader can be called after
    // this function has returned.
    engine::LocalizationSettings::SetTablesLoader([tablesFolder](engine::LocalizationDatabase& database) {
        return platform::LocalizationTablesFile::LoadFolder(tablesFolder, database);
    });
    engine::LocalizationSettings::SetDefaultStringTable("KestrunString");
    core::RegisterCoreStartupHooks();
    Morvik::RegisterSdkStartupHooks();
    Morvik::Advertisement::RegisterAdsTypes();
    Morvik::Advertisement::Max::RegisterMaxTypes();
    Morvik::Advertisement::Max::PanelAdMaxDebuggerTemplate::RegisterResource();
    // Registers a reader, not the settings themselves: the file is read when the loader is called.
    engine::Resources::RegisterLoader("AdConfig_MaxBidfloor", [] {
        using Morvik::Advertisement::Max::Bidfloor::AdConfig_MaxBidfloor;
        return AdConfig_MaxBidfloor::Read(AdConfig_MaxBidfloor::DefaultFile());
    });
    engine::Resources::RegisterLoader("AdConfig_BidfloorSuper", [] {
        using Morvik::Advertisement::Max::BidfloorSuper::AdConfig_BidfloorSuper;
        return AdConfig_BidfloorSuper::Read(AdConfig_BidfloorSuper::DefaultFile());
    });
    platform::LayerTable::Load(platform::DataFolders::ContentPath() / "layers.json");
    platform::SpriteCatalogueFile::RegisterFolder(platform::DataFolders::ContentPath() / "sprites");
    race::LevelTemplates::Register(platform::DataFolders::ContentPath() / "levels");
    app::dashboard::RegisterDevDashboardTemplate();
    LevelCompletedTemplate::Register();
    KnockOutTemplates::Register();
    NitroScreenTemplates::Register();
    PopupChallengeTemplate::Register();
    StreetScreenTemplates::Register();
    RegisterScenes();
    menus::RegisterMenuTemplates();
    menus::RegisterMenuPopupTemplates();
    flow::RegisterFlowAssets(AddManagerSceneObjects);
}

// The quit hooks run first so that preferences they change are still part of the Save. The log
// sink goes last, so messages from the steps before it can still reach the file.
void Shutdown() {
    engine::Application::NotifyQuit();
    platform::PlayerPrefs::Save();
    engine::Application::SetIsPlaying(false);
    if (!s_LogFile) return;
    engine::Debug::RemoveSink(s_LogFile);
    s_LogFile.reset();
}

}  // namespace app
