/*
 * Advances a 24-bit state by one multiply-and-add step and scales it exactly to a float below 1.
 */
#include "console/random_source.h"

namespace console {

float RandomSource::next() {
    constexpr std::uint32_t modulus_mask = (1u << 24) - 1;
    state_ = static_cast<std::uint32_t>((std::uint64_t{state_} * 16598013u + 12820163u) & modulus_mask);
    return static_cast<float>(state_) / static_cast<float>(1u << 24);
}

}  // namespace console
