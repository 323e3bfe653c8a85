#include <string_view>

#include "Application.h"
#include "replay/ExportReplay.h"

int main(int argc, char* argv[]) {
    // Exporting a replay opens no window, so it needs no display.
    if (argc > 1 && std::string_view(argv[1]) == "--export-replay") {
        return veltrane::RunExportReplayCommand(argc, argv);
    }
    return veltrane::RunVeltrane(argc, argv);
}
