#include "WindowEntry.h"

#include <string_view>

#include "Application.h"
#include "replay/ExportReplay.h"

// Every other symbol of the library stays hidden (its build settings), so this one is the
// only one exported.
extern "C" __attribute__((visibility("default"))) int veltrane_window_main(int argc, char* argv[]) {
    // The replay export opens no window, so it runs before the application object that
    // would want a display.
    if (argc > 1 && std::string_view(argv[1]) == "--export-replay") {
        return veltrane::RunExportReplayCommand(argc, argv);
    }
    return veltrane::RunVeltrane(argc, argv);
}
