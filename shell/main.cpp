#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "WindowLibrary.h"
#include "engine/GenerateCommand.h"

// The executable links the engine only: the board generator, run in bulk by scripts, pays
// for no toolkit at all. Everything with a window is loaded from the window library.
int main(int argc, char* argv[]) {
    if (veltrane::IsGenerateCommand(argc, argv)) {
        const std::vector<std::string> args(argv + 1, argv + argc);
        const auto clockSeed =
            static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
        return veltrane::RunGenerateCommand(args, std::cout, std::cerr, clockSeed);
    }
    return veltrane::RunWindowLibrary(argc, argv, std::cerr);
}
