// Reads one store file as the game does at start-up and says how many values it took, so
// that the time and peak memory of a read can be measured from outside on any file:
//   /usr/bin/time -v build/release/bench/store_read FILE

#include <cstdio>

#include "store/StoreFile.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: store_read FILE\n");
        return 2;
    }
    veltrane::StoreFile file(QString::fromLocal8Bit(argv[1]));
    const veltrane::StoreValues values = file.read();
    std::printf("%lld values, %s\n", static_cast<long long>(values.size()),
                file.copyDue() ? "not whole" : "whole");
    return 0;
}
