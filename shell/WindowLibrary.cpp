#include "WindowLibrary.h"

#include <dlfcn.h>

#include <system_error>

#include "WindowEntry.h"

namespace veltrane {

std::filesystem::path WindowLibraryPath(const std::filesystem::path& executable) {
    const std::filesystem::path folder = executable.parent_path();
    std::filesystem::path beside = folder / VELTRANE_WINDOW_LIBRARY_NAME;
    std::error_code error;
    if (std::filesystem::exists(beside, error)) {
        return beside;
    }
    // When neither place holds it, the installed one is the one worth naming in the message.
    return (folder / VELTRANE_WINDOW_LIBRARY_FROM_BINDIR / VELTRANE_WINDOW_LIBRARY_NAME)
        .lexically_normal();
}

int RunWindowLibrary(int argc, char* argv[], std::ostream& errors) {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        errors << "veltrane: cannot find the program's own file to load the game window: "
               << error.message() << '\n';
        return 1;
    }
    const std::filesystem::path library = WindowLibraryPath(executable);
    // An absolute path: dlopen searches nowhere else. Lazy binding, as the toolkit's libraries
    // would have had linked into the executable, keeps the start-up as it was. The library
    // stays loaded until the process ends, as the toolkit expects.
    void* handle = dlopen(library.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (handle == nullptr) {
        errors << "veltrane: cannot load the game window: " << dlerror() << '\n';
        return 1;
    }
    void* symbol = dlsym(handle, kWindowEntryPoint);
    if (symbol == nullptr) {
        errors << "veltrane: cannot start the game window: " << dlerror() << '\n';
        return 1;
    }
    const auto entry = reinterpret_cast<decltype(&veltrane_window_main)>(symbol);
    return entry(argc, argv);
}

}  // namespace veltrane
