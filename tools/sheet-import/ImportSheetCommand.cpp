#include "ImportSheetCommand.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <thread>
#include <vector>

#include "CatalogueSheets.h"
#include "CatalogueWriter.h"
#include "CsvFilePageSource.h"
#include "HttpPageSource.h"
#include "RequestSheet.h"
#include "engine/core/MainThread.h"
#include "state/VehicleDatabase/VehicleCatalogueLoader.h"

namespace sheetimport {
namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(100);  // how often a download is checked

struct Options {
    std::string host;
    std::string document;
    std::string csvFolder;
    std::filesystem::path output = state::VehicleCatalogueLoader::DefaultFolder();
    std::vector<SheetContainer> databases;
};

std::optional<Options> ReadOptions(std::span<const std::string> args, std::ostream& err) {
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string* value = arg == "--host"         ? &options.host
                             : arg == "--document"   ? &options.document
                             : arg == "--csv-folder" ? &options.csvFolder
                                                     : nullptr;
        if (value || arg == "--output") {
            if (i + 1 == args.size()) {
                err << arg << " needs a value\n";
                return std::nullopt;
            }
            if (value) {
                *value = args[++i];
            } else {
                options.output = args[++i];
            }
        } else if (std::optional<SheetContainer> database = CatalogueSheets::Named(arg)) {
            options.databases.push_back(std::move(*database));
        } else {
            err << "unknown argument '" << arg << "'\n";
            return std::nullopt;
        }
    }
    const bool fromService = !options.host.empty() || !options.document.empty();
    if (fromService == !options.csvFolder.empty() ||
        (fromService && (options.host.empty() || options.document.empty()))) {
        err << "give either --host and --document or --csv-folder\n";
        return std::nullopt;
    }
    if (options.databases.empty()) options.databases = CatalogueSheets::All();
    return options;
}

std::unique_ptr<IPageSource> PageSource(const Options& options, std::ostream& err) {
    if (!options.csvFolder.empty()) return std::make_unique<CsvFilePageSource>(options.csvFolder);
    std::string error;
    std::optional<std::string> origin = HttpPageSource::ServiceOrigin(options.host, error);
    if (!origin) {
        err << error << "\n";
        return nullptr;
    }
    return std::make_unique<HttpPageSource>(std::move(*origin), options.document);
}

// Runs the import of one database to its end; false when it failed.
bool Import(SheetContainer& database, IPageSource& source, std::ostream& out, std::ostream& err) {
    RequestSheet request(database, source);
    request.onOutputChanged = [&](const std::string& text) {
        out << "[" << std::lround(request.Progress() * 100.0f) << "%] " << database.name << ": " << text
            << "\n";
    };
    request.Run();
    while (request.IsRunning()) {
        std::this_thread::sleep_for(kPollInterval);
        engine::MainThread::Drain();
    }
    if (request.Error().empty()) return true;
    err << database.name << ": " << request.Error() << "\n";
    return false;
}

}  // namespace

int ImportSheetCommand::Main(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    std::optional<Options> options = ReadOptions(args, err);
    if (!options) {
        err << kUsage;
        return 2;
    }
    const std::unique_ptr<IPageSource> source = PageSource(*options, err);
    if (!source) return 2;
    for (SheetContainer& database : options->databases)
        if (!Import(database, *source, out, err)) return 1;

    std::vector<CatalogueText> files;
    for (const SheetContainer& database : options->databases) {
        std::string error;
        std::optional<CatalogueText> file = CatalogueWriter::Compose(database, options->output, error);
        if (!file) {
            err << error << "\n";
            return 1;
        }
        files.push_back(std::move(*file));
    }
    for (const CatalogueText& file : files) {
        if (!CatalogueWriter::Write(file)) {
            err << "Writing " << file.file.string() << " failed\n";
            return 1;
        }
        out << "Wrote " << file.file.string() << "\n";
    }
    return 0;
}

}  // namespace sheetimport
