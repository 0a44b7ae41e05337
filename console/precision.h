#pragma once

// Every number of the simulator is stored in single precision; arithmetic
// and comparisons run in extended precision (the 80-bit x87 format of
// long double on x86-64) and are rounded to single precision when stored.
//
// `Single` is such a stored number. Arithmetic with a Single gives an
// `extended` value, and storing an extended value into a Single rounds it,
// so a rule reads as it is written:
//
//     s.hazard_modifier = s.hazard_modifier + 5 * s.flooding;
//
// works out `hazard_modifier + 5 * flooding` in extended precision and
// rounds once, when the sum is stored. A double constant (0.01, 0.305)
// takes part as it is, widened to extended precision. Comparisons are
// exact in any precision and stay those of the stored values.

#include <concepts>
#include <limits>
#include <type_traits>

namespace console {

using extended = long double;

// Every rule's result depends on the 64-bit significand of the x87 format:
// a long double of 53 bits (as on some platforms) would round within a
// chain of arithmetic and again when the result is stored, one of 113 bits
// would keep digits that the rules lose.
static_assert(std::numeric_limits<extended>::digits == 64,
              "extended precision must be the 80-bit x87 format, 64 binary digits");

// Rounds a value worked out in extended precision to a stored number.
constexpr float single(extended value) { return static_cast<float>(value); }

// The other numbers that arithmetic with a Single widens to extended
// precision.
template <class T>
concept Plain = std::is_arithmetic_v<T> && !std::same_as<T, extended> && !std::same_as<T, bool>;

class Single {
public:
    constexpr Single() = default;
    template <Plain T>
    constexpr Single(T value) : value_(static_cast<float>(value)) {}
    constexpr Single(extended value) : value_(single(value)) {}

    constexpr operator float() const { return value_; }
    constexpr extended wide() const { return value_; }

    constexpr Single operator-() const { return -value_; }  // exact

private:
    float value_ = 0;
};

constexpr extended operator+(Single a, Single b) { return a.wide() + b.wide(); }
constexpr extended operator-(Single a, Single b) { return a.wide() - b.wide(); }
constexpr extended operator*(Single a, Single b) { return a.wide() * b.wide(); }
constexpr extended operator/(Single a, Single b) { return a.wide() / b.wide(); }

constexpr extended operator+(Single a, extended b) { return a.wide() + b; }
constexpr extended operator-(Single a, extended b) { return a.wide() - b; }
constexpr extended operator*(Single a, extended b) { return a.wide() * b; }
constexpr extended operator/(Single a, extended b) { return a.wide() / b; }

constexpr extended operator+(extended a, Single b) { return a + b.wide(); }
constexpr extended operator-(extended a, Single b) { return a - b.wide(); }
constexpr extended operator*(extended a, Single b) { return a * b.wide(); }
constexpr extended operator/(extended a, Single b) { return a / b.wide(); }

template <Plain T> constexpr extended operator+(Single a, T b) { return a.wide() + extended(b); }
template <Plain T> constexpr extended operator-(Single a, T b) { return a.wide() - extended(b); }
template <Plain T> constexpr extended operator*(Single a, T b) { return a.wide() * extended(b); }
template <Plain T> constexpr extended operator/(Single a, T b) { return a.wide() / extended(b); }

template <Plain T> constexpr extended operator+(T a, Single b) { return extended(a) + b.wide(); }
template <Plain T> constexpr extended operator-(T a, Single b) { return extended(a) - b.wide(); }
template <Plain T> constexpr extended operator*(T a, Single b) { return extended(a) * b.wide(); }
template <Plain T> constexpr extended operator/(T a, Single b) { return extended(a) / b.wide(); }

}  // namespace console
