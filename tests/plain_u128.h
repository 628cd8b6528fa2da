// The 128-bit unsigned counts of the plain references: the compiler's type where it has
// one; else (32-bit targets) four 32-bit limbs, least significant first, with school
// arithmetic modulo 2^128: written apart from the programs' own type, so that a
// reference shares nothing with what it checks.
#pragma once
#include <compare>
#include <concepts>
#include <cstdint>

#if defined(__SIZEOF_INT128__)
// Gives unsigned arithmetic modulo 2^128 under one name, whichever branch the preprocessor picks.
// In the limb version, values enter through converting constructors, and carries or remainders
// pass between limbs in a 64-bit intermediate. Subtraction is built on addition and complement,
// while quotient and remainder share one long division. Divisors there are 32 bits wide, and
// narrowing back to a built-in integer must be written as a cast.
__extension__ typedef unsigned __int128 plain_u128;
#else
struct plain_u128 {
    uint32_t limb[4] = {0, 0, 0, 0};

    constexpr plain_u128() = default;
    template <std::unsigned_integral T>
    constexpr plain_u128(T v)
        : limb{static_cast<uint32_t>(v), static_cast<uint32_t>(uint64_t{v} >> 32), 0, 0}
    {
    }
    // Sign-extends across all four limbs, so -1 becomes 2^128 - 1, as a built-in conversion to
    // unsigned would give.
    template <std::signed_integral T> constexpr plain_u128(T v)
    {
        const uint64_t u = static_cast<uint64_t>(static_cast<int64_t>(v));
        const uint32_t fill = v < 0 ? UINT32_MAX : 0;
        limb[0] = static_cast<uint32_t>(u), limb[1] = static_cast<uint32_t>(u >> 32);
        limb[2] = fill, limb[3] = fill;
    }
    // Keeps at most the low 64 bits; the upper two limbs are dropped.
    template <std::integral T> explicit constexpr operator T() const
    {
        return static_cast<T>(limb[0] | uint64_t{limb[1]} << 32);
    }
    // Being a non-template, this wins over the template above for bool, which would turn 2^64 into
    // false.
    explicit constexpr operator bool() const { return (limb[0] | limb[1] | limb[2] | limb[3]) != 0; }

    friend constexpr bool operator==(const plain_u128 &, const plain_u128 &) = default;
    friend constexpr std::strong_ordering operator<=>(const plain_u128 &a, const plain_u128 &b)
    {
        // The highest limb that differs decides, so the scan must start at the top.
        for (int i = 3; i >= 0; i--)
            if (a.limb[i] != b.limb[i])
                return a.limb[i] <=> b.limb[i];
        return std::strong_ordering::equal;
    }
    friend constexpr plain_u128 operator+(plain_u128 a, plain_u128 b)
    {
        uint64_t carry = 0;
        for (int i = 0; i < 4; i++) {
            carry += uint64_t{a.limb[i]} + b.limb[i];
            a.limb[i] = static_cast<uint32_t>(carry);
            carry >>= 32;
        }
        return a;
    }
    friend constexpr plain_u128 operator~(plain_u128 a)
    {
        for (uint32_t &x : a.limb)
            x = ~x;
        return a;
    }
    // Two's complement: 0 - 1 is 0 + (2^128 - 2) + 1, which wraps to 2^128 - 1.
    friend constexpr plain_u128 operator-(plain_u128 a, plain_u128 b) { return a + ~b + 1u; }
    friend constexpr plain_u128 operator*(plain_u128 a, plain_u128 b)
    {
        plain_u128 p;
        for (int i = 0; i < 4; i++) {
            uint64_t carry = 0;
            // Partial products at limb 4 or above are multiples of 2^128 and are left out.
            for (int j = 0; i + j < 4; j++) {
                // Cannot overflow: (2^32 - 1)^2 plus two values of at most 2^32 - 1 is at most
                // 2^64 - 1.
                carry += uint64_t{a.limb[i]} * b.limb[j] + p.limb[i + j];
                p.limb[i + j] = static_cast<uint32_t>(carry);
                carry >>= 32;
            }
        }
        return p;
    }
    // division by a 32-bit d, a limb at a time from the top
    static constexpr plain_u128 divide(plain_u128 a, uint32_t d, uint32_t &rest)
    {
        uint64_t r = 0;
        for (int i = 3; i >= 0; i--) {
            r = r << 32 | a.limb[i];
            // r was below d before the limb was brought down, so this quotient fits 32 bits. For
            // 2^32 / 10, limb 1 gives 0 rest 1, then limb 0 gives 429496729 rest 6. d must not be
            // zero.
            a.limb[i] = static_cast<uint32_t>(r / d);
            r %= d;
        }
        rest = static_cast<uint32_t>(r);
        return a;
    }
    friend constexpr plain_u128 operator/(plain_u128 a, uint32_t d)
    {
        uint32_t rest = 0;
        return divide(a, d, rest);
    }
    friend constexpr uint32_t operator%(plain_u128 a, uint32_t d)
    {
        uint32_t rest = 0;
        divide(a, d, rest);
        return rest;
    }
    friend constexpr plain_u128 operator>>(plain_u128 a, int n) // n a multiple of 32
    {
        plain_u128 r;
        // Moves whole limbs down; the vacated top limbs stay zero, and n of 128 or more gives
        // zero.
        for (int i = 0; i + n / 32 < 4; i++)
            r.limb[i] = a.limb[i + n / 32];
        return r;
    }
    constexpr plain_u128 &operator+=(plain_u128 b) { return *this = *this + b; }
    constexpr plain_u128 &operator/=(uint32_t d) { return *this = *this / d; }
};
#endif
