#pragma once

#include <functional>

namespace veltrane {

class MainWindow;

// The program from start to end: the application object, the main window (whose creation
// reads the store and starts the first game), the event loop, and the window's
// destruction, which writes the store back. `onShown` runs once the window is shown; the
// benchmarks use it to watch for the first painted frame.
int RunVeltrane(int argc, char* argv[], const std::function<void(MainWindow&)>& onShown = {});

}  // namespace veltrane
