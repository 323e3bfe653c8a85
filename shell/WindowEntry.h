#pragma once

// The door between the `veltrane` executable and the windowed program. The executable links
// no toolkit, so that the board generator starts in a few milliseconds; everything with a
// window (the game, `--export-replay`) lives in a library the executable loads when it needs
// it, and reaches through this one C function.

extern "C" {

// Runs the windowed program with the process's own command line, unchanged, and returns the
// process's exit status: the game window, or the replay export when argv[1] is
// `--export-replay`.
int veltrane_window_main(int argc, char* argv[]);
}

namespace veltrane {

// The name the executable looks the entry point up by.
inline constexpr const char* kWindowEntryPoint = "veltrane_window_main";

}  // namespace veltrane
