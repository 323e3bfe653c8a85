#pragma once

#include <filesystem>
#include <ostream>

namespace veltrane {

// Where the window library may be, seen from the executable's own file: beside it (the build
// folder) and then at the installed layout's place relative to it (`libdir/veltrane` seen from
// `bindir`), so that a moved installation still finds its own copy. Never the working
// folder or a search path from the environment: a library loaded from a place someone else
// chose would run their code inside the game.
[[nodiscard]] std::filesystem::path WindowLibraryPath(const std::filesystem::path& executable);

// Loads the window library found through /proc/self/exe and hands it argc and argv unchanged;
// returns its exit status. When the library cannot be loaded, writes one line saying why to
// `errors` and returns 1.
[[nodiscard]] int RunWindowLibrary(int argc, char* argv[], std::ostream& errors);

}  // namespace veltrane
