#include <chrono>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "Application.h"
#include "InfoCommand.h"
#include "engine/command/AnalyseCommand.h"
#include "engine/command/GenerateCommand.h"
#include "replay/ExportReplay.h"
#include "translations/PlayerLanguage.h"

int main(int argc, char* argv[]) {
    // Before anything is said: the command line's messages are in the player's language too.
    veltrane::LoadDesktopLanguage();
    if (veltrane::RunInfoCommand(argc, argv, std::cout)) {
        return 0;
    }
    // The board generator, the analysis and the replay export open no window, so they run before
    // the application object that would want a display.
    if (veltrane::IsGenerateCommand(argc, argv)) {
        const std::vector<std::string> args(argv + 1, argv + argc);
        const auto clockSeed =
            static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
        return veltrane::RunGenerateCommand(args, std::cout, std::cerr, clockSeed);
    }
    if (veltrane::IsAnalyseCommand(argc, argv)) {
        return veltrane::RunAnalyseCommand(std::vector<std::string>(argv + 1, argv + argc),
                                           std::cout, std::cerr);
    }
    if (argc > 1 && std::string_view(argv[1]) == "--export-replay") {
        return veltrane::RunExportReplayCommand(argc, argv);
    }
    return veltrane::RunVeltrane(argc, argv);
}
