#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "Application.h"
#include "engine/GenerateCommand.h"

int main(int argc, char* argv[]) {
    // The board generator needs no window, so it runs before the application object that
    // would want a display.
    if (veltrane::IsGenerateCommand(argc, argv)) {
        const std::vector<std::string> args(argv + 1, argv + argc);
        const auto clockSeed =
            static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
        return veltrane::RunGenerateCommand(args, std::cout, std::cerr, clockSeed);
    }
    return veltrane::RunVeltrane(argc, argv);
}
