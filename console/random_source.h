#pragma once

#include <cstdint>

namespace console {

// Uniform values in [0, 1) from a 24-bit linear congruential generator:
// state = (state * 16598013 + 12820163) mod 2^24, value = state / 2^24,
// starting from 327680. It is never reseeded: every run draws the same
// sequence.
class RandomSource {
public:
    float next();
    std::uint32_t state() const { return state_; }

private:
    std::uint32_t state_ = 327680;
};

}  // namespace console
