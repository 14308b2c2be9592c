// Refills catalogue files from a spreadsheet; see ImportSheetCommand for the command line.
#include <iostream>
#include <string>
#include <vector>

#include "ImportSheetCommand.h"
#include "engine/core/MainThread.h"

int main(int argc, char** argv) {
    engine::MainThread::BindToCurrentThread();
    const std::vector<std::string> args(argv + 1, argv + argc);
    return sheetimport::ImportSheetCommand::Main(args, std::cout, std::cerr);
}
