// Bakes the level sources given (or every source under content/levels) and writes each baked file
// beside its source; a refused source is reported with its file and reason, and the exit code is 1.
#include <iostream>

#include "platform/DataFolders.h"
#include "race/Track/Baker/LevelBakery.h"

int main(int argc, char** argv) {
    std::vector<std::filesystem::path> sources(argv + 1, argv + argc);
    if (sources.empty())
        sources = race::LevelBakery::Sources(platform::DataFolders::ContentPath() / "levels");
    if (sources.empty()) {
        std::cerr << "no level sources found\n";
        return 1;
    }
    return race::LevelBakery::BakeAll(sources, std::cerr) ? 0 : 1;
}
