#pragma once

#include <cstdint>

namespace veltrane {

// The block size in pixels. The tile-size dialog offers 8 to 48; the store may hold any
// number someone wrote there, and is used as it is as long as the window can be drawn.
inline constexpr std::int32_t DefaultBlockSize = 12;
inline constexpr std::int32_t DialogMinBlockSize = 8;
inline constexpr std::int32_t DialogMaxBlockSize = 48;

// Above this even the smallest field would not fit on a large screen, and the largest would
// need an off-screen picture of hundreds of megabytes.
inline constexpr std::int32_t MaxUsableBlockSize = 100;

[[nodiscard]] constexpr bool IsUsableBlockSize(std::int64_t size) {
    return size >= 1 && size <= MaxUsableBlockSize;
}

}  // namespace veltrane
