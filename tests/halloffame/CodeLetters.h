#pragma once

#include <string>

#include "scores/ScoreCode.h"

namespace veltrane::test {

// Letters for any digit string as the game turns digits into letters, the checksum appended:
// for codes the game never writes (other fixed digits, a level 3, the 30th of February).
inline std::string LettersOfDigits(std::string digits) {
    int sum = 0;
    for (const char digit : digits) {
        sum += digit - '0';
    }
    digits += std::to_string(sum);
    std::string code;
    for (std::size_t p = 1; p <= digits.size(); ++p) {
        code += static_cast<char>(ScoreBase + (digits[p - 1] - '0') + static_cast<int>(p));
    }
    return code;
}

}  // namespace veltrane::test
