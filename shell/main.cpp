#include "Application.h"

int main(int argc, char* argv[]) {
    return veltrane::RunVeltrane(argc, argv);
}
