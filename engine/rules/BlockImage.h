#pragma once

#include <cstdint>

#include "engine/rules/Playfield.h"

namespace veltrane {

// A tile picture, named by the image set it comes from and its index there:
// StateImages holds 1..5 (covered, flag, question mark, pressed, cross), ContentImages
// holds 0..10 (empty, the numbers 1..8, mine, exploded mine).
enum class ImageSet { State, Content };

struct BlockImage {
    ImageSet set;
    std::int32_t index;
    friend bool operator==(const BlockImage&, const BlockImage&) = default;
};

// The picture that drawing a block with (code, isState) shows. A state code of bsOpen
// shows what the block holds, so the block's current content is needed for that case.
[[nodiscard]] constexpr BlockImage ChooseBlockImage(std::int32_t code, bool isState,
                                                    std::int32_t content) {
    if (isState && code != bsOpen) {
        return {ImageSet::State, code};
    }
    return {ImageSet::Content, isState ? content : code};
}

// The picture a block shows as the Playfield records it.
[[nodiscard]] inline BlockImage ImageOfBlock(const Playfield& field, std::int32_t x,
                                             std::int32_t y) {
    return ChooseBlockImage(field.State[x][y], true, field.Content[x][y]);
}

}  // namespace veltrane
