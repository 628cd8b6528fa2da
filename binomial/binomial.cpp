// binomial: for each pair n m read, the number of ways to choose m things out of n, the
// binomial coefficient C(n, m), written as an exact decimal integer in the sentence
// "n things taken m at a time is C exactly."; the pair 0 0 ends the input. A pair with m
// outside 1 to n - 1 (m = 0, m = n, m > n, a negative n or m) writes 1.
//
// Three methods, the cheapest that is exact:
//  - n < 68: a table of Pascal's triangle in 64 bits (C(67, 33) < 2^64), made by the compiler;
//  - counts below 2^97 (and some above): the multiplicative formula C(a + i, i) =
//    C(a + i - 1, i - 1) * (a + i) / i in unsigned 128-bit integers (each division is exact);
//  - anything longer: the prime factorisation of C(n, k), multiplied out with a product
//    tree of decimal big integers (schoolbook products, and number-theoretic transforms
//    for long ones), up to max_digits digits. The length is estimated by Stirling's series
//    in fixed point before any work, and a longer count is refused.
//
// Numbers are in the 32-bit range. The end of the input before a pair counts as 0 0; the
// end of the input inside a pair, or a count longer than max_digits, is refused.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

constexpr int32_t max_digits = 1000000; // longest count written
// The longest number that ever occurs, in limbs of nine digits (the product's bound):
// a count and every product on the way to it.
constexpr uint64_t max_limbs = max_digits / 9 + 1;
// From here a count takes a third of a millisecond or more (30000 digits: 0.45 ms), and the
// answers before it are written first, so that they do not wait behind it.
constexpr int32_t long_count_digits = 20000;
constexpr int32_t pascal_rows = 68;     // rows 0 to 67 of Pascal's triangle fit 64 bits

// pascal.row[n][k] = C(n, k) for k <= n, made by the compiler, so that a run starts with
// nothing to build.
struct Pascal {
    uint64_t row[pascal_rows][pascal_rows];
};

static constexpr Pascal pascal = [] {
    Pascal t{};
    for (int32_t n = 0; n < pascal_rows; n++) {
        t.row[n][0] = t.row[n][n] = 1;
        for (int32_t k = 1; k < n; k++)
            t.row[n][k] = t.row[n - 1][k - 1] + t.row[n - 1][k];
    }
    return t;
}();
static_assert(pascal.row[67][33] == 14226520737620288370u); // the largest entry

constexpr const char *program_name = "binomial";

// ==== edge interface: begin — identical in all nine programs; edit one copy, then run tests/edge_block.py --sync FILE ====
// The edge of the program: its command line (--help, --version, FILE operands), the reading
// of numbers, the buffered writing of answers and the messages, declared here and defined
// at the end of the file. The program defines program_name (above) and write_about.
// Input: the FILE operands in order as one stream ("-" or none: standard input), decimal
// integers separated by white space, each read in the range the program asks for. A bad
// token, an unreadable FILE, a failed read or write, or a case the program refuses ends the
// run after the answers of the cases before it, with one line on standard error
// ("PROGRAM: FILE: line N: case K: what was wrong") and exit status 1.
#include <bit>
#include <cerrno>
#include <cinttypes>
#include <compare>
#include <concepts>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <poll.h>
#include <unistd.h>
#if defined(__SSE2__) && !defined(BATCHCALC_PLAIN)
#include <emmintrin.h>
#endif

// The unsigned 128-bit integer: the compiler's where it has one, else (32-bit targets, or
// BATCHCALC_PORTABLE_INT128, which the build's PORTABLE_INT128 option defines so that every
// machine can test it) two 64-bit halves with the operations of the built-in type, each
// defined as on paper: a value is high 2^64 + low, taken modulo 2^128.
#if defined(__SIZEOF_INT128__) && !defined(BATCHCALC_PORTABLE_INT128)
__extension__ typedef unsigned __int128 u128;
#else
struct u128 {
    uint64_t high = 0, low = 0; // in this order, so that the default <=> compares values

    constexpr u128() = default;
    template <std::unsigned_integral T> constexpr u128(T v) : low(v) {}
    // a negative value modulo 2^128, as the built-in conversion takes it
    template <std::signed_integral T>
    constexpr u128(T v)
        : high(v < 0 ? UINT64_MAX : 0), low(static_cast<uint64_t>(static_cast<int64_t>(v)))
    {
    }
    static constexpr u128 of(uint64_t high, uint64_t low)
    {
        u128 v;
        v.high = high;
        v.low = low;
        return v;
    }
    // the value modulo 2^N of an N-bit T, as the built-in conversion takes it
    template <std::integral T> explicit constexpr operator T() const
    {
        return static_cast<T>(low);
    }
    explicit constexpr operator bool() const { return (high | low) != 0; }

    friend constexpr bool operator==(const u128 &, const u128 &) = default;
    friend constexpr auto operator<=>(const u128 &, const u128 &) = default;

    // a + b: the low halves' sum, its carry into the high halves' sum
    friend constexpr u128 operator+(u128 a, u128 b)
    {
        const uint64_t sum = a.low + b.low;
        return of(a.high + b.high + (sum < a.low), sum);
    }
    // a - b: the low halves' difference, its borrow from the high halves' difference
    friend constexpr u128 operator-(u128 a, u128 b)
    {
        return of(a.high - b.high - (a.low < b.low), a.low - b.low);
    }
    friend constexpr u128 operator-(u128 a) { return u128{} - a; }
    friend constexpr u128 operator~(u128 a) { return of(~a.high, ~a.low); }
    friend constexpr u128 operator&(u128 a, u128 b) { return of(a.high & b.high, a.low & b.low); }
    friend constexpr u128 operator|(u128 a, u128 b) { return of(a.high | b.high, a.low | b.low); }
    friend constexpr u128 operator^(u128 a, u128 b) { return of(a.high ^ b.high, a.low ^ b.low); }

    // a b as 128 bits: the product of the 32-bit quarters of a and b, their middle terms
    // added with their carries.
    static constexpr u128 product(uint64_t a, uint64_t b)
    {
        const uint64_t a0 = a & UINT32_MAX, a1 = a >> 32, b0 = b & UINT32_MAX, b1 = b >> 32;
        const uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
        const uint64_t middle = (p00 >> 32) + (p01 & UINT32_MAX) + (p10 & UINT32_MAX); // < 3 2^32
        return of(p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32),
                  (middle << 32) | (p00 & UINT32_MAX));
    }
    // a b modulo 2^128: the low halves' product, and the cross products in the high half
    friend constexpr u128 operator*(u128 a, u128 b)
    {
        u128 p = product(a.low, b.low);
        p.high += a.high * b.low + a.low * b.high;
        return p;
    }

    // a << n and a >> n for n from 0 to 127, as the built-in type takes them
    template <std::integral S> friend constexpr u128 operator<<(u128 a, S shift)
    {
        const unsigned n = static_cast<unsigned>(shift);
        if (n == 0)
            return a;
        if (n >= 64)
            return of(a.low << (n - 64), 0);
        return of(a.high << n | a.low >> (64 - n), a.low << n);
    }
    template <std::integral S> friend constexpr u128 operator>>(u128 a, S shift)
    {
        const unsigned n = static_cast<unsigned>(shift);
        if (n == 0)
            return a;
        if (n >= 64)
            return of(0, a.high >> (n - 64));
        return of(a.high >> n, a.low >> n | a.high << (64 - n));
    }

    // n / d and n % d (d not 0): long division a bit at a time, from the highest bit of n;
    // 64-bit division where both fit in 64 bits.
    static constexpr u128 divide(u128 n, u128 d, u128 &rest)
    {
        if (n.high == 0 && d.high == 0) {
            rest = n.low % d.low;
            return n.low / d.low;
        }
        u128 quotient;
        rest = 0;
        const int width = n.high != 0 ? 128 - std::countl_zero(n.high) : 64 - std::countl_zero(n.low);
        for (int i = width - 1; i >= 0; i--) {
            rest = rest << 1 | ((n >> i).low & 1);
            if (rest >= d) {
                rest = rest - d;
                quotient = quotient | u128{1u} << i;
            }
        }
        return quotient;
    }
    friend constexpr u128 operator/(u128 n, u128 d)
    {
        u128 rest;
        return divide(n, d, rest);
    }
    friend constexpr u128 operator%(u128 n, u128 d)
    {
        u128 rest;
        divide(n, d, rest);
        return rest;
    }

    constexpr u128 &operator+=(u128 b) { return *this = *this + b; }
    constexpr u128 &operator-=(u128 b) { return *this = *this - b; }
    constexpr u128 &operator*=(u128 b) { return *this = *this * b; }
    constexpr u128 &operator/=(u128 b) { return *this = *this / b; }
    constexpr u128 &operator%=(u128 b) { return *this = *this % b; }
    constexpr u128 &operator&=(u128 b) { return *this = *this & b; }
    constexpr u128 &operator|=(u128 b) { return *this = *this | b; }
    constexpr u128 &operator^=(u128 b) { return *this = *this ^ b; }
    template <std::integral S> constexpr u128 &operator<<=(S n) { return *this = *this << n; }
    template <std::integral S> constexpr u128 &operator>>=(S n) { return *this = *this >> n; }
    constexpr u128 &operator++() { return *this += 1u; }
    constexpr u128 &operator--() { return *this -= 1u; }
    constexpr u128 operator++(int)
    {
        const u128 was = *this;
        *this += 1u;
        return was;
    }
};
#endif
static void write_about(); // the program's part of --help: what it reads and writes, an example

namespace edge {
constexpr size_t output_block = size_t{1} << 16; // out_room(n) takes n up to this
constexpr size_t max_decimal = 20;                // the longest text of put_u64 and put_i64

// Where a number stands in the input: its FILE as a message names it (nullptr: standard
// input, when no FILE operand is given) and its line.
struct Place {
    const char *name;
    int64_t line;
};
// A number as read: its sign and magnitude (negative only when the magnitude is not 0).
struct Number {
    bool negative;
    uint64_t magnitude;
};
static Place last_place = {nullptr, 1}; // of the last number read
// The number of the case being read or answered, set by a program that numbers its cases
// (from 1), so that a message about the case names it; 0 in the other programs.
static int64_t case_number = 0;

static void start(int argc, char **argv); // first: the command line
static void end_case();                   // after each answer
static void write_pending();              // before a case that takes long: the answers so far
// A program that holds complete cases back, to answer several together, sets this to the
// function that answers them: the edge calls it before a read that would wait for input
// and before a message ends the run, so that every complete case is answered first.
static void (*answer_held)() = nullptr;
static int finish();                      // last: the rest of the output; the exit status
// The next token as an integer from lo to hi (lo <= 0 <= hi); false at the end of the input.
// Signs::random where about as many numbers have a sign as not (it is then read without a
// branch); the same numbers either way.
enum class Signs { rare, random };
template <Signs signs = Signs::rare>
static inline bool read_number(Number &number, int64_t lo, uint64_t hi);
template <Signs signs = Signs::rare>
static inline bool read_int(int32_t &value, int32_t lo = INT32_MIN, int32_t hi = INT32_MAX);
// The next `count` tokens into values[0..count), each from lo to hi: the numbers, the
// messages and the places that count calls of read_int would give, whole runs of short
// numbers found a block of the input at a time (those the block leaves read as `signs`
// says). Returns how many were read before the input ended (count when it did not).
// `place`, when given, gets the place of values[which] (the one place a caller keeps for
// a later message: a place of each number would cost a count of line breaks each).
template <Signs signs = Signs::rare>
static inline size_t read_ints(int32_t *values, size_t count, int32_t lo = INT32_MIN,
                               int32_t hi = INT32_MAX, Place *place = nullptr, size_t which = 0);
// A refused case: the message at the place of the value refused, or where the input ended.
[[noreturn]] __attribute__((format(printf, 2, 3))) static void fail_at(Place place,
                                                                        const char *format, ...);
static Place end_place();
// Messages without a place, "PROGRAM: MESSAGE", or about FILE name: "PROGRAM: FILE: MESSAGE".
[[noreturn]] __attribute__((format(printf, 1, 2))) static void fail(const char *format, ...);
[[noreturn]] __attribute__((format(printf, 2, 3))) static void fail_in(const char *name,
                                                                        const char *format, ...);

// Two styles of output: out_str ... out_format for plain text (--help, words, an answer
// now and then); on a hot path out_room(n) for n bytes, put_* writing there, each returning
// the end of what it wrote (put_u64 may write 7 bytes beyond it), and out_done(end).
static inline void out_bytes(const char *bytes, size_t n);
static inline void out_str(const char *text);
static inline void out_u64(uint64_t v);
static inline void out_i64(int64_t v);
static void out_u128(u128 v);
__attribute__((format(printf, 1, 2))) static void out_format(const char *format, ...);
static inline char *out_room(size_t n);
static inline char *put_text(char *at, const char *text);
static inline char *put_u64(char *at, uint64_t v); // "%" PRIu64
static inline char *put_i64(char *at, int64_t v);  // "%" PRId64
static inline char *put_eight(char *at, uint32_t v); // v < 10^8 as exactly eight digits
static inline void out_done(char *at);
// For the fastest paths (a cache of whole lines, a writer without branches): the buffer,
// output_used bytes of it filled, and output_slack bytes past output_block that put_*
// may write over; the eight digits of v < 10^8, one a byte, the first lowest, which
// ascii_zeros turns into text.
constexpr size_t output_slack = 8;
static char output_buffer[output_block + output_slack];
static size_t output_used = 0;
static inline uint64_t eight_digits(uint32_t v);
constexpr uint64_t ascii_zeros = 0x3030303030303030u; // '0' in each byte
// Text a word at a time, the same on every machine: the 8 bytes at p as a word whose
// lowest byte is the first, and the word stored so, its lowest byte first.
static inline uint64_t load_word(const void *p);
static inline void store_word(void *p, uint64_t word);
// The check build (BATCHCALC_CHECK, which the build's CHECK option defines) computes each
// fast path's result by its plain twin too, and the first difference ends the run:
// "PROGRAM: check: KERNEL on INPUT: wrote 'FAST', plain 'PLAIN'" and abort(). A program
// checks its own fast writers with check_text, under `if constexpr (edge::checked)`.
#ifdef BATCHCALC_CHECK
constexpr bool checked = true;
#else
constexpr bool checked = false;
#endif
__attribute__((format(printf, 6, 7))) static void check_text(const char *kernel, const char *fast,
                                                             size_t fast_length,
                                                             const char *plain,
                                                             size_t plain_length,
                                                             const char *input, ...);
__attribute__((format(printf, 4, 5))) static void check_value(const char *kernel, uint64_t fast,
                                                              uint64_t plain,
                                                              const char *input, ...);
} // namespace edge
// ==== edge interface: end ====

static edge::Place pair_place = {nullptr, 1}; // of the last number of the pair being answered

// Reads the next pair. Returns false at the pair 0 0 or at the end of the input before a
// pair; the end of the input after n ends the run.
static bool read_pair(int32_t &n, int32_t &m)
{
    if (!edge::read_int(n))
        return false;
    if (!edge::read_int(m))
        edge::fail_at(edge::end_place(), "input ends inside a pair: n = %d read, m missing", n);
    pair_place = edge::last_place;
    return n != 0 || m != 0;
}

// The exact quotient x / i for 1 <= i <= max_small_steps, by a shift and a multiplication:
// i = 2^s o with o odd, and a multiple of i shifted right by s is o times the quotient,
// which the inverse of o modulo 2^128 (Newton's iteration, each step doubling the bits
// that are right) gives back exactly, since the quotient is below 2^128.
constexpr int32_t max_small_steps = 97;
struct ExactDivisor {
    u128 inverse; // of the odd part, modulo 2^128
    int32_t shift;
};
struct ExactDivisors {
    ExactDivisor of[max_small_steps + 1];
};
constexpr ExactDivisors exact_divisors = [] {
    ExactDivisors made{};
    for (int32_t i = 1; i <= max_small_steps; i++) {
        const int32_t shift = std::countr_zero(static_cast<uint32_t>(i));
        const u128 odd = static_cast<u128>(i >> shift);
        u128 inverse = odd; // right modulo 2^3: o o = 1 modulo 8 for every odd o
        for (int32_t step = 0; step < 6; step++)
            inverse *= 2 - odd * inverse;
        made.of[i] = {inverse, shift};
    }
    return made;
}();

static u128 divide_exactly(u128 x, uint64_t i)
{
    const ExactDivisor &d = exact_divisors.of[i];
    return (x >> d.shift) * d.inverse;
}

// C(n, k) for 0 < k <= n / 2 by the multiplicative formula: after step i, r = C(n - k + i,
// i), and r * (n - k + i) = i * C(n - k + i, i) is exactly divisible by i. Returns false
// when r reaches 2^97, where r * (n - k + i) (below 2^31) could leave 128 bits; r only grows
// (n - k >= k), so the count is then at least 2^97, and that happens within 97 steps
// (r >= C(2i, i) >= 2^i): i stays within max_small_steps.
// Time: O(min(k, 97)) 128-bit multiplications.
static bool small_count(int32_t n, int32_t k, u128 &r)
{
    const u128 limit = static_cast<u128>(1) << 97;
    const uint64_t a = static_cast<uint64_t>(n - k);
    r = 1;
    for (uint64_t i = 1; i <= static_cast<uint64_t>(k); i++) {
        if (r >= limit)
            return false;
        r = divide_exactly(r * (a + i), i); // r * (a + i) / i
    }
    return true;
}

// C(n, k) for 1 <= k <= closed_max_k and n < closed_max_n in closed form, n (n - 1) ...
// (n - k + 1) / k!, with no loop and no branch on k: the factors past the k-th are 1, so
// that eight are multiplied always, in pairs (below 2^32) and fours (below 2^64), and the
// product, below n^8 < 2^128, is divided exactly by k! as divide_exactly does, by a shift
// and the inverse of the odd part. Measured on 5 * 10^5 pairs with n from 100 to 2000 and
// m up to 8 (whole runs, median of 7, pinned): 27.5 ms by small_count, 22.8 ms.
constexpr int32_t closed_max_k = 8, closed_max_n = 1 << 16;
struct FactorialDivisors {
    ExactDivisor of[closed_max_k + 1]; // of k!
};
constexpr FactorialDivisors factorial_divisors = [] {
    FactorialDivisors made{};
    uint64_t factorial = 1;
    for (int32_t k = 0; k <= closed_max_k; k++) {
        factorial *= static_cast<uint64_t>(k > 0 ? k : 1);
        const int32_t shift = std::countr_zero(factorial);
        const u128 odd = static_cast<u128>(factorial >> shift);
        u128 inverse = odd; // as in exact_divisors
        for (int32_t round = 0; round < 6; round++)
            inverse *= 2 - odd * inverse;
        made.of[k] = {inverse, shift};
    }
    return made;
}();

static u128 closed_count(int32_t n, int32_t k)
{
    uint64_t t[closed_max_k];
    for (int32_t i = 0; i < closed_max_k; i++)
        t[i] = 1 + (static_cast<uint64_t>(n - i - 1) & (uint64_t{0} - (i < k))); // a mask: g++ branched on i < k
    const uint64_t low = (t[0] * t[1]) * (t[2] * t[3]), high = (t[4] * t[5]) * (t[6] * t[7]);
    const ExactDivisor &d = factorial_divisors.of[k];
    return ((static_cast<u128>(low) * high) >> d.shift) * d.inverse;
}

// ==== block product: begin — identical in every program that carries it; edit one copy, then run tests/edge_block.py --sync FILE ====
// Decimal numbers: nine digits to a limb (base 10^9, least significant limb first, no zero
// limb on top), so that the digits counted are read straight off the limbs.

typedef std::vector<uint32_t> Limbs; // base 10^9, least significant first, no zero on top
constexpr uint32_t limb_digits = 9;
constexpr uint32_t limb_base = 1000000000;
[[maybe_unused]] constexpr uint64_t small_factor_limit = uint64_t(1) << 32; // see mul_small

// ---- Vector lanes. The hot loops (the schoolbook's rows, the transforms' passes, the
// point products, the Garner steps) are written over vectors of V bytes with the vector
// extensions g++ and clang++ share, which each compiler lowers to the target's vector
// unit (SSE and AVX, NEON, VSX, ...), so that no loop waits on the optimiser's mood (g++
// -O2 vectorises few loops, clang took no clones). V is the target's widest vector: 64
// bytes where the build has AVX-512, 32 with AVX2, else 16. A build for any x86-64 also
// carries 32- and 64-byte copies of each kernel, for AVX2 and AVX-512, and takes the
// widest the processor has when the program starts. -DPLAIN=ON (BATCHCALC_PLAIN) builds
// the 16-byte code alone, what a target without x86's vector units compiles. The scalar
// code each kernel stands for stays beside it, for the tails and for the tests.
#if defined(__AVX512F__) && !defined(BATCHCALC_PLAIN)
#define LANES_NATIVE 64
#elif defined(__AVX2__) && !defined(BATCHCALC_PLAIN)
#define LANES_NATIVE 32
#else
#define LANES_NATIVE 16
#endif
#if defined(__x86_64__) && !defined(__AVX2__) && !defined(BATCHCALC_PLAIN)
#define LANES_DISPATCH 1
#define LANES_FOR_AVX2 __attribute__((target("avx2")))
#define LANES_FOR_AVX512 __attribute__((target("avx512f")))
#else
#define LANES_DISPATCH 0
#endif
// The kernels' helpers take and return vectors but are always inlined, so that no call
// passes one: the warning that such a call's ABI differs with AVX does not apply.
#define LANES_INLINE __attribute__((always_inline)) inline
#pragma GCC diagnostic ignored "-Wpsabi"

template <size_t V> struct Lanes {
    typedef uint32_t u32 __attribute__((vector_size(V)));
    typedef uint64_t u64 __attribute__((vector_size(V)));
    typedef uint32_t half __attribute__((vector_size(V / 2)));
    typedef int i32 __attribute__((vector_size(V)));
    typedef long long i64 __attribute__((vector_size(V)));
    static constexpr size_t count = V / 4; // 32-bit lanes
};

template <size_t V> LANES_INLINE typename Lanes<V>::u32 load_lanes(const uint32_t *x)
{
    typename Lanes<V>::u32 v;
    std::memcpy(&v, x, V);
    return v;
}

template <size_t V> LANES_INLINE void store_lanes(uint32_t *x, const typename Lanes<V>::u32 &v)
{
    std::memcpy(x, &v, V);
}

template <size_t V> LANES_INLINE typename Lanes<V>::u32 splat(uint32_t x)
{
    return typename Lanes<V>::u32{} + x;
}

// [0, 4p) to [0, 2p) in every lane (p2 = 2p): a comparison gives all ones or zero.
template <size_t V> LANES_INLINE typename Lanes<V>::u32 reduce_lanes(const typename Lanes<V>::u32 &x, uint32_t p2)
{
    return x - ((typename Lanes<V>::u32)(x >= p2) & p2);
}

// The 64-bit products of the lanes in the low halves of the 64-bit words (those with an
// even index on a little-endian target, odd on a big-endian one). g++ makes a 64-bit lane
// product three multiplications on x86 whatever it knows of the operands, so there the
// instruction that multiplies those halves is named; its builtins for AVX2 and AVX-512
// are declared only once a function for those targets is (lanes_builtins_declared: never
// defined, never called).
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(BATCHCALC_PLAIN)
#define LANES_NAMED_PRODUCT 1
__attribute__((target("avx2,avx512f"))) void lanes_builtins_declared();
#else
#define LANES_NAMED_PRODUCT 0
#endif
template <size_t V>
LANES_INLINE typename Lanes<V>::u64 mul_low_halves(const typename Lanes<V>::u32 &x, const typename Lanes<V>::u32 &y)
{
    typedef typename Lanes<V>::u64 u64v;
#if LANES_NAMED_PRODUCT
    typedef typename Lanes<V>::i32 i32v;
    if constexpr (V == 16)
        return (u64v)__builtin_ia32_pmuludq128((i32v)x, (i32v)y);
    else if constexpr (V == 32)
        return (u64v)__builtin_ia32_pmuludq256((i32v)x, (i32v)y);
    else
        return (u64v)__builtin_ia32_pmuludq512_mask((i32v)x, (i32v)y, typename Lanes<V>::i64{}, 0xff);
#else
    const u64v low = u64v{} + 0xffffffffu;
    return ((u64v)x & low) * ((u64v)y & low);
#endif
}

// The high 32 bits of x y in every lane: the products of the low halves and of the high
// halves, each 64 bits, their high halves put back where their lanes were.
template <size_t V>
LANES_INLINE typename Lanes<V>::u32 mul_high(const typename Lanes<V>::u32 &x, const typename Lanes<V>::u32 &y)
{
    typedef typename Lanes<V>::u32 u32v;
    typedef typename Lanes<V>::u64 u64v;
    const u64v low = mul_low_halves<V>(x, y) >> 32;
    const u64v high = mul_low_halves<V>((u32v)((u64v)x >> 32), (u32v)((u64v)y >> 32));
    return (u32v)(low | (high & ~(u64v{} + 0xffffffffu)));
}

// The vector width the kernels run at: the build's, or on x86-64 the widest that the
// processor runs and the system saves the registers of (cpuid's words, xgetbv's), asked
// when a kernel first runs, not at start-up: under a hypervisor each cpuid costs about
// 4 us (3.8 measured here) and the compiler's runtime asks a dozen of them in a
// constructor, most of a run of one small case. A plain static, not a guarded one (whose
// lock would bring the C++ library's exceptions in).
#if LANES_DISPATCH
#include <cpuid.h>
static size_t widest_lanes()
{
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (__get_cpuid_max(0, nullptr) < 7)
        return 16;
    __cpuid(1, a, b, c, d);
    if ((c & bit_OSXSAVE) == 0 || (c & bit_AVX) == 0)
        return 16;
    uint32_t saved, high;
    __asm__("xgetbv" : "=a"(saved), "=d"(high) : "c"(0));
    (void)high;
    __cpuid_count(7, 0, a, b, c, d);
    if ((saved & 0xe6) == 0xe6 && (b & bit_AVX512F) != 0) // the xmm, ymm, mask and zmm state
        return 64;
    return (saved & 6) == 6 && (b & bit_AVX2) != 0 ? 32 : 16;
}
#endif
[[maybe_unused]] static size_t lane_bytes()
{
#if LANES_DISPATCH
    static size_t chosen = 0; // not asked yet
    if (chosen == 0)
        chosen = widest_lanes();
    return chosen;
#else
    return LANES_NATIVE;
#endif
}

// KERNEL<V>(ARGS) at the width chosen: LANE_ENTRIES(KERNEL, PARAMS, ARGS, TWIN) makes a
// function KERNEL_at for each width the build carries, LANE_CALL(KERNEL, ARGS) calls the
// one chosen. TWIN is the call of the scalar code the kernel stands for, which g++ builds
// take where they cannot name the lane product (other targets than x86-64, and PLAIN):
// there g++ makes each 64-bit lane product scalar multiplications moved in and out of
// the vectors (aarch64, ppc64el and s390x as x86), and the kernels in 16-byte lanes took
// 1.4 times as long as the scalar code on 1000000! (PLAIN on x86-64: 4.2 against 3.1
// times the default build). clang++ multiplies the low halves in lanes wherever it can.
#if !LANES_NAMED_PRODUCT && !defined(__clang__)
#define LANES_TWINS 1
#define LANE_ENTRIES(kernel, params, args, twin) static void kernel##_at params { twin; }
#define LANE_CALL(kernel, args) kernel##_at args
#else
#define LANES_TWINS 0
#endif
#if LANES_TWINS
#elif LANES_DISPATCH
#define LANE_ENTRIES(kernel, params, args, twin)                                                 \
    static void kernel##_at16 params { kernel<16> args; }                                        \
    LANES_FOR_AVX2 static void kernel##_at32 params { kernel<32> args; }                         \
    LANES_FOR_AVX512 static void kernel##_at64 params { kernel<64> args; }
#define LANE_CALL(kernel, args)                                                                  \
    (lane_bytes() == 64 ? kernel##_at64 args : lane_bytes() == 32 ? kernel##_at32 args : kernel##_at16 args)
#else
#define LANE_ENTRIES(kernel, params, args, twin) static void kernel##_at params { kernel<LANES_NATIVE> args; }
#define LANE_CALL(kernel, args) kernel##_at args
#endif


// Multiplies x by a factor below small_factor_limit in place. Exact: a limb times the
// factor plus the carry stays below 10^9 2^32 + 2^32 < 2^62. (Not every program takes it.)
[[maybe_unused]] static void mul_small(Limbs &x, uint64_t factor)
{
    uint64_t carry = 0;
    for (uint32_t &limb : x) {
        uint64_t value = uint64_t(limb) * factor + carry;
        limb = static_cast<uint32_t>(value % limb_base);
        carry = value / limb_base;
    }
    for (; carry != 0; carry /= limb_base)
        x.push_back(static_cast<uint32_t>(carry % limb_base));
}

static void trim(Limbs &x)
{
    while (x.size() > 1 && x.back() == 0)
        x.pop_back();
}

// Rows of the schoolbook product summed into 64-bit cells between two carry passes: a
// cell below 10^9 plus 17 limb products below 10^18 each stays below 1.71 10^19 < 2^64.
constexpr size_t school_rows = 17;

// Carries cell[from, to) into limbs below 10^9, in place. A cell below 1.71 10^19 plus a
// carry below 1.9 10^10 still fits 64 bits; the rows summed so far make a number below
// 10^(9 to), so no carry leaves cell to - 1.
static void carry_cells(uint64_t *cell, size_t from, size_t to)
{
    uint64_t carry = 0;
    for (size_t i = from; i < to; i++) {
        const uint64_t v = cell[i] + carry;
        cell[i] = v % limb_base;
        carry = v / limb_base;
    }
}

// The rows i of a schoolbook product, each added into cell[i, i + lb).
[[maybe_unused]] static void add_rows(uint64_t *cell, const uint32_t *a, size_t from, size_t to,
                                   const uint32_t *b, size_t lb)
{
    for (size_t i = from; i < to; i++) {
        const uint64_t ai = a[i];
        uint64_t *row = cell + i;
        for (size_t j = 0; j < lb; j++)
            row[j] += ai * b[j];
    }
}

// add_rows in lanes of 64-bit cells: a run of b's limbs widened to 64 bits, times a[i].
template <size_t V>
LANES_INLINE void add_rows_lanes(uint64_t *cell, const uint32_t *a, size_t from, size_t to, const uint32_t *b,
                                 size_t lb)
{
    typedef typename Lanes<V>::u32 u32v;
    typedef typename Lanes<V>::u64 u64v;
    constexpr size_t cells = V / 8;
    const size_t whole = lb - lb % cells;
    for (size_t i = from; i < to; i++) {
        const u32v ai = splat<V>(a[i]);
        uint64_t *row = cell + i;
        for (size_t j = 0; j < whole; j += cells) {
            typename Lanes<V>::half bj;
            std::memcpy(&bj, b + j, V / 2);
            u64v sum;
            std::memcpy(&sum, row + j, V);
            sum += mul_low_halves<V>((u32v)__builtin_convertvector(bj, u64v), ai);
            std::memcpy(row + j, &sum, V);
        }
        for (size_t j = whole; j < lb; j++)
            row[j] += uint64_t(a[i]) * b[j];
    }
}
LANE_ENTRIES(add_rows_lanes, (uint64_t *cell, const uint32_t *a, size_t from, size_t to, const uint32_t *b, size_t lb),
             (cell, a, from, to, b, lb), add_rows(cell, a, from, to, b, lb))

// Shrinks cell[from, to) below 1.95 10^10 each, keeping the number they make: every cell
// keeps its remainder modulo 10^9 and takes the quotient of the cell below it (below
// 2^64 / 10^9 < 1.85 10^10). No carry leaves cell to - 1: the cells, none negative, make
// a number below 10^(9 to), so that cell is below 10^9. Unlike carry_cells, no cell
// waits for the one below it, so the divisions overlap.
static void shrink_cells(uint64_t *cell, size_t from, size_t to)
{
    uint64_t below = 0;
    for (size_t i = from; i < to; i++) {
        const uint64_t v = cell[i];
        cell[i] = v % limb_base + below;
        below = v / limb_base;
    }
}

// Schoolbook product, for operands where one side is short: the cells the rows reached
// shrunk after every school_rows rows (a cell below 1.95 10^10 plus 17 limb products
// below 10^18 stays below 1.71 10^19 < 2^64), and carried once at the end.
// Time: O(|a| |b|).
static Limbs mul_school(const Limbs &a, const Limbs &b)
{
    std::vector<uint64_t> cell(a.size() + b.size(), 0);
    for (size_t i = 0; i < a.size(); i += school_rows) {
        const size_t end = std::min(a.size(), i + school_rows);
        LANE_CALL(add_rows_lanes, (cell.data(), a.data(), i, end, b.data(), b.size()));
        if (end < a.size())
            shrink_cells(cell.data(), i, end + b.size());
    }
    carry_cells(cell.data(), 0, cell.size());
    Limbs r(cell.begin(), cell.end()); // every cell is below 10^9 now
    trim(r);
    return r;
}

// x[at, ...) += y, x long enough for the sum. The sum stops at x's end: with the sum in
// range it never gets there, and a wrong product (a fault) then comes out wrong instead
// of writing past x.
static void add_at(Limbs &x, size_t at, const Limbs &y)
{
    const size_t added = at < x.size() ? std::min(y.size(), x.size() - at) : 0;
    uint32_t carry = 0;
    size_t i = 0;
    for (; i < added; i++) {
        const uint32_t v = x[at + i] + y[i] + carry; // below 2 10^9 + 1 < 2^32
        carry = v >= limb_base;
        x[at + i] = v - (limb_base & (0u - carry));
    }
    for (; carry != 0 && at + i < x.size(); i++) {
        const uint32_t v = x[at + i] + 1;
        carry = v == limb_base;
        x[at + i] = carry ? 0 : v;
    }
}

// x -= y, where x >= y. (Squares alone subtract; not every program squares.)
[[maybe_unused]] static void subtract(Limbs &x, const Limbs &y)
{
    uint32_t borrow = 0;
    size_t i = 0;
    for (; i < y.size(); i++) {
        const uint32_t sub = y[i] + borrow;
        borrow = x[i] < sub;
        x[i] = x[i] - sub + (limb_base & (0u - borrow)); // modulo 2^32, then below 10^9
    }
    for (; borrow != 0; i++) {
        borrow = x[i] == 0;
        x[i] = borrow ? limb_base - 1 : x[i] - 1;
    }
    trim(x);
}

// ---- Number-theoretic transforms modulo three primes below 2^30, each with 2^23 dividing
// p - 1 and 3 generating its multiplicative group. A cyclic product of length L <= 2^23
// over limbs below 10^9 has coefficients below L * 10^18, which the three primes' product
// (7.8 * 10^25) exceeds for L <= 2^26, so each coefficient is recovered exactly from its
// three residues. Counts of max_digits digits need L <= 2^17.
//
// Arithmetic is lazy (Harvey's butterflies): values held in [0, 4p), which fits 32 bits
// since p < 2^30; a multiplication by a fixed root w uses Shoup's precomputed quotient
// floor(w 2^32 / p) and returns a value in [0, 2p) for any 32-bit input.

constexpr uint32_t ntt_prime[3] = {998244353, 469762049, 167772161};
constexpr uint32_t ntt_generator = 3;

static constexpr uint64_t power_mod(uint64_t x, uint64_t e, uint64_t p)
{
    uint64_t result = 1;
    for (x %= p; e != 0; e >>= 1, x = x * x % p)
        if (e & 1)
            result = result * x % p;
    return result;
}

// A root and its Shoup quotient.
struct Root {
    uint32_t w, quotient;
};

static Root make_root(uint64_t w, uint64_t p)
{
    return {static_cast<uint32_t>(w), static_cast<uint32_t>((w << 32) / p)};
}

// x w mod p, in [0, 2p), for any 32-bit x: x w - floor(x q / 2^32) p lies in [0, 2p)
// when q = floor(w 2^32 / p) (Shoup); computed modulo 2^32, where it is exact.
static uint32_t mul_root(uint32_t x, Root r, uint32_t p)
{
    const uint32_t q = static_cast<uint32_t>((static_cast<uint64_t>(x) * r.quotient) >> 32);
    return x * r.w - q * p;
}

// The roots of the transforms, kept for the run: root_table[P][j] = w^r for any power of
// two m > j, where w is a primitive root of unity of order 2m and r is j with its log2(m)
// bits reversed (the same value for every such m). The stage of a transform with b blocks
// uses the entries below b whatever the transform's length, so one table serves every
// length and grows by doubling: entry m + i = entry i times a primitive root of order 4m.
// The inverse transform takes the same roots (see inverse_ntt), so there is one table a
// prime.
static std::vector<Root> root_table[3];

template <int P> static const Root *roots(size_t half)
{
    constexpr uint64_t p = ntt_prime[P];
    std::vector<Root> &t = root_table[P];
    if (t.empty())
        t.push_back(make_root(1, p));
    if (t.size() < half)
        t.reserve(half);
    for (size_t m = t.size(); m < half; m *= 2) {
        const uint64_t w = power_mod(ntt_generator, (p - 1) / (4 * m), p);
        for (size_t i = 0; i < m; i++)
            t.push_back(make_root(t[i].w * w % p, p));
    }
    return t.data();
}

// The three tables grown for transforms of length n before a product takes its residues:
// a table grows by a copy, the old one freed only after it, and when that happened inside
// the largest product it added a quarter of a megabyte to the peak.
static void grow_roots(size_t n)
{
    roots<0>(n / 2);
    roots<1>(n / 2);
    roots<2>(n / 2);
}

// Lazy reductions: [0, 4p) to [0, 2p).
static uint32_t reduce_2p(uint32_t x, uint32_t p)
{
    return x >= 2 * p ? x - 2 * p : x;
}

template <int P> static uint32_t reduce_2p(uint32_t x)
{
    return reduce_2p(x, ntt_prime[P]);
}

// Two stages of the forward transform on x[0], x[q], x[2q], x[3q] (radix 4): a block of
// 4q values modulo x^4q - w1^2 is split modulo x^2q - w1 and x^2q + w1, (x, y) ->
// (x + w1 y, x - w1 y), and these modulo x^q -+ w2 and x^q -+ w3. Values in [0, 4p) in
// and out.
static void forward_radix4(uint32_t *x, size_t q, Root w1, Root w2, Root w3, uint32_t p)
{
    const uint32_t p2 = 2 * p;
    const uint32_t a0 = reduce_2p(x[0], p), a1 = reduce_2p(x[q], p);
    const uint32_t t2 = mul_root(x[2 * q], w1, p), t3 = mul_root(x[3 * q], w1, p);
    const uint32_t b0 = reduce_2p(a0 + t2, p), b2 = reduce_2p(a0 - t2 + p2, p);
    const uint32_t u1 = mul_root(a1 + t3, w2, p), u3 = mul_root(a1 - t3 + p2, w3, p);
    x[0] = b0 + u1;
    x[q] = b0 - u1 + p2;
    x[2 * q] = b2 + u3;
    x[3 * q] = b2 - u3 + p2;
}

// The inverse of forward_radix4 times 4: (u, v) -> (u + v, (u - v) / w) = 2 (x, y) for
// each stage, in reverse order (w1, w2, w3 the inverse roots). Values in [0, 2p) in and
// out.
static void inverse_radix4(uint32_t *x, size_t q, Root w1, Root w2, Root w3, uint32_t p)
{
    const uint32_t p2 = 2 * p;
    const uint32_t a0 = x[0], a1 = x[q], a2 = x[2 * q], a3 = x[3 * q];
    const uint32_t s0 = reduce_2p(a0 + a1, p), d1 = mul_root(a0 - a1 + p2, w2, p);
    const uint32_t s2 = reduce_2p(a2 + a3, p), d3 = mul_root(a2 - a3 + p2, w3, p);
    x[0] = reduce_2p(s0 + s2, p);
    x[2 * q] = mul_root(s0 - s2 + p2, w1, p);
    x[q] = reduce_2p(d1 + d3, p);
    x[3 * q] = mul_root(d1 - d3 + p2, w1, p);
}

// One pass of radix-4 steps over a[0, n), blocks of 4q values, block j with the roots j,
// 2j, 2j + 1. The passes with q = 1 and 4 run over the blocks in the inner loop, so that
// they vectorise as the longer passes do over the values of a block: measured 2.25 and
// 1.7 ns a butterfly the plain way against 1.1 and 1.1 this way, 0.8 for long blocks.
// The prime is an argument, not a template's: in vector lanes it is a broadcast value
// either way, and one copy of each pass for each prime made three times the code, all
// of it read into memory by any run that multiplies by transforms.
template <bool inverse, size_t fixed_q>
static void radix4_blocks(uint32_t *__restrict a, size_t n, size_t q, const Root *__restrict root,
                                        uint32_t p)
{
    if constexpr (fixed_q != 0)
        q = fixed_q;
    for (size_t j = 0; j < n / (4 * q); j++) {
        const Root w1 = root[j], w2 = root[2 * j], w3 = root[2 * j + 1];
        uint32_t *x = a + 4 * q * j;
        for (size_t i = 0; i < q; i++)
            if constexpr (inverse)
                inverse_radix4(x + i, q, w1, w2, w3, p);
            else
                forward_radix4(x + i, q, w1, w2, w3, p);
    }
}

template <bool inverse>
static void radix4_pass(uint32_t *a, size_t n, size_t q, const Root *root, uint32_t p)
{
    if (q == 1)
        radix4_blocks<inverse, 1>(a, n, q, root, p);
    else if (q == 4)
        radix4_blocks<inverse, 4>(a, n, q, root, p);
    else
        radix4_blocks<inverse, 0>(a, n, q, root, p);
}

// ---- The passes in lanes: radix4_blocks on vectors of V bytes.
template <size_t V> struct RootLanes {
    typename Lanes<V>::u32 w, quotient;
};

template <size_t V> LANES_INLINE RootLanes<V> splat_root(Root r)
{
    return {splat<V>(r.w), splat<V>(r.quotient)};
}

template <size_t V>
LANES_INLINE typename Lanes<V>::u32 mul_root_lanes(const typename Lanes<V>::u32 &x, const RootLanes<V> &r, uint32_t p)
{
    return x * r.w - mul_high<V>(x, r.quotient) * p;
}

// forward_radix4 (or inverse_radix4) in every lane.
template <size_t V, bool inverse>
LANES_INLINE void radix4_lanes(typename Lanes<V>::u32 &x0, typename Lanes<V>::u32 &x1, typename Lanes<V>::u32 &x2,
                               typename Lanes<V>::u32 &x3, const RootLanes<V> &w1, const RootLanes<V> &w2,
                               const RootLanes<V> &w3, uint32_t p)
{
    typedef typename Lanes<V>::u32 u32v;
    const uint32_t p2 = 2 * p;
    if constexpr (!inverse) {
        const u32v a0 = reduce_lanes<V>(x0, p2), a1 = reduce_lanes<V>(x1, p2);
        const u32v t2 = mul_root_lanes<V>(x2, w1, p), t3 = mul_root_lanes<V>(x3, w1, p);
        const u32v b0 = reduce_lanes<V>(a0 + t2, p2), b2 = reduce_lanes<V>(a0 - t2 + p2, p2);
        const u32v u1 = mul_root_lanes<V>(a1 + t3, w2, p), u3 = mul_root_lanes<V>(a1 - t3 + p2, w3, p);
        x0 = b0 + u1;
        x1 = b0 - u1 + p2;
        x2 = b2 + u3;
        x3 = b2 - u3 + p2;
    } else {
        const u32v s0 = reduce_lanes<V>(x0 + x1, p2), d1 = mul_root_lanes<V>(x0 - x1 + p2, w2, p);
        const u32v s2 = reduce_lanes<V>(x2 + x3, p2), d3 = mul_root_lanes<V>(x2 - x3 + p2, w3, p);
        x0 = reduce_lanes<V>(s0 + s2, p2);
        x2 = mul_root_lanes<V>(s0 - s2 + p2, w1, p);
        x1 = reduce_lanes<V>(d1 + d3, p2);
        x3 = mul_root_lanes<V>(d1 - d3 + p2, w1, p);
    }
}

// Lane l of the result is lane I::at(l, k) of v0, v1, v2, v3 taken one after another:
// two shuffles of pairs, and one that takes each lane from the pair that has it.
template <size_t V, class I, size_t k, size_t... l>
LANES_INLINE typename Lanes<V>::u32 pick_lanes(const typename Lanes<V>::u32 &v0, const typename Lanes<V>::u32 &v1,
                                               const typename Lanes<V>::u32 &v2, const typename Lanes<V>::u32 &v3,
                                               std::index_sequence<l...>)
{
    typedef typename Lanes<V>::u32 u32v;
    constexpr size_t n = Lanes<V>::count;
    const u32v low = __builtin_shufflevector(v0, v1, (I::at(l, k) < 2 * n ? I::at(l, k) : 0)...);
    const u32v high = __builtin_shufflevector(v2, v3, (I::at(l, k) >= 2 * n ? I::at(l, k) - 2 * n : 0)...);
    return __builtin_shufflevector(low, high, (I::at(l, k) < 2 * n ? l : n + l)...);
}

template <size_t V, class I, size_t k>
LANES_INLINE typename Lanes<V>::u32 pick(const typename Lanes<V>::u32 &v0, const typename Lanes<V>::u32 &v1,
                                         const typename Lanes<V>::u32 &v2, const typename Lanes<V>::u32 &v3)
{
    return pick_lanes<V, I, k>(v0, v1, v2, v3, std::make_index_sequence<Lanes<V>::count>());
}

// A pass with q = Q below the lanes takes 4 n values (n lanes), n / Q blocks of 4Q, at
// once. Lane l of x_k is value Q k + l % Q of block l / Q, and back.
template <size_t n, size_t Q> struct BlockValues {
    static constexpr size_t at(size_t l, size_t k) { return 4 * Q * (l / Q) + Q * k + l % Q; }
};
template <size_t n, size_t Q> struct BlockPlaces { // value e = t n + l: x_k with k = e % 4Q / Q
    static constexpr size_t at(size_t l, size_t t)
    {
        return (t * n + l) % (4 * Q) / Q * n + (t * n + l) / (4 * Q) * Q + (t * n + l) % Q;
    }
};
// The roots of block l / Q as 32-bit words: w1 from root[j], w then quotient (k = 0, 1);
// w2 and w3 from root[2j], w2's two words then w3's (k = 0 to 3).
template <size_t Q> struct FirstRoot {
    static constexpr size_t at(size_t l, size_t k) { return 2 * (l / Q) + k; }
};
template <size_t Q> struct LaterRoots {
    static constexpr size_t at(size_t l, size_t k) { return 4 * (l / Q) + k; }
};

template <size_t V> LANES_INLINE typename Lanes<V>::u32 load_roots(const Root *root)
{
    typename Lanes<V>::u32 v;
    std::memcpy(&v, root, V);
    return v;
}

// The pass with q = Q < n lanes, for a transform of at least 16 n values: root[j + n) and
// root[2j + 2n) are read, within the table's n / 2 entries (j < n / 4Q).
template <size_t V, bool inverse, size_t Q>
LANES_INLINE void radix4_short_lanes(uint32_t *a, size_t size, const Root *root, uint32_t p)
{
    typedef typename Lanes<V>::u32 u32v;
    constexpr size_t n = Lanes<V>::count;
    for (size_t j = 0; j < size / (4 * Q); j += n / Q) {
        uint32_t *x = a + 4 * Q * j;
        const u32v v0 = load_lanes<V>(x), v1 = load_lanes<V>(x + n), v2 = load_lanes<V>(x + 2 * n),
                   v3 = load_lanes<V>(x + 3 * n);
        u32v x0 = pick<V, BlockValues<n, Q>, 0>(v0, v1, v2, v3), x1 = pick<V, BlockValues<n, Q>, 1>(v0, v1, v2, v3),
             x2 = pick<V, BlockValues<n, Q>, 2>(v0, v1, v2, v3), x3 = pick<V, BlockValues<n, Q>, 3>(v0, v1, v2, v3);
        const u32v r0 = load_roots<V>(root + j), r1 = load_roots<V>(root + j + n / 2);
        const RootLanes<V> w1 = {pick<V, FirstRoot<Q>, 0>(r0, r1, r0, r1), pick<V, FirstRoot<Q>, 1>(r0, r1, r0, r1)};
        const u32v s0 = load_roots<V>(root + 2 * j), s1 = load_roots<V>(root + 2 * j + n / 2),
                   s2 = load_roots<V>(root + 2 * j + n), s3 = load_roots<V>(root + 2 * j + 3 * n / 2);
        const RootLanes<V> w2 = {pick<V, LaterRoots<Q>, 0>(s0, s1, s2, s3), pick<V, LaterRoots<Q>, 1>(s0, s1, s2, s3)};
        const RootLanes<V> w3 = {pick<V, LaterRoots<Q>, 2>(s0, s1, s2, s3), pick<V, LaterRoots<Q>, 3>(s0, s1, s2, s3)};
        radix4_lanes<V, inverse>(x0, x1, x2, x3, w1, w2, w3, p);
        store_lanes<V>(x, pick<V, BlockPlaces<n, Q>, 0>(x0, x1, x2, x3));
        store_lanes<V>(x + n, pick<V, BlockPlaces<n, Q>, 1>(x0, x1, x2, x3));
        store_lanes<V>(x + 2 * n, pick<V, BlockPlaces<n, Q>, 2>(x0, x1, x2, x3));
        store_lanes<V>(x + 3 * n, pick<V, BlockPlaces<n, Q>, 3>(x0, x1, x2, x3));
    }
}

// radix4_pass in lanes: along the values of each block where q fills the lanes, across
// blocks for q = 1 and 4 (q is a power of 4), the plain pass for short transforms.
template <size_t V, bool inverse>
LANES_INLINE void radix4_pass_lanes(uint32_t *a, size_t size, size_t q, const Root *root, uint32_t p)
{
    typedef typename Lanes<V>::u32 u32v;
    constexpr size_t n = Lanes<V>::count;
    if (q >= n) {
        for (size_t j = 0; j < size / (4 * q); j++) {
            const RootLanes<V> w1 = splat_root<V>(root[j]), w2 = splat_root<V>(root[2 * j]),
                               w3 = splat_root<V>(root[2 * j + 1]);
            uint32_t *x = a + 4 * q * j;
            for (size_t i = 0; i < q; i += n) {
                u32v x0 = load_lanes<V>(x + i), x1 = load_lanes<V>(x + q + i), x2 = load_lanes<V>(x + 2 * q + i),
                     x3 = load_lanes<V>(x + 3 * q + i);
                radix4_lanes<V, inverse>(x0, x1, x2, x3, w1, w2, w3, p);
                store_lanes<V>(x + i, x0);
                store_lanes<V>(x + q + i, x1);
                store_lanes<V>(x + 2 * q + i, x2);
                store_lanes<V>(x + 3 * q + i, x3);
            }
        }
        return;
    }
    if (size >= 16 * n) {
        if (q == 1)
            return radix4_short_lanes<V, inverse, 1>(a, size, root, p);
        if constexpr (n > 4)
            if (q == 4)
                return radix4_short_lanes<V, inverse, 4>(a, size, root, p);
    }
    radix4_pass<inverse>(a, size, q, root, p);
}

template <size_t V> LANES_INLINE void forward_pass_lanes(uint32_t *a, size_t size, size_t q, const Root *root, uint32_t p)
{
    radix4_pass_lanes<V, false>(a, size, q, root, p);
}
template <size_t V> LANES_INLINE void inverse_pass_lanes(uint32_t *a, size_t size, size_t q, const Root *root, uint32_t p)
{
    radix4_pass_lanes<V, true>(a, size, q, root, p);
}
LANE_ENTRIES(forward_pass_lanes, (uint32_t *a, size_t size, size_t q, const Root *root, uint32_t p), (a, size, q, root, p),
             radix4_pass<false>(a, size, q, root, p))
LANE_ENTRIES(inverse_pass_lanes, (uint32_t *a, size_t size, size_t q, const Root *root, uint32_t p), (a, size, q, root, p),
             radix4_pass<true>(a, size, q, root, p))

// The forward transform of a[0, n) in place, n a power of two, values in [0, 4p) in and
// out; the result is in bit-reversed order, which the pointwise product does not mind.
// Every stage splits each block modulo x^2h - w^2 into halves modulo x^h - w and x^h + w,
// two stages to a pass, after a single one when log2 n is odd. Time: O(n log n).
template <int P> static void forward_ntt(uint32_t *a, size_t n)
{
    constexpr uint32_t p2 = 2 * ntt_prime[P];
    const Root *root = roots<P>(n / 2);
    size_t q = n / 4;
    if (std::countr_zero(n) % 2 == 1) { // one stage, its one block's root is 1
        const size_t h = n / 2;
        for (size_t i = 0; i < h; i++) {
            const uint32_t u = reduce_2p<P>(a[i]), t = reduce_2p<P>(a[i + h]);
            a[i] = u + t;
            a[i + h] = u - t + p2;
        }
        q /= 2;
    }
    for (; q >= 1; q /= 4)
        LANE_CALL(forward_pass_lanes, (a, n, q, root, ntt_prime[P]));
}

// The inverse of forward_ntt times n, in place. Values in [0, 2p) in and out. The steps of
// the inverse with the roots w in place of their inverses 1 / w give the inverse for the
// primitive root 1 / w: the same coefficients with the index negated modulo n, which a
// reversal of a[1, n) puts back in place (the table of the inverse roots, as long as the
// forward one, is not needed).
template <int P> static void inverse_ntt(uint32_t *a, size_t n)
{
    constexpr uint32_t p2 = 2 * ntt_prime[P];
    const Root *root = roots<P>(n / 2);
    size_t q = 1;
    for (; 4 * q <= n; q *= 4)
        LANE_CALL(inverse_pass_lanes, (a, n, q, root, ntt_prime[P]));
    if (q < n) { // log2 n is odd: the first stage, its root is 1, is left
        const size_t h = n / 2;
        for (size_t i = 0; i < h; i++) {
            const uint32_t u = a[i], v = a[i + h];
            a[i] = reduce_2p<P>(u + v);
            a[i + h] = reduce_2p<P>(u - v + p2);
        }
    }
    std::reverse(a + 1, a + n);
}

// A prime and -1 / p modulo 2^32, for redc.
struct Modulus {
    uint32_t p, minus_p_inverse;
};

// p^(2^31 - 1) = 1 / p modulo 2^32, where every odd residue's order divides 2^30.
constexpr Modulus modulus(int P)
{
    return {ntt_prime[P], static_cast<uint32_t>(-power_mod(ntt_prime[P], (1ULL << 31) - 1, 1ULL << 32))};
}

// x / 2^32 mod p, in [0, 2p), for x < 2^32 p (Montgomery): x + m p with
// m = -x / p mod 2^32 is a multiple of 2^32 below 2^33 p < 2^63, and the quotient is
// below 2p.
static uint32_t redc(uint64_t x, Modulus mod)
{
    const uint32_t m = static_cast<uint32_t>(x) * mod.minus_p_inverse;
    return static_cast<uint32_t>((x + static_cast<uint64_t>(m) * mod.p) >> 32);
}

// x y / 2^32 mod p, in [0, 2p), for x, y < 2p: x y < 4 p^2 < 2^32 p.
static uint32_t mul_montgomery(uint32_t x, uint32_t y, Modulus mod)
{
    return redc(static_cast<uint64_t>(x) * y, mod);
}

// ---- Transform shapes. A transform of size c m, c = 1 or 3 and m a power of two, takes
// a polynomial modulo x^(c m) - 1 as c polynomials in y = x^c: a = A_0(y) + x A_1(y) +
// ... + x^(c - 1) A_(c - 1)(y), A_r holding the coefficients r, r + c, r + 2c, ..., each
// in its block of m values. A transform of length m of each block gives at position k
// the residue of a modulo x^c - e_k, where e_k is the point that forward_ntt evaluates at
// position k: root[k / 2] for an even k, -root[k / 2] for an odd one (the stages split a
// block b modulo x^2h - root[b]^2 into blocks 2b and 2b + 1 modulo x^h - root[b] and
// x^h + root[b]). A product is then c transforms of each operand, a product of the
// residues modulo x^c - e_k at each k, and c inverse transforms: no root of order 3 is
// needed, and the root table is m / 2 long. Sizes 3 2^k between the powers of two round
// a product's length up by at most 1.5 instead of 2 (see transform_shape). A long power of
// two 2^k with k odd is taken as c = 2: the root table is then half as long as its c = 1
// shape needs, no longer than that of 2^(k - 1) (for a count of 10^6 digits, whose last
// product has 2^17 values, 0.8 MB less at the peak).
struct Shape {
    size_t c, m;
    size_t size() const { return c * m; }
};

// Powers of two from this many values on are taken as c = 2 where their log2 is odd.
// Below, c = 1 is faster, its first stage cheaper than the products modulo x^2 - e_k
// (in-process, the best of 200: 26.5 against 27.7 us for 1000 by 1000 limbs); at 2^17,
// 1.89 against 1.93 ms for 55556 by 55556 limbs, but a count of 10^6 digits takes 3.5%
// less time in all, half of its roots not made (whole processes, pinned, 31 pairs).
constexpr size_t two_blocks_from = size_t(1) << 17;

// The smallest shape of at least `length` values (c = 3 with m >= 4 only, which
// pointwise3 takes by pairs).
static Shape transform_shape(size_t length)
{
    const size_t two = std::bit_ceil(length), three = std::bit_ceil((length + 2) / 3);
    if (3 * three < two && three >= 4)
        return Shape{3, three};
    return two >= two_blocks_from && std::countr_zero(two) % 2 == 1 ? Shape{2, two / 2} : Shape{1, two};
}

// The relative cost of a transform, for choosing between ways to multiply: its size times
// its stages, with the products modulo x^3 - e_k counted as two more stages.
static uint64_t transform_cost(Shape s)
{
    return s.size() * (std::bit_width(s.m) + (s.c == 3 ? 2 : s.c == 2 ? 1 : 0));
}

// The three-prime join (Garner), once per coefficient: with r1, r2, r3 the residues,
// c = r1 + p1 t2 + p1 p2 t3 with t2 < p2, t3 < p3. Splitting p1 p2 = hi 10^9 + lo,
// c = (r1 + p1 t2 + t3 lo) + 10^9 t3 hi, where the first part stays below 6.4 * 10^17 and
// the second below 7.9 * 10^16 * 10^9; with a carry below 8 * 10^16 every step fits 64
// bits, and the coefficients are turned into limbs with no wider arithmetic. t2 and t3
// are found first, for every coefficient at once, in 32-bit lanes; then the carries run.
constexpr uint64_t p1 = ntt_prime[0], p2 = ntt_prime[1], p3 = ntt_prime[2];
constexpr uint64_t p1_inverse_mod_p2 = power_mod(p1, p2 - 2, p2);
constexpr uint64_t p1p2_inverse_mod_p3 = power_mod(p1 * p2 % p3, p3 - 2, p3);
constexpr uint64_t p1p2_high = p1 * p2 / limb_base, p1p2_low = p1 * p2 % limb_base;

// From the residues x1, x2, x3 of a coefficient, each below twice its prime: r1 in x1, t2
// in x2, t3 in x3. t2 = (r2 - r1) / p1 mod p2, r1 < p1 < 3 p2 brought below p2 by two
// subtractions; t3 = (r3 - (r1 + p1 t2)) / (p1 p2) mod p3, with r1 + p1 t2 taken modulo
// p3 as r1 + (p1 mod p3) t2, below 4 p3, and r3 + 4 p3 - that below 5 p3 < 2^32.
__attribute__((always_inline)) static inline void garner_step(uint32_t &x1, uint32_t &x2, uint32_t &x3)
{
    constexpr uint32_t q1 = p1, q2 = p2, q3 = p3;
    static_assert(p1 < 3 * p2 && 5 * p3 < (uint64_t(1) << 32), "the bounds of garner_step");
    const Root inverse2 = {static_cast<uint32_t>(p1_inverse_mod_p2), static_cast<uint32_t>((p1_inverse_mod_p2 << 32) / p2)};
    const Root inverse3 = {static_cast<uint32_t>(p1p2_inverse_mod_p3), static_cast<uint32_t>((p1p2_inverse_mod_p3 << 32) / p3)};
    const Root one3 = {1, static_cast<uint32_t>((uint64_t(1) << 32) / p3)};
    const Root p1_mod_p3 = {static_cast<uint32_t>(p1 % p3), static_cast<uint32_t>(((p1 % p3) << 32) / p3)};
    const uint32_t r1 = x1 >= q1 ? x1 - q1 : x1, r2 = x2 >= q2 ? x2 - q2 : x2, r3 = x3 >= q3 ? x3 - q3 : x3;
    uint32_t u = r1 >= q2 ? r1 - q2 : r1;
    u = u >= q2 ? u - q2 : u;
    uint32_t t2 = mul_root(r2 + q2 - u, inverse2, q2);
    t2 = t2 >= q2 ? t2 - q2 : t2;
    const uint32_t x12 = mul_root(r1, one3, q3) + mul_root(t2, p1_mod_p3, q3);
    uint32_t t3 = mul_root(r3 + 4 * q3 - x12, inverse3, q3);
    t3 = t3 >= q3 ? t3 - q3 : t3;
    x1 = r1, x2 = t2, x3 = t3;
}

// garner_step on coefficients [0, length): x1 and x2 in order, x3 as the transforms of
// shape s left them, coefficient C t + r at x3[r m + t].
template <size_t C>
static void garner_steps(uint32_t *__restrict x1, uint32_t *__restrict x2, uint32_t *__restrict x3,
                                       size_t m, size_t length)
{
    for (size_t r = 0; r < C && r < length; r++) {
        const size_t count = (length - r + C - 1) / C;
        for (size_t t = 0; t < count; t++)
            garner_step(x1[C * t + r], x2[C * t + r], x3[r * m + t]);
    }
}

// garner_step in lanes, with its constants made once.
template <size_t V> struct GarnerRoots {
    RootLanes<V> inverse2 = splat_root<V>(make_root(p1_inverse_mod_p2, p2));
    RootLanes<V> inverse3 = splat_root<V>(make_root(p1p2_inverse_mod_p3, p3));
    RootLanes<V> one3 = splat_root<V>(make_root(1, p3));
    RootLanes<V> p1_mod_p3 = splat_root<V>(make_root(p1 % p3, p3));
};

template <size_t V>
LANES_INLINE void garner_step_lanes(typename Lanes<V>::u32 &x1, typename Lanes<V>::u32 &x2, typename Lanes<V>::u32 &x3,
                                    const GarnerRoots<V> &g)
{
    typedef typename Lanes<V>::u32 u32v;
    constexpr uint32_t q1 = p1, q2 = p2, q3 = p3;
    const u32v r1 = reduce_lanes<V>(x1, q1), r2 = reduce_lanes<V>(x2, q2), r3 = reduce_lanes<V>(x3, q3);
    const u32v u = reduce_lanes<V>(reduce_lanes<V>(r1, q2), q2);
    const u32v t2 = reduce_lanes<V>(mul_root_lanes<V>(r2 + q2 - u, g.inverse2, q2), q2);
    const u32v x12 = mul_root_lanes<V>(r1, g.one3, q3) + mul_root_lanes<V>(t2, g.p1_mod_p3, q3);
    x3 = reduce_lanes<V>(mul_root_lanes<V>(r3 + 4 * q3 - x12, g.inverse3, q3), q3);
    x1 = r1;
    x2 = t2;
}

// garner_steps<1> in lanes, the tail by garner_step.
template <size_t V> LANES_INLINE void garner_lanes(uint32_t *x1, uint32_t *x2, uint32_t *x3, size_t length)
{
    typedef typename Lanes<V>::u32 u32v;
    constexpr size_t n = Lanes<V>::count;
    const GarnerRoots<V> g;
    size_t i = 0;
    for (; i + n <= length; i += n) {
        u32v a = load_lanes<V>(x1 + i), b = load_lanes<V>(x2 + i), c = load_lanes<V>(x3 + i);
        garner_step_lanes<V>(a, b, c, g);
        store_lanes<V>(x1 + i, a);
        store_lanes<V>(x2 + i, b);
        store_lanes<V>(x3 + i, c);
    }
    for (; i < length; i++)
        garner_step(x1[i], x2[i], x3[i]);
}

// Lane l of the even (k = 0) or odd (k = 1) values of two vectors, and back.
struct Halves {
    static constexpr size_t at(size_t l, size_t k) { return 2 * l + k; }
};
template <size_t n> struct HalvesBack { // value e = u n + l is lane e / 2 of half e % 2
    static constexpr size_t at(size_t l, size_t u) { return (u * n + l) % 2 * n + (u * n + l) / 2; }
};

// garner_steps<3> in lanes: n coefficients 3t + r for each r at once, x1's and x2's taken
// from three vectors by thirds (lane l of third r is value 3l + r) and put back; x3's
// are in order already, in block r. The rest one by one.
struct Thirds {
    static constexpr size_t at(size_t l, size_t r) { return 3 * l + r; }
};
template <size_t n> struct ThirdsBack { // value e = u n + l is lane e / 3 of third e % 3
    static constexpr size_t at(size_t l, size_t u) { return (u * n + l) % 3 * n + (u * n + l) / 3; }
};

template <size_t V>
LANES_INLINE void garner3_lanes(uint32_t *x1, uint32_t *x2, uint32_t *x3, size_t m, size_t length)
{
    typedef typename Lanes<V>::u32 u32v;
    constexpr size_t n = Lanes<V>::count;
    const GarnerRoots<V> g;
    size_t t = 0;
    for (; 3 * (t + n) <= length; t += n) {
        uint32_t *y1 = x1 + 3 * t, *y2 = x2 + 3 * t;
        const u32v a0 = load_lanes<V>(y1), a1 = load_lanes<V>(y1 + n), a2 = load_lanes<V>(y1 + 2 * n);
        const u32v b0 = load_lanes<V>(y2), b1 = load_lanes<V>(y2 + n), b2 = load_lanes<V>(y2 + 2 * n);
        u32v u0 = pick<V, Thirds, 0>(a0, a1, a2, a2), u1 = pick<V, Thirds, 1>(a0, a1, a2, a2),
             u2 = pick<V, Thirds, 2>(a0, a1, a2, a2);
        u32v v0 = pick<V, Thirds, 0>(b0, b1, b2, b2), v1 = pick<V, Thirds, 1>(b0, b1, b2, b2),
             v2 = pick<V, Thirds, 2>(b0, b1, b2, b2);
        u32v c0 = load_lanes<V>(x3 + t), c1 = load_lanes<V>(x3 + m + t), c2 = load_lanes<V>(x3 + 2 * m + t);
        garner_step_lanes<V>(u0, v0, c0, g);
        garner_step_lanes<V>(u1, v1, c1, g);
        garner_step_lanes<V>(u2, v2, c2, g);
        store_lanes<V>(y1, pick<V, ThirdsBack<n>, 0>(u0, u1, u2, u2));
        store_lanes<V>(y1 + n, pick<V, ThirdsBack<n>, 1>(u0, u1, u2, u2));
        store_lanes<V>(y1 + 2 * n, pick<V, ThirdsBack<n>, 2>(u0, u1, u2, u2));
        store_lanes<V>(y2, pick<V, ThirdsBack<n>, 0>(v0, v1, v2, v2));
        store_lanes<V>(y2 + n, pick<V, ThirdsBack<n>, 1>(v0, v1, v2, v2));
        store_lanes<V>(y2 + 2 * n, pick<V, ThirdsBack<n>, 2>(v0, v1, v2, v2));
        store_lanes<V>(x3 + t, c0);
        store_lanes<V>(x3 + m + t, c1);
        store_lanes<V>(x3 + 2 * m + t, c2);
    }
    for (size_t i = 3 * t; i < length; i++)
        garner_step(x1[i], x2[i], x3[i % 3 * m + i / 3]);
}
// garner_steps<2> in lanes: n coefficients 2t + r for each r at once, x1's and x2's taken
// from two vectors by halves and put back; x3's are in order already, in block r.
template <size_t V>
LANES_INLINE void garner2_lanes(uint32_t *x1, uint32_t *x2, uint32_t *x3, size_t m, size_t length)
{
    typedef typename Lanes<V>::u32 u32v;
    constexpr size_t n = Lanes<V>::count;
    const GarnerRoots<V> g;
    size_t t = 0;
    for (; 2 * (t + n) <= length; t += n) {
        uint32_t *y1 = x1 + 2 * t, *y2 = x2 + 2 * t;
        const u32v a0 = load_lanes<V>(y1), a1 = load_lanes<V>(y1 + n);
        const u32v b0 = load_lanes<V>(y2), b1 = load_lanes<V>(y2 + n);
        u32v u0 = pick<V, Halves, 0>(a0, a1, a0, a1), u1 = pick<V, Halves, 1>(a0, a1, a0, a1);
        u32v v0 = pick<V, Halves, 0>(b0, b1, b0, b1), v1 = pick<V, Halves, 1>(b0, b1, b0, b1);
        u32v c0 = load_lanes<V>(x3 + t), c1 = load_lanes<V>(x3 + m + t);
        garner_step_lanes<V>(u0, v0, c0, g);
        garner_step_lanes<V>(u1, v1, c1, g);
        store_lanes<V>(y1, pick<V, HalvesBack<n>, 0>(u0, u1, u0, u1));
        store_lanes<V>(y1 + n, pick<V, HalvesBack<n>, 1>(u0, u1, u0, u1));
        store_lanes<V>(y2, pick<V, HalvesBack<n>, 0>(v0, v1, v0, v1));
        store_lanes<V>(y2 + n, pick<V, HalvesBack<n>, 1>(v0, v1, v0, v1));
        store_lanes<V>(x3 + t, c0);
        store_lanes<V>(x3 + m + t, c1);
    }
    for (size_t i = 2 * t; i < length; i++)
        garner_step(x1[i], x2[i], x3[i % 2 * m + i / 2]);
}
LANE_ENTRIES(garner_lanes, (uint32_t *x1, uint32_t *x2, uint32_t *x3, size_t length), (x1, x2, x3, length),
             garner_steps<1>(x1, x2, x3, length, length))
LANE_ENTRIES(garner2_lanes, (uint32_t *x1, uint32_t *x2, uint32_t *x3, size_t m, size_t length),
             (x1, x2, x3, m, length), garner_steps<2>(x1, x2, x3, m, length))
LANE_ENTRIES(garner3_lanes, (uint32_t *x1, uint32_t *x2, uint32_t *x3, size_t m, size_t length),
             (x1, x2, x3, m, length), garner_steps<3>(x1, x2, x3, m, length))

// The limbs of the product whose coefficients [0, length) have the residues x1 and x2 (in
// order) and x3 (as the transforms of shape s left them), written to out[0, length],
// which may be x1: limb i is written once x1[i] is read. The product has at most
// length + 1 limbs. x1, x2 and x3 are overwritten.
template <size_t C>
static void join_residues(uint32_t *x1, uint32_t *x2, uint32_t *x3, size_t m, size_t length, uint32_t *out)
{
    if constexpr (C == 1)
        LANE_CALL(garner_lanes, (x1, x2, x3, length));
    else if constexpr (C == 2)
        LANE_CALL(garner2_lanes, (x1, x2, x3, m, length));
    else
        LANE_CALL(garner3_lanes, (x1, x2, x3, m, length));
    uint64_t carry = 0;
    for (size_t t = 0, i = 0; i < length; t++)
        for (size_t r = 0; r < C && i < length; r++, i++) {
            const uint64_t t3 = x3[r * m + t];
            const uint64_t v = x1[i] + p1 * x2[i] + t3 * p1p2_low + carry;
            out[i] = static_cast<uint32_t>(v % limb_base);
            carry = v / limb_base + t3 * p1p2_high;
        }
    out[length] = static_cast<uint32_t>(carry);
}

static void join_residues(uint32_t *x1, uint32_t *x2, uint32_t *x3, Shape s, size_t length, uint32_t *out)
{
    if (s.c == 1)
        join_residues<1>(x1, x2, x3, s.m, length, out);
    else if (s.c == 2)
        join_residues<2>(x1, x2, x3, s.m, length, out);
    else
        join_residues<3>(x1, x2, x3, s.m, length, out);
}

// The residues of coefficients [0, length) from the transforms' layout of shape s, in order.
static void gather_residues(const uint32_t *f, Shape s, size_t length, uint32_t *out)
{
    for (size_t r = 0; r < s.c; r++)
        for (size_t i = r, t = 0; i < length; i += s.c, t++)
            out[i] = f[r * s.m + t];
}

// The residues modulo the prime of x[0, length), in the layout of shape s, transformed, in
// f[0, s.size()). A limb below 10^9 is below 4p for the first two primes, as the
// transform takes it; for the third one subtraction of 4p brings it there.
template <int P>
static void forward_residues(const uint32_t *x, size_t length, uint32_t *f, Shape s)
{
    constexpr uint32_t four_p = 4 * ntt_prime[P];
    static_assert(limb_base <= 2 * uint64_t(four_p), "one subtraction brings a limb below 4p");
    for (size_t r = 0; r < s.c; r++) {
        uint32_t *block = f + r * s.m;
        size_t t = 0;
        for (size_t i = r; i < length; i += s.c, t++)
            block[t] = x[i] >= four_p ? x[i] - four_p : x[i];
        std::fill(block + t, block + s.m, 0);
        forward_ntt<P>(block, s.m);
    }
}

// fa times fb point by point (fb not read for a square, fa times fa): the residues of the
// cyclic product in fa[0, size), values in [0, 2p), before the inverse transform. The
// products are scaled by 2^32 / m to undo Montgomery's 1 / 2^32 and the inverse
// transform's factor m. The prime is an argument, as in radix4_blocks.
template <bool square>
static void pointwise(uint32_t *__restrict fa, const uint32_t *__restrict fb, size_t size, Root scale,
                                    Modulus mod)
{
    const uint32_t p = mod.p;
    const uint32_t *b = square ? fa : fb;
    for (size_t i = 0; i < size; i++)
        fa[i] = mul_root(mul_montgomery(reduce_2p(fa[i], p), reduce_2p(b[i], p), mod), scale, p);
}

// pointwise in lanes. Montgomery's x y / 2^32 as in redc: with t = x y and m = t (-1 / p)
// mod 2^32, t + m p is a multiple of 2^32, so its low halves add up to 0 or to 2^32,
// which carries 1 exactly when t's low half is not 0: the quotient is the high halves of
// x y and m p, plus that carry.
template <size_t V, bool square>
LANES_INLINE void pointwise_lanes(uint32_t *fa, const uint32_t *fb, size_t size, Root scale, Modulus mod)
{
    typedef typename Lanes<V>::u32 u32v;
    constexpr size_t n = Lanes<V>::count;
    const uint32_t p = mod.p, two_p = 2 * p;
    const RootLanes<V> s = splat_root<V>(scale);
    const u32v pv = splat<V>(p);
    size_t i = 0;
    for (; i + n <= size; i += n) {
        const u32v x = reduce_lanes<V>(load_lanes<V>(fa + i), two_p);
        const u32v y = square ? x : reduce_lanes<V>(load_lanes<V>(fb + i), two_p);
        const u32v t = x * y, m = t * mod.minus_p_inverse;
        const u32v r = mul_high<V>(x, y) + mul_high<V>(m, pv) - (u32v)(t != 0);
        store_lanes<V>(fa + i, mul_root_lanes<V>(r, s, p));
    }
    if (i < size)
        pointwise<square>(fa + i, square ? nullptr : fb + i, size - i, scale, mod);
}
template <size_t V> LANES_INLINE void product_lanes(uint32_t *fa, const uint32_t *fb, size_t size, Root scale, Modulus mod)
{
    pointwise_lanes<V, false>(fa, fb, size, scale, mod);
}
template <size_t V> LANES_INLINE void square_lanes(uint32_t *fa, const uint32_t *fb, size_t size, Root scale, Modulus mod)
{
    pointwise_lanes<V, true>(fa, fb, size, scale, mod);
}
LANE_ENTRIES(product_lanes, (uint32_t *fa, const uint32_t *fb, size_t size, Root scale, Modulus mod),
             (fa, fb, size, scale, mod), pointwise<false>(fa, fb, size, scale, mod))
LANE_ENTRIES(square_lanes, (uint32_t *fa, const uint32_t *fb, size_t size, Root scale, Modulus mod),
             (fa, fb, size, scale, mod), pointwise<true>(fa, fb, size, scale, mod))

static uint32_t reduce_p(uint32_t x, uint32_t p) // [0, 4p) to [0, p)
{
    x = reduce_2p(x, p);
    return x >= p ? x - p : x;
}

// The same for shapes with c = 3: at each k, (a0 + a1 x + a2 x^2)(b0 + b1 x + b2 x^2)
// modulo x^3 - e_k is c0 + c1 x + c2 x^2 with c0 = a0 b0 + e_k (a1 b2 + a2 b1),
// c1 = a0 b1 + a1 b0 + e_k a2 b2, c2 = a0 b2 + a1 b1 + a2 b0. With the residues reduced
// below p, each sum of products is below 3 p^2 < 2^32 p, as redc needs; a term times
// e_k is below 2p, a coefficient below 4p < 2^32 before it is scaled.
template <bool negate>
__attribute__((always_inline)) static inline void product3(uint32_t *a, const uint32_t *b, size_t m, Root e, Root scale,
                                                           Modulus mod)
{
    const uint32_t p = mod.p;
    const uint64_t x0 = reduce_p(a[0], p), x1 = reduce_p(a[m], p), x2 = reduce_p(a[2 * m], p);
    const uint64_t y0 = reduce_p(b[0], p), y1 = reduce_p(b[m], p), y2 = reduce_p(b[2 * m], p);
    uint32_t t0 = mul_root(redc(x1 * y2 + x2 * y1, mod), e, p), t1 = mul_root(redc(x2 * y2, mod), e, p);
    if constexpr (negate) // e_k = -root[k / 2] for an odd k
        t0 = 2 * p - t0, t1 = 2 * p - t1;
    a[0] = mul_root(redc(x0 * y0, mod) + t0, scale, p);
    a[m] = mul_root(redc(x0 * y1 + x1 * y0, mod) + t1, scale, p);
    a[2 * m] = mul_root(redc(x0 * y2 + x1 * y1 + x2 * y0, mod), scale, p);
}

template <bool square>
static void pointwise3(uint32_t *__restrict fa, const uint32_t *__restrict fb, size_t m,
                                     const Root *__restrict root, Root scale, Modulus mod)
{
    for (size_t j = 0; j < m / 2; j++) {
        product3<false>(fa + 2 * j, (square ? fa : fb) + 2 * j, m, root[j], scale, mod);
        product3<true>(fa + 2 * j + 1, (square ? fa : fb) + 2 * j + 1, m, root[j], scale, mod);
    }
}

// product3 in lanes. The sums of products of residues below p, below 3 p^2, are kept in
// 64 bits, those of the lanes in the low halves of the 64-bit words apart from those in
// the high halves, as mul_low_halves makes them.
template <size_t V> struct WideLanes {
    typename Lanes<V>::u64 low, high;
};

template <size_t V> LANES_INLINE WideLanes<V> wide_product(const typename Lanes<V>::u32 &x, const typename Lanes<V>::u32 &y)
{
    typedef typename Lanes<V>::u32 u32v;
    typedef typename Lanes<V>::u64 u64v;
    return {mul_low_halves<V>(x, y), mul_low_halves<V>((u32v)((u64v)x >> 32), (u32v)((u64v)y >> 32))};
}

template <size_t V> LANES_INLINE WideLanes<V> wide_sum(const WideLanes<V> &x, const WideLanes<V> &y)
{
    return {x.low + y.low, x.high + y.high};
}

// redc in every lane: the low halves of the sums give m, each sum plus m p is shifted.
template <size_t V>
LANES_INLINE typename Lanes<V>::u32 redc_lanes(const WideLanes<V> &x, const typename Lanes<V>::u32 &pv, Modulus mod)
{
    typedef typename Lanes<V>::u32 u32v;
    typedef typename Lanes<V>::u64 u64v;
    const u32v m = (u32v)((x.low & (u64v{} + 0xffffffffu)) | (x.high << 32)) * mod.minus_p_inverse;
    const u64v low = (x.low + mul_low_halves<V>(m, pv)) >> 32;
    const u64v high = (x.high + mul_low_halves<V>((u32v)((u64v)m >> 32), pv)) >> 32;
    return (u32v)(low | (high << 32));
}

template <size_t V, bool negate>
LANES_INLINE void product3_lanes(typename Lanes<V>::u32 &a0, typename Lanes<V>::u32 &a1, typename Lanes<V>::u32 &a2,
                                 typename Lanes<V>::u32 b0, typename Lanes<V>::u32 b1, typename Lanes<V>::u32 b2,
                                 const RootLanes<V> &e, const RootLanes<V> &scale, Modulus mod)
{
    typedef typename Lanes<V>::u32 u32v;
    const uint32_t p = mod.p;
    const u32v pv = splat<V>(p);
    const u32v x0 = reduce_lanes<V>(reduce_lanes<V>(a0, 2 * p), p), x1 = reduce_lanes<V>(reduce_lanes<V>(a1, 2 * p), p),
               x2 = reduce_lanes<V>(reduce_lanes<V>(a2, 2 * p), p);
    const u32v y0 = reduce_lanes<V>(reduce_lanes<V>(b0, 2 * p), p), y1 = reduce_lanes<V>(reduce_lanes<V>(b1, 2 * p), p),
               y2 = reduce_lanes<V>(reduce_lanes<V>(b2, 2 * p), p);
    u32v t0 = mul_root_lanes<V>(redc_lanes<V>(wide_sum<V>(wide_product<V>(x1, y2), wide_product<V>(x2, y1)), pv, mod), e, p);
    u32v t1 = mul_root_lanes<V>(redc_lanes<V>(wide_product<V>(x2, y2), pv, mod), e, p);
    if constexpr (negate) { // e_k = -root[k / 2] for an odd k
        t0 = 2 * p - t0;
        t1 = 2 * p - t1;
    }
    a0 = mul_root_lanes<V>(redc_lanes<V>(wide_product<V>(x0, y0), pv, mod) + t0, scale, p);
    a1 = mul_root_lanes<V>(redc_lanes<V>(wide_sum<V>(wide_product<V>(x0, y1), wide_product<V>(x1, y0)), pv, mod) + t1,
                           scale, p);
    a2 = mul_root_lanes<V>(
        redc_lanes<V>(wide_sum<V>(wide_sum<V>(wide_product<V>(x0, y2), wide_product<V>(x1, y1)), wide_product<V>(x2, y0)),
                      pv, mod),
        scale, p);
}

// The same for shapes with c = 2: (a0 + a1 x)(b0 + b1 x) modulo x^2 - e_k is c0 + c1 x
// with c0 = a0 b0 + e_k a1 b1, c1 = a0 b1 + a1 b0; bounds as in product3, with sums of at
// most two products.
template <bool negate>
__attribute__((always_inline)) static inline void product2(uint32_t *a, const uint32_t *b, size_t m, Root e, Root scale,
                                                           Modulus mod)
{
    const uint32_t p = mod.p;
    const uint64_t x0 = reduce_p(a[0], p), x1 = reduce_p(a[m], p);
    const uint64_t y0 = reduce_p(b[0], p), y1 = reduce_p(b[m], p);
    uint32_t t0 = mul_root(redc(x1 * y1, mod), e, p);
    if constexpr (negate) // e_k = -root[k / 2] for an odd k
        t0 = 2 * p - t0;
    a[0] = mul_root(redc(x0 * y0, mod) + t0, scale, p);
    a[m] = mul_root(redc(x0 * y1 + x1 * y0, mod), scale, p);
}

template <bool square>
static void pointwise2(uint32_t *__restrict fa, const uint32_t *__restrict fb, size_t m,
                                     const Root *__restrict root, Root scale, Modulus mod)
{
    for (size_t j = 0; j < m / 2; j++) {
        product2<false>(fa + 2 * j, (square ? fa : fb) + 2 * j, m, root[j], scale, mod);
        product2<true>(fa + 2 * j + 1, (square ? fa : fb) + 2 * j + 1, m, root[j], scale, mod);
    }
}

template <size_t V, bool negate>
LANES_INLINE void product2_lanes(typename Lanes<V>::u32 &a0, typename Lanes<V>::u32 &a1, typename Lanes<V>::u32 b0,
                                 typename Lanes<V>::u32 b1, const RootLanes<V> &e, const RootLanes<V> &scale, Modulus mod)
{
    typedef typename Lanes<V>::u32 u32v;
    const uint32_t p = mod.p;
    const u32v pv = splat<V>(p);
    const u32v x0 = reduce_lanes<V>(reduce_lanes<V>(a0, 2 * p), p), x1 = reduce_lanes<V>(reduce_lanes<V>(a1, 2 * p), p);
    const u32v y0 = reduce_lanes<V>(reduce_lanes<V>(b0, 2 * p), p), y1 = reduce_lanes<V>(reduce_lanes<V>(b1, 2 * p), p);
    u32v t0 = mul_root_lanes<V>(redc_lanes<V>(wide_product<V>(x1, y1), pv, mod), e, p);
    if constexpr (negate) // e_k = -root[k / 2] for an odd k
        t0 = 2 * p - t0;
    a0 = mul_root_lanes<V>(redc_lanes<V>(wide_product<V>(x0, y0), pv, mod) + t0, scale, p);
    a1 = mul_root_lanes<V>(redc_lanes<V>(wide_sum<V>(wide_product<V>(x0, y1), wide_product<V>(x1, y0)), pv, mod),
                           scale, p);
}

// pointwise3 (c = 3) or pointwise2 (c = 2) in lanes, n points j at once: the values 2j
// (e_k = root[j]) and 2j + 1 (e_k = -root[j]) of each of the c blocks taken apart by
// halves, and put back.
template <size_t V, bool square, size_t c>
LANES_INLINE void pointwise_blocks_lanes(uint32_t *fa, const uint32_t *fb, size_t m, const Root *root, Root scale,
                                        Modulus mod)
{
    typedef typename Lanes<V>::u32 u32v;
    constexpr size_t n = Lanes<V>::count;
    if (m / 2 < n) {
        if constexpr (c == 3)
            return pointwise3<square>(fa, fb, m, root, scale, mod);
        else
            return pointwise2<square>(fa, fb, m, root, scale, mod);
    }
    const RootLanes<V> s = splat_root<V>(scale);
    const uint32_t *b = square ? fa : fb;
    for (size_t j = 0; j < m / 2; j += n) {
        u32v even[c], odd[c], b_even[c], b_odd[c];
        for (size_t r = 0; r < c; r++) {
            const u32v u = load_lanes<V>(fa + r * m + 2 * j), v = load_lanes<V>(fa + r * m + 2 * j + n);
            even[r] = pick<V, Halves, 0>(u, v, u, v);
            odd[r] = pick<V, Halves, 1>(u, v, u, v);
            const u32v bu = load_lanes<V>(b + r * m + 2 * j), bv = load_lanes<V>(b + r * m + 2 * j + n);
            b_even[r] = pick<V, Halves, 0>(bu, bv, bu, bv);
            b_odd[r] = pick<V, Halves, 1>(bu, bv, bu, bv);
        }
        const u32v r0 = load_roots<V>(root + j), r1 = load_roots<V>(root + j + n / 2);
        const RootLanes<V> e = {pick<V, FirstRoot<1>, 0>(r0, r1, r0, r1), pick<V, FirstRoot<1>, 1>(r0, r1, r0, r1)};
        if constexpr (c == 3) {
            product3_lanes<V, false>(even[0], even[1], even[2], b_even[0], b_even[1], b_even[2], e, s, mod);
            product3_lanes<V, true>(odd[0], odd[1], odd[2], b_odd[0], b_odd[1], b_odd[2], e, s, mod);
        } else {
            product2_lanes<V, false>(even[0], even[1], b_even[0], b_even[1], e, s, mod);
            product2_lanes<V, true>(odd[0], odd[1], b_odd[0], b_odd[1], e, s, mod);
        }
        for (size_t r = 0; r < c; r++) {
            store_lanes<V>(fa + r * m + 2 * j, pick<V, HalvesBack<n>, 0>(even[r], odd[r], even[r], odd[r]));
            store_lanes<V>(fa + r * m + 2 * j + n, pick<V, HalvesBack<n>, 1>(even[r], odd[r], even[r], odd[r]));
        }
    }
}
template <size_t V>
LANES_INLINE void product3_points(uint32_t *fa, const uint32_t *fb, size_t m, const Root *root, Root scale, Modulus mod)
{
    pointwise_blocks_lanes<V, false, 3>(fa, fb, m, root, scale, mod);
}
template <size_t V>
LANES_INLINE void square3_points(uint32_t *fa, const uint32_t *fb, size_t m, const Root *root, Root scale, Modulus mod)
{
    pointwise_blocks_lanes<V, true, 3>(fa, fb, m, root, scale, mod);
}
LANE_ENTRIES(product3_points, (uint32_t *fa, const uint32_t *fb, size_t m, const Root *root, Root scale, Modulus mod),
             (fa, fb, m, root, scale, mod), pointwise3<false>(fa, fb, m, root, scale, mod))
LANE_ENTRIES(square3_points, (uint32_t *fa, const uint32_t *fb, size_t m, const Root *root, Root scale, Modulus mod),
             (fa, fb, m, root, scale, mod), pointwise3<true>(fa, fb, m, root, scale, mod))
template <size_t V>
LANES_INLINE void product2_points(uint32_t *fa, const uint32_t *fb, size_t m, const Root *root, Root scale, Modulus mod)
{
    pointwise_blocks_lanes<V, false, 2>(fa, fb, m, root, scale, mod);
}
template <size_t V>
LANES_INLINE void square2_points(uint32_t *fa, const uint32_t *fb, size_t m, const Root *root, Root scale, Modulus mod)
{
    pointwise_blocks_lanes<V, true, 2>(fa, fb, m, root, scale, mod);
}
LANE_ENTRIES(product2_points, (uint32_t *fa, const uint32_t *fb, size_t m, const Root *root, Root scale, Modulus mod),
             (fa, fb, m, root, scale, mod), pointwise2<false>(fa, fb, m, root, scale, mod))
LANE_ENTRIES(square2_points, (uint32_t *fa, const uint32_t *fb, size_t m, const Root *root, Root scale, Modulus mod),
             (fa, fb, m, root, scale, mod), pointwise2<true>(fa, fb, m, root, scale, mod))

// fa times fb (fb not read for a square), then the inverse transforms: the residues of
// the cyclic product in fa, in the layout of shape s.
template <int P, bool square> static void multiply_residues(uint32_t *fa, const uint32_t *fb, Shape s)
{
    constexpr uint64_t p = ntt_prime[P];
    const Root scale = make_root(power_mod(s.m, p - 2, p) * ((uint64_t(1) << 32) % p) % p, p);
    if (s.c == 1 && square)
        LANE_CALL(square_lanes, (fa, fb, s.m, scale, modulus(P)));
    else if (s.c == 1)
        LANE_CALL(product_lanes, (fa, fb, s.m, scale, modulus(P)));
    else if (s.c == 2 && square)
        LANE_CALL(square2_points, (fa, fb, s.m, roots<P>(s.m / 2), scale, modulus(P)));
    else if (s.c == 2)
        LANE_CALL(product2_points, (fa, fb, s.m, roots<P>(s.m / 2), scale, modulus(P)));
    else if (square)
        LANE_CALL(square3_points, (fa, fb, s.m, roots<P>(s.m / 2), scale, modulus(P)));
    else
        LANE_CALL(product3_points, (fa, fb, s.m, roots<P>(s.m / 2), scale, modulus(P)));
    for (size_t r = 0; r < s.c; r++)
        inverse_ntt<P>(fa + r * s.m, s.m);
}

// Room for the transforms, kept for the run so that large products do not fault in
// fresh pages each time. Grown without a copy (what it held is not needed), so that the
// old and the new room are never held at once. Left unwritten when made (every transform
// writes its values before it reads them), so that room made ahead for a longer product
// takes no memory until that product uses it.
static std::unique_ptr<uint32_t[]> scratch;
static size_t scratch_words = 0;

static uint32_t *transform_room(size_t words)
{
    if (scratch_words < words) {
        scratch.reset();
        scratch.reset(new uint32_t[words]);
        scratch_words = words;
    }
    return scratch.get();
}

// The longest transform. Longer products are split (see square and mul), so that the
// roots and residues stay small. Measured on 1000000! (one core, medians of 11), with the
// primes taken one at a time and sizes 3 2^k: 122 ms and 14.0 MB resident at most with
// transforms up to 2^18, 109 ms and 14.1 MB up to 3 2^17, 99 ms and 17.1 MB up to
// 3 2^18 (GMP's mpz_fac_ui and mpz_get_str: 20.8 MB).
constexpr size_t max_transform = 3 * (size_t(1) << 17);

// a^2 by transforms, one prime at a time: the residues modulo the first prime are kept in
// the square's own limbs, those modulo the second in the room after the transform's, and
// the limbs are joined in place. Exact: a coefficient of the square is a sum of at most
// |a| <= max_limbs limb products below 10^18, below the three primes' product. a is
// taken by value and freed once its last residues are made.
[[maybe_unused]] static Limbs square_ntt(Limbs a)
{
    static_assert(max_limbs * 1000000000000000000 / 1000000 < p1 * p2 / 1000000 * p3,
                  "a coefficient of a product must stay below the primes' product");
    const size_t length = 2 * a.size() - 1;
    const Shape s = transform_shape(length);
    grow_roots(s.m);
    Limbs r(length + 1);
    uint32_t *f = transform_room(s.size() + length), *second = f + s.size();
    forward_residues<0>(a.data(), a.size(), f, s);
    multiply_residues<0, true>(f, nullptr, s);
    gather_residues(f, s, length, r.data());
    forward_residues<1>(a.data(), a.size(), f, s);
    multiply_residues<1, true>(f, nullptr, s);
    gather_residues(f, s, length, second);
    forward_residues<2>(a.data(), a.size(), f, s);
    a = Limbs();
    multiply_residues<2, true>(f, nullptr, s);
    join_residues(r.data(), second, f, s, length, r.data());
    trim(r);
    return r;
}

// a b by transforms, |a| >= |b|; exact as square_ntt. When b is much shorter, a is cut
// into pieces that each go through transforms about twice b's length, b's transforms made
// once; the way with the least transform cost is taken, and each piece's product is added
// in at its place. Time: O(m log m), m = |a| + |b|.
static Limbs mul_ntt(const Limbs &a, const Limbs &b)
{
    Shape s = transform_shape(a.size() + b.size() - 1);
    size_t piece = a.size();
    uint64_t best = s.size() <= max_transform ? 3 * transform_cost(s) : UINT64_MAX;
    for (Shape t = transform_shape(2 * b.size()); t.size() < s.size() && t.size() <= max_transform;
         t = transform_shape(t.size() + 1)) {
        const size_t p = t.size() - b.size() + 1, pieces = (a.size() + p - 1) / p;
        if ((2 * pieces + 1) * transform_cost(t) < best) {
            best = (2 * pieces + 1) * transform_cost(t);
            s = t;
            piece = p;
        }
    }
    grow_roots(s.m);
    const size_t size = s.size();
    if (piece >= a.size()) {
        // one piece: the primes one at a time, as square_ntt takes them, in two transforms'
        // room and the second residues (for a count of 10^6 digits, 1 MB less at the peak)
        const size_t length = a.size() + b.size() - 1;
        Limbs r(length + 1);
        uint32_t *fa = transform_room(2 * size + length), *fb = fa + size, *second = fb + size;
        forward_residues<0>(a.data(), a.size(), fa, s);
        forward_residues<0>(b.data(), b.size(), fb, s);
        multiply_residues<0, false>(fa, fb, s);
        gather_residues(fa, s, length, r.data());
        forward_residues<1>(a.data(), a.size(), fa, s);
        forward_residues<1>(b.data(), b.size(), fb, s);
        multiply_residues<1, false>(fa, fb, s);
        gather_residues(fa, s, length, second);
        forward_residues<2>(a.data(), a.size(), fa, s);
        forward_residues<2>(b.data(), b.size(), fb, s);
        multiply_residues<2, false>(fa, fb, s);
        join_residues(r.data(), second, fa, s, length, r.data());
        trim(r);
        return r;
    }
    // b's transforms, one per prime; a piece's; its residues modulo the second prime
    const size_t longest = std::min(piece, a.size()) + b.size() - 1;
    uint32_t *fb = transform_room(4 * size + longest), *fa = fb + 3 * size, *second = fa + size;
    forward_residues<0>(b.data(), b.size(), fb, s);
    forward_residues<1>(b.data(), b.size(), fb + size, s);
    forward_residues<2>(b.data(), b.size(), fb + 2 * size, s);
    Limbs r(a.size() + b.size(), 0), part(longest + 1);
    for (size_t at = 0; at < a.size(); at += piece) {
        const size_t n = std::min(piece, a.size() - at), length = n + b.size() - 1;
        forward_residues<0>(a.data() + at, n, fa, s);
        multiply_residues<0, false>(fa, fb, s);
        gather_residues(fa, s, length, part.data());
        forward_residues<1>(a.data() + at, n, fa, s);
        multiply_residues<1, false>(fa, fb + size, s);
        gather_residues(fa, s, length, second);
        forward_residues<2>(a.data() + at, n, fa, s);
        multiply_residues<2, false>(fa, fb + 2 * size, s);
        join_residues(part.data(), second, fa, s, length, part.data());
        part.resize(length + 1);
        trim(part);
        add_at(r, at, part);
        part.resize(longest + 1);
    }
    trim(r);
    return r;
}

// ---- Transforms over three primes below 2^62, two limbs to a value, for the builds whose
// vectors are 16 bytes (-DPLAIN=ON, and every 64-bit target but x86-64): there a 64 by 64
// bit product is one scalar multiplication, as a 32 by 32 bit one is, and a value holds
// two limbs, so the transforms have half the values; measured on x86-64 (one core, a
// forward transform of 2^19 limbs modulo one prime): 2.0 ms in 64-bit values against
// 3.6 ms in the 32-bit scalar code that g++ builds and 2.7 ms in clang's 16-byte lanes
// (0.7 ms in AVX-512 lanes). The same design as above: Shoup's quotients, values held in
// [0, 4p), which fits 64 bits as p < 2^62, one table of roots a prime in bit-reversed
// order, the inverse transform on the same roots followed by a reversal.
//
// A value is below 10^18 and a cyclic product of n <= 2^20 values has coefficients below
// n 10^36 < 2^140, below the three primes' product (2^185), so Garner's join recovers each.
#if (LANES_NATIVE == 16 && !LANES_DISPATCH) && UINTPTR_MAX > 0xffffffffu
#define WIDE_TRANSFORMS 1
#else
#define WIDE_TRANSFORMS 0
#endif
constexpr uint64_t wide_prime[3] = {4199999999888588801u, 4199999999569821697u, 4199999998714183681u};
constexpr uint64_t wide_generator[3] = {3, 5, 7}; // each generates its prime's group
constexpr size_t max_wide_transform = size_t(1) << 20; // 2^24 divides each p - 1
constexpr uint64_t value_base = uint64_t(limb_base) * limb_base;

struct WideRoot {
    uint64_t w, quotient;
};

static constexpr uint64_t wide_mul_mod(uint64_t x, uint64_t y, uint64_t p)
{
    return static_cast<uint64_t>(u128(x) * y % p);
}

static constexpr uint64_t wide_power(uint64_t x, uint64_t e, uint64_t p)
{
    uint64_t result = 1;
    for (x %= p; e != 0; e >>= 1, x = wide_mul_mod(x, x, p))
        if (e & 1)
            result = wide_mul_mod(result, x, p);
    return result;
}

static constexpr WideRoot make_wide_root(uint64_t w, uint64_t p)
{
    return {w, static_cast<uint64_t>((u128(w) << 64) / p)};
}

// x w mod p in [0, 2p) for any 64-bit x, as mul_root.
static inline uint64_t mul_wide_root(uint64_t x, WideRoot r, uint64_t p)
{
    const uint64_t q = static_cast<uint64_t>((u128(x) * r.quotient) >> 64);
    return x * r.w - q * p;
}

static inline uint64_t wide_reduce(uint64_t x, uint64_t bound) // [0, 2 bound) to [0, bound)
{
    return x >= bound ? x - bound : x;
}

static std::vector<WideRoot> wide_root_table[3];

// root_table's layout, for the wide primes: entry m + i = entry i times a primitive root of
// order 4m. Each entry by multiplications alone (a 128-bit division each took 8 ms for a
// table of 2^17 entries): v = u w mod p by Shoup's product, and v's quotient
// floor(v 2^64 / p) = v k + floor(v r / p), where 2^64 = k p + r, the last term Shoup's
// quotient for r, plus 1 where its remainder is p or more.
static const WideRoot *wide_roots(size_t prime, size_t half)
{
    const uint64_t p = wide_prime[prime];
    const uint64_t k = static_cast<uint64_t>((u128(1) << 64) / p), r = 0 - k * p;
    const WideRoot by_r = make_wide_root(r, p);
    std::vector<WideRoot> &t = wide_root_table[prime];
    if (t.empty())
        t.push_back(make_wide_root(1, p));
    if (t.size() < half)
        t.reserve(half);
    for (size_t m = t.size(); m < half; m *= 2) {
        const WideRoot w = make_wide_root(wide_power(wide_generator[prime], (p - 1) / (4 * m), p), p);
        for (size_t i = 0; i < m; i++) {
            const uint64_t v = wide_reduce(mul_wide_root(t[i].w, w, p), p);
            const uint64_t q = static_cast<uint64_t>((u128(v) * by_r.quotient) >> 64);
            t.push_back({v, v * k + q + (v * r - q * p >= p)});
        }
    }
    return t.data();
}

// forward_ntt over a wide prime: a[0, n) in place, values in [0, 4p) in and out.
static void wide_forward(uint64_t *a, size_t n, size_t prime)
{
    const uint64_t p = wide_prime[prime], two_p = 2 * p;
    const WideRoot *root = wide_roots(prime, n / 2);
    size_t q = n / 4;
    if (std::countr_zero(n) % 2 == 1) {
        const size_t h = n / 2;
        for (size_t i = 0; i < h; i++) {
            const uint64_t u = wide_reduce(a[i], two_p), t = wide_reduce(a[i + h], two_p);
            a[i] = u + t;
            a[i + h] = u - t + two_p;
        }
        q /= 2;
    }
    for (; q >= 1; q /= 4)
        for (size_t j = 0; j < n / (4 * q); j++) {
            const WideRoot w1 = root[j], w2 = root[2 * j], w3 = root[2 * j + 1];
            uint64_t *x = a + 4 * q * j;
            for (size_t i = 0; i < q; i++) { // forward_radix4
                const uint64_t a0 = wide_reduce(x[i], two_p), a1 = wide_reduce(x[i + q], two_p);
                const uint64_t t2 = mul_wide_root(x[i + 2 * q], w1, p), t3 = mul_wide_root(x[i + 3 * q], w1, p);
                const uint64_t b0 = wide_reduce(a0 + t2, two_p), b2 = wide_reduce(a0 - t2 + two_p, two_p);
                const uint64_t u1 = mul_wide_root(a1 + t3, w2, p), u3 = mul_wide_root(a1 - t3 + two_p, w3, p);
                x[i] = b0 + u1;
                x[i + q] = b0 - u1 + two_p;
                x[i + 2 * q] = b2 + u3;
                x[i + 3 * q] = b2 - u3 + two_p;
            }
        }
}

// inverse_ntt over a wide prime: the inverse of wide_forward times n, values in [0, 2p) in
// and out.
static void wide_inverse(uint64_t *a, size_t n, size_t prime)
{
    const uint64_t p = wide_prime[prime], two_p = 2 * p;
    const WideRoot *root = wide_roots(prime, n / 2);
    size_t q = 1;
    for (; 4 * q <= n; q *= 4)
        for (size_t j = 0; j < n / (4 * q); j++) {
            const WideRoot w1 = root[j], w2 = root[2 * j], w3 = root[2 * j + 1];
            uint64_t *x = a + 4 * q * j;
            for (size_t i = 0; i < q; i++) { // inverse_radix4
                const uint64_t a0 = x[i], a1 = x[i + q], a2 = x[i + 2 * q], a3 = x[i + 3 * q];
                const uint64_t s0 = wide_reduce(a0 + a1, two_p), s2 = wide_reduce(a2 + a3, two_p);
                x[i] = wide_reduce(s0 + s2, two_p);
                x[i + 2 * q] = mul_wide_root(s0 - s2 + two_p, w1, p);
                const uint64_t d1 = mul_wide_root(a0 - a1 + two_p, w2, p), d3 = mul_wide_root(a2 - a3 + two_p, w3, p);
                x[i + q] = wide_reduce(d1 + d3, two_p);
                x[i + 3 * q] = mul_wide_root(d1 - d3 + two_p, w1, p);
            }
        }
    if (q < n) {
        const size_t h = n / 2;
        for (size_t i = 0; i < h; i++) {
            const uint64_t u = a[i], v = a[i + h];
            a[i] = wide_reduce(u + v, two_p);
            a[i + h] = wide_reduce(u - v + two_p, two_p);
        }
    }
    std::reverse(a + 1, a + n);
}

// fa = fa fb / n (fb = fa for a square), values in [0, 4p) in, [0, 2p) out: Montgomery's
// product x y / 2^64 mod p for x < 2p, y < 4p (x y + m p < 8 p^2 + 2^64 p < 2^128, the
// quotient below 3p), then the scale n^-1 2^64 by Shoup's, which takes any 64-bit value.
static void wide_pointwise(uint64_t *fa, const uint64_t *fb, size_t n, size_t prime)
{
    const uint64_t p = wide_prime[prime], two_p = 2 * p;
    uint64_t inverse = p; // 1 / p modulo 2^64: each step doubles the bits right (3 at first)
    for (int k = 0; k < 5; k++)
        inverse *= 2 - p * inverse;
    const uint64_t minus_inverse = 0 - inverse;
    const WideRoot scale = make_wide_root(
        wide_mul_mod(wide_power(n, p - 2, p), static_cast<uint64_t>((u128(1) << 64) % p), p), p);
    for (size_t i = 0; i < n; i++) {
        const u128 t = u128(wide_reduce(fa[i], two_p)) * fb[i];
        const uint64_t m = static_cast<uint64_t>(t) * minus_inverse;
        const uint64_t r = static_cast<uint64_t>((t + u128(m) * p) >> 64);
        fa[i] = mul_wide_root(r, scale, p);
    }
}

// The values of x[0, limbs), two limbs to a value, into v[0, n), zeros after them.
static void wide_values(const uint32_t *x, size_t limbs, uint64_t *v, size_t n)
{
    size_t k = 0;
    for (; 2 * k + 1 < limbs; k++)
        v[k] = x[2 * k] + uint64_t(limb_base) * x[2 * k + 1];
    if (2 * k < limbs) {
        v[k] = x[2 * k];
        k++;
    }
    std::fill(v + k, v + n, uint64_t{0});
}

// Garner's join of values [0, count) whose residues are in x1, x2, x3 (each below twice its
// prime), written as limbs into out[0, 2 count + 4), carried. With r1, r2, r3 the residues,
// c = r1 + p1 t2 + p1 p2 t3 (t2 < p2, t3 < p3); with p1 p2 = high 10^18 + low,
// c = (r1 + p1 t2 + low t3) + 10^18 high t3, both parts below 2^126 (high < 2^64 as the
// primes are below 4.2 10^18), and so every step of the carry in base 10^18 fits 128 bits.
static void wide_join(const uint64_t *x1, const uint64_t *x2, const uint64_t *x3, size_t count, uint32_t *out)
{
    constexpr uint64_t q1 = wide_prime[0], q2 = wide_prime[1], q3 = wide_prime[2];
    constexpr u128 q12 = u128(q1) * q2;
    constexpr uint64_t high = static_cast<uint64_t>(q12 / value_base), low = static_cast<uint64_t>(q12 % value_base);
    static_assert(q1 < 2 * q2 && q1 < 2 * q3 && q2 < 2 * q3 && q12 / value_base < (u128(1) << 64),
                  "the bounds of wide_join");
    const WideRoot inverse2 = make_wide_root(wide_power(q1, q2 - 2, q2), q2);
    const WideRoot inverse3 = make_wide_root(wide_power(wide_mul_mod(q1, q2, q3), q3 - 2, q3), q3);
    const WideRoot q1_mod_q3 = make_wide_root(q1 % q3, q3);
    u128 carry = 0;
    for (size_t k = 0; k < count; k++) {
        const uint64_t r1 = wide_reduce(x1[k], q1), r2 = wide_reduce(x2[k], q2), r3 = wide_reduce(x3[k], q3);
        const uint64_t t2 = wide_reduce(mul_wide_root(r2 + q2 - wide_reduce(r1, q2), inverse2, q2), q2);
        const uint64_t r12 = wide_reduce(r1, q3) + mul_wide_root(t2, q1_mod_q3, q3); // below 3 q3
        const uint64_t t3 = wide_reduce(mul_wide_root(r3 + 3 * q3 - r12, inverse3, q3), q3);
        const u128 v = carry + r1 + u128(q1) * t2 + u128(low) * t3;
        const uint64_t digits = static_cast<uint64_t>(v % value_base);
        carry = v / value_base + u128(high) * t3;
        out[2 * k] = static_cast<uint32_t>(digits % limb_base);
        out[2 * k + 1] = static_cast<uint32_t>(digits / limb_base);
    }
    for (size_t k = 2 * count; k < 2 * count + 4; k++) { // the carry is below 10^36
        out[k] = static_cast<uint32_t>(carry % limb_base);
        carry /= limb_base;
    }
}

static std::vector<uint64_t> wide_scratch;

static uint64_t *wide_room(size_t words)
{
    if (wide_scratch.size() < words) {
        wide_scratch = std::vector<uint64_t>();
        wide_scratch.resize(words);
    }
    return wide_scratch.data();
}

static uint64_t wide_cost(size_t n)
{
    return n * std::bit_width(n);
}

// a b (a square when b is a) by the wide transforms, |a| >= |b|: in one transform, or
// a in pieces that each go through transforms about twice b's length, b's transforms
// made once, whichever costs less. Each piece's product is joined and added in at its
// place.
[[maybe_unused]] static Limbs mul_wide(const Limbs &a, const Limbs &b)
{
    static_assert(max_limbs < max_wide_transform, "a product's values must fit the longest transform");
    const bool square = &a == &b;
    const size_t va = (a.size() + 1) / 2, vb = (b.size() + 1) / 2;
    size_t n = std::bit_ceil(va + vb - 1), piece = va;
    const size_t short_n = std::bit_ceil(2 * vb);
    const size_t short_piece = short_n - vb + 1, pieces = (va + short_piece - 1) / short_piece;
    if (!square && short_n < n && (2 * pieces + 1) * wide_cost(short_n) < 3 * wide_cost(n)) {
        n = short_n;
        piece = short_piece;
    }
    // the transform being made, b's (one prime's at a time for one piece, all three kept
    // for pieces), and the residues of a piece's product modulo the first two primes
    const bool one_piece = piece >= va;
    const size_t kept = std::min(piece, va) + vb - 1, b_room = square ? 0 : one_piece ? n : 3 * n;
    uint64_t *fa = wide_room(n + b_room + 2 * kept), *fb = fa + n, *res = fb + b_room;
    if (!square && !one_piece)
        for (size_t prime = 0; prime < 3; prime++) {
            wide_values(b.data(), b.size(), fb + prime * n, n);
            wide_forward(fb + prime * n, n, prime);
        }
    Limbs r(a.size() + b.size() + 4, 0), part;
    for (size_t at = 0; at < va; at += piece) {
        const size_t values = std::min(piece, va - at), limbs = std::min(2 * values, a.size() - 2 * at);
        const size_t count = values + vb - 1;
        for (size_t prime = 0; prime < 3; prime++) {
            const uint64_t *g = square ? fa : fb + (one_piece ? 0 : prime * n);
            if (!square && one_piece) {
                wide_values(b.data(), b.size(), fb, n);
                wide_forward(fb, n, prime);
            }
            wide_values(a.data() + 2 * at, limbs, fa, n);
            wide_forward(fa, n, prime);
            wide_pointwise(fa, g, n, prime);
            wide_inverse(fa, n, prime);
            if (prime < 2)
                std::copy(fa, fa + count, res + prime * kept);
        }
        if (one_piece) { // r has room for the 2 count + 4 limbs
            wide_join(res, res + kept, fa, count, r.data());
        } else {
            part.resize(2 * count + 4);
            wide_join(res, res + kept, fa, count, part.data());
            add_at(r, 2 * at, part);
        }
    }
    trim(r);
    return r;
}

// Below this many limbs in the shorter operand the schoolbook product is used. Measured
// (g++ -O3, the AVX-512 code, one core, random operands, the best of 51), schoolbook
// against transforms: 7.3 / 10.9 us at 200 by 200 limbs, 73 / 70 at 2000 by 200; 9.7 /
// 12.2 at 256 by 256; 87 / 59 at 2000 by 300; 21 / 21 at 400 by 400.
constexpr size_t school_limit = 256;

// x in two parts, x = low + high B^h.
static std::pair<Limbs, Limbs> split(const Limbs &x, size_t h)
{
    Limbs low(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(h)),
        high(x.begin() + static_cast<std::ptrdiff_t>(h), x.end());
    trim(low);
    return {std::move(low), std::move(high)};
}

// The product a b.
// The check build: a product r = a b of up to 2^20 limb products against the plain one,
// a limb product at a time in 128-bit cells (each a sum of fewer than 2^20 products below
// 10^18), the cells then carried into limbs.
static const Limbs &check_product(const char *kernel, const Limbs &a, const Limbs &b,
                                  const Limbs &r)
{
    if constexpr (edge::checked) {
        if (a.size() * b.size() > (size_t{1} << 20))
            return r;
        std::vector<u128> cell(a.size() + b.size() + 1, 0);
        for (size_t i = 0; i < a.size(); i++)
            for (size_t j = 0; j < b.size(); j++)
                cell[i + j] += static_cast<u128>(uint64_t{a[i]} * b[j]);
        u128 carry = 0;
        for (size_t i = 0; i < cell.size(); i++) {
            const u128 v = cell[i] + carry;
            const uint64_t limb = static_cast<uint64_t>(v % limb_base);
            carry = v / limb_base;
            edge::check_value(kernel, i < r.size() ? r[i] : 0, limb,
                              "%zu by %zu limbs, limb %zu of the product", a.size(), b.size(), i);
        }
    }
    return r;
}

static Limbs mul(const Limbs &a, const Limbs &b)
{
    if (a.size() < b.size())
        return mul(b, a);
    if (b.size() < school_limit) {
        Limbs r = mul_school(a, b);
        check_product("mul_school", a, b, r);
        return r;
    }
    if (transform_shape(a.size() + b.size() - 1).size() > max_transform &&
        transform_shape(2 * b.size()).size() > max_transform) {
        // b too long for pieces of a: a b0 + a b1 B^h
        const size_t h = b.size() / 2;
        const auto [b0, b1] = split(b, h);
        Limbs r(a.size() + b.size(), 0);
        add_at(r, 0, mul(a, b0));
        add_at(r, h, mul(a, b1));
        trim(r);
        return r;
    }
    Limbs r = WIDE_TRANSFORMS ? mul_wide(a, b) : mul_ntt(a, b);
    check_product(WIDE_TRANSFORMS ? "mul_wide" : "mul_ntt", a, b, r);
    return r;
}

// Takes a by value, to free it early (see square_ntt).
[[maybe_unused]] static Limbs square(Limbs a)
{
    if (a.size() < school_limit) {
        Limbs r = mul_school(a, a);
        check_product("mul_school", a, a, r);
        return r;
    }
    if (transform_shape(2 * a.size() - 1).size() <= max_transform) {
        if constexpr (WIDE_TRANSFORMS)
            return check_product("mul_wide", a, a, mul_wide(a, a));
        if constexpr (edge::checked) {
            const Limbs copy = a;
            return check_product("square_ntt", copy, copy, square_ntt(std::move(a)));
        }
        return square_ntt(std::move(a));
    }
    // (a0 + a1 B^h)^2 = a0^2 + ((a0 + a1)^2 - a0^2 - a1^2) B^h + a1^2 B^2h
    const size_t length = a.size(), h = length / 2;
    auto [a0, a1] = split(a, h);
    a = Limbs();
    Limbs middle = a1;
    middle.push_back(0);
    add_at(middle, 0, a0);
    trim(middle);
    middle = square(std::move(middle));
    Limbs r(2 * length, 0);
    {
        const Limbs low = square(std::move(a0));
        subtract(middle, low);
        add_at(r, 0, low);
    }
    {
        const Limbs high = square(std::move(a1));
        subtract(middle, high);
        add_at(r, 2 * h, high);
    }
    add_at(r, h, middle);
    trim(r);
    return r;
}
// ==== block product: end ====

// ==== block bigtext: begin — identical in every program that carries it; edit one copy, then run tests/edge_block.py --sync FILE ====
// A leaf of the product tree is built by multiplying single words into it until it has
// this many limbs; 8, 16 and 32 cost the same within 3% (instructions counted on counts of
// 10^5 and 10^6 digits), the products above the leaves balance either way; 16 was 5 to 10%
// faster than 8 and 32 on 300 counts of about 1000 digits and 60 of 10^4 (in-process, the
// best of 15).
constexpr size_t leaf_limbs = 16;

// x times w < 2^63 in place, w = w_high 10^9 + w_low taken as two limbs at once: step i
// sums x_i w_low + x_(i-1) w_high + carry, below 10^18 + 2^63 + 2^34 < 2^64, with a carry
// below 1.1 10^10. Twice the bits of mul_small's factor for the same chain of carries, so
// that the leaves are made in half the steps (a quarter of the time of a count of 1000
// digits went into them).
static void mul_word(Limbs &x, uint64_t w)
{
    const uint64_t high = w / limb_base, low = w % limb_base;
    uint64_t carry = 0, previous = 0;
    for (uint32_t &limb : x) {
        const uint64_t v = limb * low + previous * high + carry;
        previous = limb;
        limb = static_cast<uint32_t>(v % limb_base);
        carry = v / limb_base;
    }
    for (carry += previous * high; carry != 0; carry /= limb_base) // below 1.1 10^19
        x.push_back(static_cast<uint32_t>(carry % limb_base));
}

// The leaves of the product tree, made as the factors come (each below 2^32): the factors
// gathered into words below 2^63, the words multiplied into leaves of about leaf_limbs
// limbs each. No list of the factors is made: for a count of 10^6 digits it took 1 MB,
// and once freed it left the allocator keeping later blocks of that size in the heap.
struct TreeLeaves {
    std::vector<Limbs> leaves;
    Limbs leaf{1};
    uint64_t word = 1; // below 2^63

    void take(uint32_t f)
    {
        if (std::bit_width(word) + std::bit_width(f) > 63) { // else word * f < 2^63
            mul_word(leaf, word);
            word = 1;
            if (leaf.size() >= leaf_limbs) {
                leaves.push_back(std::move(leaf));
                leaf = Limbs{1};
            }
        }
        word *= f;
    }

    std::vector<Limbs> done()
    {
        mul_word(leaf, word);
        leaves.push_back(std::move(leaf));
        return std::move(leaves);
    }
};

// Where the product of leaves[lo, hi) is split, limbs[i] being the number of limbs of
// leaves[0, i). A transform costs as much as the next power of two of its length, so the
// split is not into halves but after the longest run of leaves that stays within the largest power
// of two below the total: that part's own products then fill their transforms, and only
// the rest's are partly empty. Measured against halves on C(2k, k) for counts of 10^5
// and 10^6 digits: 11% and 7% fewer instructions for the whole run.
static size_t tree_split(const std::vector<size_t> &limbs, size_t lo, size_t hi)
{
    const size_t total = limbs[hi] - limbs[lo];
    const size_t half = std::bit_floor(total - 1); // total > half >= total / 2
    // the longest run leaves[lo, mid) within half limbs, at least one leaf, not all
    const size_t mid = static_cast<size_t>(
        std::upper_bound(limbs.begin() + static_cast<std::ptrdiff_t>(lo),
                         limbs.begin() + static_cast<std::ptrdiff_t>(hi), limbs[lo] + half) -
        limbs.begin()) - 1;
    return std::clamp(mid, lo + 1, hi - 1);
}

// The product of leaves[lo, hi).
static Limbs tree_product(std::vector<Limbs> &leaves, const std::vector<size_t> &limbs,
                        size_t lo, size_t hi)
{
    if (hi - lo == 1)
        return std::move(leaves[lo]); // its memory goes with the product that takes it
    const size_t mid = tree_split(limbs, lo, hi);
    return mul(tree_product(leaves, limbs, lo, mid), tree_product(leaves, limbs, mid, hi));
}

// The product of all leaves, which it uses up. The leaves' list and their sums are freed
// before the largest product, once every leaf has been taken.
static Limbs leaves_product(std::vector<Limbs> &leaves)
{
    if (leaves.size() == 1)
        return std::move(leaves[0]);
    std::vector<size_t> limbs(leaves.size() + 1, 0);
    for (size_t i = 0; i < leaves.size(); i++)
        limbs[i + 1] = limbs[i] + leaves[i].size();
    const size_t mid = tree_split(limbs, 0, leaves.size());
    Limbs low = tree_product(leaves, limbs, 0, mid), high = tree_product(leaves, limbs, mid, leaves.size());
    leaves = std::vector<Limbs>();
    limbs = std::vector<size_t>();
    return mul(low, high);
}

static size_t digit_count(const Limbs &x)
{
    size_t digits = limb_digits * (x.size() - 1);
    for (uint32_t top = x.back(); top != 0; top /= 10)
        digits++;
    return digits;
}

// The nine digits of a limb v < 10^9 into out[0, 9): its top four and low five digits
// side by side, two digits a step, so that the two chains of divisions overlap (a tenth of
// the time of a count of 1000 digits went into one digit a step).
static void limb_text(uint32_t v, char *out)
{
    static constexpr char pairs[] = "00010203040506070809101112131415161718192021222324"
                                    "25262728293031323334353637383940414243444546474849"
                                    "50515253545556575859606162636465666768697071727374"
                                    "75767778798081828384858687888990919293949596979899";
    uint32_t high = v / 100000, low = v % 100000;
    std::memcpy(out + 2, pairs + 2 * (high % 100), 2);
    std::memcpy(out + 7, pairs + 2 * (low % 100), 2);
    high /= 100;
    low /= 100;
    std::memcpy(out, pairs + 2 * high, 2);
    std::memcpy(out + 5, pairs + 2 * (low % 100), 2);
    out[4] = static_cast<char>('0' + low / 100);
}

// x in decimal, written straight into the output buffer a block of limbs at a time: no
// copy of the whole text is made (for a count of 10^6 digits that copy was 1 MB of the peak).
static void write_big(const Limbs &x)
{
    constexpr size_t block_limbs = edge::output_block / limb_digits;
    edge::out_done(edge::put_u64(edge::out_room(edge::max_decimal), x.back()));
    for (size_t i = x.size() - 1; i > 0;) {
        const size_t limbs = std::min(block_limbs, i);
        char *out = edge::out_room(limbs * limb_digits);
        for (size_t j = 0; j < limbs; j++, out += limb_digits)
            limb_text(x[--i], out);
        edge::out_done(out);
    }
}
// ==== block bigtext: end ====

// ==== block estimate: begin — identical in every program that carries it; edit one copy, then run tests/edge_block.py --sync FILE ====
// ---- Lengths before a count is made: logarithms in fixed point, a value v standing for
// v / 2^64, in integer arithmetic alone, so that every machine finds the same bits
// (floating point may differ in its last bits, by the C library's functions, by extended
// precision or by fused products, and a length right at a rounding edge would then be
// written differently). Each step rounds down, so each value is below the true one.
using Fixed = u128;
constexpr Fixed fixed_one = static_cast<Fixed>(1) << 64;
constexpr uint64_t ln_2 = 0xb17217f7d1cf79ab;    // ln 2 = 0.693147180559945309417...
constexpr uint64_t log10_e = 0x6f2dec549b9438ca; // 1 / ln 10 = 0.434294481903251827651...

// v c / 2^64 for v < 2^128 and a fraction c / 2^64, rounded down.
static Fixed times_fraction(Fixed v, uint64_t c)
{
    return static_cast<Fixed>(static_cast<uint64_t>(v >> 64)) * c +
           (static_cast<Fixed>(static_cast<uint64_t>(v)) * c >> 64);
}

// ln x for x >= 1, below it by less than 2^-57: log2 x bit by bit, x scaled into [1, 2)
// as y (each squaring of y doubles the log2 left, and a square that reaches 2 gives a bit
// 1 and is halved), then times ln 2. Each step truncates y by less than 2^-62 of itself,
// which costs the bits after it less than 2^-62 / ln 2 / 2^step: 2^-60 in all, and the
// product by ln 2 (e and the bits) at most 2^-58 more.
static Fixed ln_of(uint64_t x)
{
    const uint64_t e = static_cast<uint64_t>(std::bit_width(x)) - 1;
    uint64_t y = x << (63 - e); // y / 2^63 in [1, 2)
    uint64_t bits = 0;          // of log2 y, the first highest
    for (int i = 0; i < 64; i++) {
        const u128 square = static_cast<u128>(y) * y >> 63; // 2^63 to 2^65
        const uint64_t reached = static_cast<uint64_t>(square >> 64); // y^2 >= 2
        bits = bits << 1 | reached;
        y = static_cast<uint64_t>(square >> reached);
    }
    return static_cast<Fixed>(e) * ln_2 + times_fraction(bits, ln_2);
}
// ==== block estimate: end ====

// ln(2 pi) / 2 = 0.918938533204672741780..., for Stirling's series.
constexpr uint64_t half_ln_2pi = 0xeb3f8e4325f5a534;

// ln m! for m >= 1: of the product itself up to 20! (below 2^63), beyond it Stirling's
// series, m ln m - m + ln(2 pi m) / 2 + 1 / (12 m) - 1 / (360 m^3) + 1 / (1260 m^5), the
// last term left out from m = 2^12 on where it is below 2^-70; the series is then off by
// less than 1 / (1680 m^7) < 4e-13. With ln m below by less than 2^-57, the result is
// within m 2^-56 of ln m!.
static Fixed ln_factorial(uint64_t m)
{
    if (m <= 20) {
        uint64_t product = 1;
        for (uint64_t i = 2; i <= m; i++)
            product *= i;
        return ln_of(product);
    }
    const Fixed ln_m = ln_of(m), cube = static_cast<Fixed>(m) * m * m;
    Fixed more = ln_m * m + half_ln_2pi + (ln_m >> 1) + fixed_one / (12 * static_cast<Fixed>(m));
    if (m < 4096)
        more += fixed_one / (1260 * cube * m * m);
    return more - ((static_cast<Fixed>(m) << 64) + fixed_one / (360 * cube));
}

// log10 C(n, k) for 0 < k < n < 2^31, within 2^-24 (each of the three factorials within
// n 2^-56 < 2^-25 of its ln, as the series); log_margin, 16 times that, is the least
// distance from an integer at which its floor is certain.
constexpr Fixed log_margin = fixed_one >> 20;
static Fixed log10_count(int32_t n, int32_t k)
{
    const uint64_t nn = static_cast<uint64_t>(n), kk = static_cast<uint64_t>(k);
    return times_fraction(ln_factorial(nn) - ln_factorial(kk) - ln_factorial(nn - kk), log10_e);
}

// The inverse of an odd p modulo 2^32, by Newton's iteration (each step doubles the bits
// that are right; p itself is right to 3 bits).
static uint32_t inverse_mod_2_32(uint32_t p)
{
    uint32_t inverse = p;
    for (int i = 0; i < 4; i++)
        inverse *= 2 - p * inverse;
    return inverse;
}

// Divides every power of the prime p out of the terms that are multiples of it. For odd
// p, x is a multiple of p exactly when x / p = x p^-1 mod 2^32 is at most (2^32 - 1) / p,
// so each division is a multiplication.
static void divide_out(std::vector<uint32_t> &term, uint32_t low, uint32_t top, uint32_t p)
{
    const uint64_t first = (static_cast<uint64_t>(low) + p - 1) / p * p;
    if (p == 2) {
        for (uint64_t t = first; t <= top; t += 2) {
            uint32_t &rest = term[static_cast<size_t>(t - low)];
            rest >>= std::countr_zero(rest);
        }
        return;
    }
    const uint32_t inverse = inverse_mod_2_32(p), quotient_max = UINT32_MAX / p;
    for (uint64_t t = first; t <= top; t += p) {
        uint32_t &rest = term[static_cast<size_t>(t - low)];
        uint32_t q = rest * inverse; // rest is a multiple of p: q = rest / p
        do {
            rest = q;
            q = rest * inverse;
        } while (q <= quotient_max);
    }
}

// The exponent of the prime p in C(n, k) (Legendre): v_p(n!) - v_p(k!) - v_p((n-k)!), the
// number of carries when k and n - k are added in base p (Kummer), so p^e <= n.
static uint32_t prime_exponent(uint32_t n, uint32_t k, uint32_t p)
{
    uint32_t e = 0;
    for (uint64_t q = p; q <= n; q *= p) {
        const uint32_t d = static_cast<uint32_t>(q);
        e += n / d - k / d - (n - k) / d;
    }
    return e;
}

// prime_exponent for p * p > n, where only p itself divides: one carry or none, and one
// exactly when the last digit of k in base p is above that of n (k's and n - k's then
// add up to n's plus p). Two remainders, where three quotients by a reciprocal in double
// precision took 10% more of the time of a count of 1000 digits.
static uint32_t large_prime_exponent(uint32_t n, uint32_t k, uint32_t p)
{
    return k % p > n % p;
}

// Counts with n at most this many times k are factored from a sieve of the primes up to
// n (factors_by_sieve), others by dividing the primes up to k out of the k terms
// (factors_by_terms): measured on C(r k, k) for counts of 10^5 and 10^6 digits, the
// sieve is 3 to 4 times faster at r = 2 and the two cost the same near r = 6.
constexpr uint32_t sieve_ratio = 6;

static uint32_t prime_power(uint32_t p, uint32_t e)
{
    uint32_t power = 1;
    for (; e > 0; e--)
        power *= p;
    return power;
}

// The odd primes up to sieved_to, kept for the run as bits (bit i of the list set when
// 2i + 1 is prime: a quarter of the memory of a list of the primes, 0.2 MB for the n of a
// count of 1,000,000 digits): a batch of counts sieves once, as far as its largest n (or
// twice the last bound, so that rising n sieve O(log) times).
static std::vector<uint64_t> prime_bits;
static uint32_t sieved_to = 0;

// Sieves at least up to n, a segment of odd numbers at a time, so that no array as long
// as the sieve is made (with one, its 1.7 MB for a count of 1,000,000 digits stayed
// resident through the products). Time: O(n log log n) when it sieves.
static void sieve_to(uint32_t n)
{
    if (n <= sieved_to)
        return;
    const uint32_t bound = static_cast<uint32_t>(std::max<uint64_t>(n, 2 * uint64_t{sieved_to}));
    const size_t entries = bound / 2 + 1; // entry i for 2i + 1
    // the odd primes p with p^2 <= bound, by a sieve of their own
    // floor(sqrt(bound)) by Newton's steps, from a power of two at least as large: each
    // step stays at or above it, and they stop there
    uint64_t above = uint64_t{1} << ((std::bit_width(bound) + 1) / 2);
    while (above * above > bound)
        above = (above + bound / above) / 2;
    const uint32_t root = static_cast<uint32_t>(above);
    std::vector<uint8_t> small(root / 2 + 1, 0);
    std::vector<uint32_t> base;
    for (uint64_t i = 1; 2 * i + 1 <= root; i++) {
        if (small[static_cast<size_t>(i)])
            continue;
        base.push_back(static_cast<uint32_t>(2 * i + 1));
        for (uint64_t j = (2 * i + 1) * (2 * i + 1) / 2; j < small.size(); j += 2 * i + 1)
            small[static_cast<size_t>(j)] = 1;
    }
    prime_bits.assign(entries / 64 + 1, 0);
    constexpr size_t segment = 32768; // entries, within the first-level cache
    std::vector<uint8_t> composite(segment);
    for (size_t lo = 0; lo < entries; lo += segment) {
        const size_t hi = std::min(lo + segment, entries);
        std::fill(composite.begin(), composite.end(), 0);
        composite[0] |= lo == 0; // 1 is not a prime
        for (const uint32_t p : base) {
            // the odd multiples of p from p^2 on are the entries p^2 / 2 + j p
            size_t j = static_cast<size_t>(uint64_t{p} * p / 2);
            if (j < lo)
                j += (lo - j + p - 1) / p * p;
            for (; j < hi; j += p)
                composite[j - lo] = 1;
        }
        for (size_t i = lo; i < hi; i++)
            prime_bits[i / 64] |= uint64_t{composite[i - lo] == 0} << (i % 64);
    }
    sieved_to = bound;
}

// A sieve past this bound is not kept once a count's factors are taken: its bits would be
// held through the count's products, at their peak of memory (0.2 MB of 6 for a count of
// 10^6 digits); sieving again to n = 3321936 takes about 1 ms, 4% of that count.
constexpr uint32_t kept_sieve = uint32_t{1} << 21;

static void forget_long_sieve()
{
    if (sieved_to > kept_sieve) {
        prime_bits = std::vector<uint64_t>();
        sieved_to = 0;
    }
}

// visit(p) for every prime p <= n, in increasing order.
template <typename Visit> static void each_prime(uint32_t n, Visit visit)
{
    sieve_to(n);
    if (n >= 2)
        visit(2u);
    for (size_t w = 0; w < prime_bits.size(); w++)
        for (uint64_t bits = prime_bits[w]; bits != 0; bits &= bits - 1) {
            const uint64_t p = 2 * (64 * w + static_cast<size_t>(std::countr_zero(bits))) + 1;
            if (p > n)
                return;
            visit(static_cast<uint32_t>(p));
        }
}

// The factors of C(n, k), 0 < k <= n / 2: p^e for every prime p <= n with its exponent
// e > 0. A prime above n - k has e = 1 (it divides one term and not k! or (n - k)!, as
// p > n - k >= k); one in (n / 2, n - k] has e = 0 (one multiple below n, and that is
// below n - k as well); the others take Legendre's formula.
// Time: O(n log log n).
template <typename Take> static void factors_by_sieve(uint32_t n, uint32_t k, Take take)
{
    each_prime(n, [&](uint32_t p) {
        if (p > n - k) {
            take(p);
        } else if (p <= n / 2) {
            const uint32_t e = uint64_t{p} * p > n ? large_prime_exponent(n, k, p) : prime_exponent(n, k, p);
            if (e > 0)
                take(prime_power(p, e));
        }
    });
}

// The factors of C(n, k), 0 < k <= n / 2, all below 2^31: for every prime p <= k its power
// p^e (at most n); and for every term of n - k + 1, ..., n what is left of it once the
// primes up to k are divided out, the primes above k that the denominator k! cannot
// cancel.
// Time: O(k log log k) for the sieve and the divisions.
template <typename Take> static void factors_by_terms(uint32_t n, uint32_t k, Take take)
{
    const uint32_t low = n - k + 1; // first term
    std::vector<uint32_t> term(k);
    for (uint32_t i = 0; i < k; i++)
        term[i] = low + i;

    each_prime(k, [&](uint32_t p) {
        divide_out(term, low, n, p);
        if (const uint32_t e = prime_exponent(n, k, p); e > 0)
            take(prime_power(p, e));
    });
    for (uint32_t rest : term)
        if (rest > 1)
            take(rest);
}

// The leaves of C(n, k), 0 < k <= n / 2, from its factors by the cheaper method.
static std::vector<Limbs> count_leaves(int32_t n, int32_t k)
{
    const uint32_t top = static_cast<uint32_t>(n), kk = static_cast<uint32_t>(k);
    TreeLeaves leaves;
    const auto take = [&leaves](uint32_t f) { leaves.take(f); };
    if (top / sieve_ratio <= kk)
        factors_by_sieve(top, kk, take);
    else
        factors_by_terms(top, kk, take);
    return leaves.done();
}

// Counts with n below this are known to be short without the estimate: C(n, k) < 2^n has
// at most 0.30103 n + 1 digits, too few to be refused, to be long or to need the
// transforms (the estimate took a twentieth of the time of a count of 1000 digits).
constexpr int32_t surely_short_n = 15000;
static_assert(surely_short_n * uint64_t{30103} / 100000 + 1 < limb_digits * (2 * school_limit + 1) &&
                  surely_short_n * uint64_t{30103} / 100000 + 1 < long_count_digits,
              "a count with n below surely_short_n is short");

// Before a count that may be long is made, from the estimate of its length: the count
// refused, the answers before it written, the roots and room for its largest product
// made. The count has floor(log10) + 1 digits. It is refused from the estimate when that
// is past the limit by half a digit, and its floor certain (log_margin from an integer);
// else, once the count is made, by its length. An estimate that close to an integer far
// past the limit (no count that long is made) gives its own floor.
static void prepare_count(int32_t n, int32_t m, int32_t k)
{
    const Fixed estimate = log10_count(n, k);
    const uint64_t floor = static_cast<uint64_t>(estimate >> 64);
    const Fixed fraction = estimate - (static_cast<Fixed>(floor) << 64);
    const bool certain = fraction >= log_margin && fraction <= fixed_one - log_margin;
    if (estimate > (static_cast<Fixed>(max_digits) << 64) + fixed_one / 2 &&
        (certain || floor > static_cast<uint64_t>(max_digits) + 1))
        edge::fail_at(pair_place,
                      "%d things taken %d at a time is a count of about %" PRIu64
                      " digits, more than the %d written exactly",
                      n, m, floor + 1, max_digits);
    if (floor >= static_cast<uint64_t>(long_count_digits))
        edge::write_pending();
    // The roots and the transforms' room for the largest product made first, while little
    // else is held: grown product by product, each table's old copies were left as holes
    // in the heap, and each room freed raised the size from which the C library maps a
    // block of its own, so that the later ones came from the heap and stayed (0.7 MB of
    // the peak for C(2147483647, 226721)). The count has more than `limbs` limbs and at
    // most limbs + 3 (the estimate is within 2^-24 of its log10), the largest product as
    // many; the room, two transforms and a product's residues, takes memory only as it
    // is used.
    if (const size_t limbs = static_cast<size_t>(floor / limb_digits) - 1; limbs >= 2 * school_limit) {
        grow_roots(transform_shape(limbs).m);
        transform_room(2 * transform_shape(limbs + 3).size() + limbs + 3);
    }
}

// C(n, k) in decimal for 0 < k <= n / 2 and a count longer than 128 bits, or the end of
// the run for a count longer than max_digits digits.
// Time: O(k log log k) to factor plus O(D log^2 D) to multiply out D digits.
static void big_count(int32_t n, int32_t m, int32_t k, Limbs &count)
{
    if (n >= surely_short_n)
        prepare_count(n, m, k);
    std::vector<Limbs> leaves = count_leaves(n, k);
    forget_long_sieve();
    count = leaves_product(leaves);
    const size_t digits = digit_count(count);
    if (digits > static_cast<size_t>(max_digits))
        edge::fail_at(pair_place,
                      "%d things taken %d at a time is a count of %zu digits, more than "
                      "the %d written exactly",
                      n, m, digits, max_digits);
}

// A count as computed: below 2^128 in `value`, or in limbs in `big` when `big` is not
// nullptr.
struct Count {
    u128 value;
    const Limbs *big;
};

// C(n, m) by the cheapest exact method. A long count's limbs live in a number kept for
// the run, so they stay valid until the next call.
static Count count_of(int32_t n, int32_t m)
{
    static Limbs big;
    if (m <= 0 || m >= n)
        return {1, nullptr};
    const int32_t k = std::min(m, n - m);
    if (n < pascal_rows)
        return {pascal.row[n][k], nullptr};
    if (k <= closed_max_k && n < closed_max_n)
        return {closed_count(n, k), nullptr};
    u128 r;
    if (small_count(n, k, r))
        return {r, nullptr};
    big_count(n, m, k, big);
    return {0, &big};
}

static void write_about()
{
    edge::out_format(
        "Reads pairs n m (each from %" PRId32 " to %" PRId32 ") until the pair 0 0 and\n"
        "writes, for each, the number of ways to choose m things out of n, exactly\n"
        "(counts of up to %" PRId32 " digits).\n"
        "\n"
        "Example: echo 5 3 0 0 | %s   writes\n"
        "5 things taken 3 at a time is 10 exactly.\n",
        INT32_MIN, INT32_MAX, max_digits, program_name);
}

// The text of write_count around the numbers.
constexpr const char taken[] = " things taken ", at_a_time[] = " at a time is ",
                     exactly[] = " exactly.\n";

// "%d things taken %d at a time is %s exactly.\n", the count in decimal, written straight
// into the output buffer.
static void write_count(int32_t n, int32_t m, const Count &count)
{
    char *at = edge::out_room(2 * edge::max_decimal + sizeof taken + sizeof at_a_time);
    at = edge::put_i64(at, n);
    at = edge::put_text(at, taken);
    at = edge::put_i64(at, m);
    at = edge::put_text(at, at_a_time);
    if (count.big != nullptr) {
        edge::out_done(at);
        write_big(*count.big);
    } else if (count.value <= UINT64_MAX) {
        edge::out_done(edge::put_u64(at, static_cast<uint64_t>(count.value)));
    } else {
        edge::out_done(at);
        edge::out_u128(count.value);
    }
    edge::out_done(edge::put_text(edge::out_room(sizeof exactly), exactly));
}

// The check build: a cached line at [at, end) against the plain line by snprintf, its
// count (below 2^128) a digit at a time.
static void check_line(const char *at, const char *end, int32_t n, int32_t m)
{
    if constexpr (edge::checked) {
        u128 value = count_of(n, m).value;
        char digits[40];
        char *first = digits + sizeof digits;
        *--first = 0;
        do {
            *--first = static_cast<char>('0' + static_cast<int>(value % 10));
            value /= 10;
        } while (value != 0);
        char plain[160];
        const int length = std::snprintf(plain, sizeof plain, "%" PRId32 "%s%" PRId32 "%s%s%s",
                                         n, taken, m, at_a_time, first, exactly);
        edge::check_text("cached_line", at, static_cast<size_t>(end - at), plain,
                         static_cast<size_t>(length), "%" PRId32 " %" PRId32, n, m);
    }
}

// The room that write_count's line takes for a count below 2^128: the three out_rooms of
// write_count, within which it writes no more than their sum.
constexpr size_t max_line = 2 * edge::max_decimal + sizeof taken + sizeof at_a_time + 40 + sizeof exactly;

// The lines of the pairs 0 <= m <= n < pascal_rows (the table's), and of those with n
// from pascal_rows to wide_rows - 1 and m from 0 to wide_m, each kept once it has been
// written: where pairs repeat (the classic range is n up to 51; n up to 2000 with m up to
// 8 has 17,000 pairs), one copy of a line replaces counting and formatting, and a line is
// copied as a whole width, whatever its length. The longest is of 65 bytes ("2047 things
// taken 8 at a time is 7541789888141429951745 exactly.\n").
// Measured on 5 * 10^5 pairs with n from 100 to 2000 and m up to 8 (whole runs, median
// of 7, pinned): 23.8 ms without the wide part, 11.6 ms with it; 10^6 pairs with n up to
// 51 took 17.4 ms either way.
constexpr size_t line_width = 80;
constexpr int32_t wide_rows = 2048, wide_m = 8;
constexpr size_t classic_pairs = pascal_rows * pascal_rows;
constexpr size_t cached_pairs = classic_pairs + (wide_rows - pascal_rows) * (wide_m + 1);
static_assert(max_line >= line_width, "a line copied whole fits the room made for one");
// The longest cached line: n and m of 4 digits and the largest cached count, C(67, 33) or
// C(wide_rows - 1, wide_m) (C(n, m) grows with n, and with m up to n / 2), each taken as
// C(n, i + 1) = C(n, i) (n - i) / (i + 1), exact, in 128 bits (C(67, 33) 67 < 2^70).
constexpr size_t longest_cached_line()
{
    const auto choose = [](uint64_t n, uint64_t m) {
        u128 c = 1;
        for (uint64_t i = 0; i < m; i++)
            c = c * (n - i) / (i + 1);
        return c;
    };
    const auto length = [](u128 v) {
        size_t digits = 1;
        for (; v >= 10; v /= 10)
            digits++;
        return digits;
    };
    const size_t classic = length(choose(pascal_rows - 1, (pascal_rows - 1) / 2));
    const size_t wide = length(choose(wide_rows - 1, wide_m));
    return 4 + (sizeof taken - 1) + 4 + (sizeof at_a_time - 1) + (classic > wide ? classic : wide) +
           (sizeof exactly - 1);
}
static_assert(longest_cached_line() <= line_width, "a cached line fits its slot");
alignas(64) static char cached_line[cached_pairs][line_width];
static uint8_t cached_length[cached_pairs]; // 0: not written yet

// The cache's slot of the pair n m, or cached_pairs when it has none.
static size_t cache_slot(int32_t n, int32_t m)
{
    if (static_cast<uint32_t>(n) < static_cast<uint32_t>(pascal_rows))
        return static_cast<uint32_t>(m) > static_cast<uint32_t>(n)
                   ? cached_pairs
                   : static_cast<size_t>(n) * pascal_rows + static_cast<size_t>(m);
    if (static_cast<uint32_t>(n) >= static_cast<uint32_t>(wide_rows) ||
        static_cast<uint32_t>(m) > static_cast<uint32_t>(wide_m))
        return cached_pairs;
    return classic_pairs + static_cast<size_t>(n - pascal_rows) * (wide_m + 1) +
           static_cast<size_t>(m);
}

// Copies the line of the slot when it has been kept. The line is written and kept by the
// loop in main, write_count called from there alone, so that pairs that miss the cache
// cost what they did without it (with a second call in the cache's code, 6% more on n
// from 100 to 2000).
static inline bool copy_line(size_t slot, int32_t n, int32_t m)
{
    if (cached_length[slot] == 0)
        return false;
    char *at = edge::out_room(line_width);
    std::memcpy(at, cached_line[slot], line_width);
    check_line(at, at + cached_length[slot], n, m);
    edge::out_done(at + cached_length[slot]);
    return true;
}

// Keeps the line just written from output_used = `begin` (written without a flush: see
// main). Out of line: the loop stays small.
[[gnu::noinline]] static void keep_line(size_t slot, size_t begin)
{
    const size_t length = edge::output_used - begin;
    std::memcpy(cached_line[slot], edge::output_buffer + begin, length);
    cached_length[slot] = static_cast<uint8_t>(length);
}

int main(int argc, char **argv)
{
    edge::start(argc, argv);
    int32_t n, m;
    while (read_pair(n, m)) {
        const size_t slot = cache_slot(n, m);
        if (slot == cached_pairs || !copy_line(slot, n, m)) {
            if (slot != cached_pairs)
                edge::out_room(max_line); // so that write_count writes the line in one piece
            const size_t begin = edge::output_used;
            write_count(n, m, count_of(n, m));
            if (slot != cached_pairs)
                keep_line(slot, begin);
        }
        edge::end_case();
    }
    return edge::finish();
}

// ==== edge definitions: begin — identical in all nine programs; edit one copy, then run tests/edge_block.py --sync FILE ====
// The edge's definitions, declared by the interface above main. How it reads: read(2) in
// blocks of input_block bytes; the end of a FILE ends the number in it, as white space
// would (a case may run on into the next FILE); at a terminal a read returns what has been
// typed, so a case is answered once its line is. How it writes: buffered, by write(2) when
// the buffer is full, after every case when standard output is a terminal, before a read
// that would wait for input (so that through a pipe each answer leaves once its case is
// complete), and at the end. A failed write ends the run at once with "write error:
// REASON". A reader that went away kills the program by SIGPIPE, silently, as it does
// every filter; where SIGPIPE is ignored, the write fails with EPIPE instead, a write
// error like the others ("write error: Broken pipe"), as other filters report it.
// Out of memory refuses the case being read or answered, as bad input does.
namespace edge {

#ifndef BATCHCALC_VERSION
#define BATCHCALC_VERSION "unknown" // the build defines it from the project's version
#endif

// 64 KiB blocks, the capacity of a pipe: measured on polyprint's 500,000 groups (perf stat,
// 10 runs each), 4 KiB and 16 KiB blocks took 1.6 and 1.2 times as long through a pipe,
// 256 KiB and 1 MiB no less than 64 KiB.
constexpr size_t input_block = size_t{1} << 16;
constexpr size_t shown_bytes = 40; // a bad token is shown by its first bytes

// The buffer holds output_block bytes of output and output_slack bytes beyond them, into
// which put_u64 may write up to 7 bytes past the end of what it was given room for.
// The bytes of the buffer that hold whole answers: the answer of the case under way starts
// there, and is dropped when the case is refused midway (out of memory).
static size_t output_answered = 0;
static bool output_is_terminal = false;

// The byte after the last one read is always a 0, which is neither space nor digit: the
// scans of read_number stop there without a bounds check. read_number reads the digits 8
// bytes at a time, up to 7 bytes past that 0: input_slack bytes that are never read into.
constexpr size_t input_slack = 8;
static unsigned char input_buffer[input_block + input_slack];
static const unsigned char *input_next = input_buffer;
static const unsigned char *input_end = input_buffer;
static char **operands = nullptr;  // the FILE operands still to read; "-" is standard input
static int operands_left = 0;
static int input_fd = -1;          // open input, or -1 between operands
// The FILE being read, as a message names it: "-" for standard input once FILE operands
// are given (as cat names it), nullptr for standard input read for want of any.
static const char *input_name = nullptr;
static bool input_is_standard = false; // input_fd is standard input, which is never closed
static bool operands_given = false;
static int64_t input_line = 1;     // line of input_name that the next byte read belongs to
static bool input_ends_line = false; // the last byte read from input_name was a line end

// Waits until fd is ready for `events` (POLLIN, POLLOUT): a descriptor the program was
// given in non-blocking mode (a parent's O_NONBLOCK on a pipe) is then read and written
// as a blocking one is, instead of failing with EAGAIN. poll failing leaves it to the next
// read or write to tell.
static void wait_for(int fd, short events)
{
    pollfd request = {fd, events, 0};
    while (poll(&request, 1, -1) < 0 && errno == EINTR) {
    }
}

// Writes n bytes to fd. Returns false, with errno set, when a write fails.
static bool write_all(int fd, const char *bytes, size_t n)
{
    while (n > 0) {
        const ssize_t written = write(fd, bytes, n);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                wait_for(fd, POLLOUT);
                continue;
            }
            return false;
        }
        bytes += written;
        n -= static_cast<size_t>(written);
    }
    return true;
}

// One rule shows FILE names, tokens and options in messages: printable UTF-8 as it stands,
// every other byte as \xHH, so that a message is one line that shows what it names and
// cannot move the cursor, change colours or reorder the text of a terminal. Shown as
// \xHH: bytes below 0x20, 0x7F and the backslash (so that \xHH is never ambiguous), bytes
// that are not valid UTF-8 (C1 controls as bytes 0x80 to 0x9F among them, overlong forms,
// surrogates, past U+10FFFF, a sequence cut short), the C1 controls U+0080 to U+009F, the
// quote ' (so that a quoted name or token ends only at its closing quote), the marks that
// reorder text (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069), the
// formatting marks that show nothing (the soft hyphen U+00AD, U+180E, U+200B to U+200D,
// U+2060 to U+2064, U+206A to U+206F, U+FFF9 to U+FFFB, the tags U+E0000 to U+E007F),
// the line and paragraph separators U+2028 and U+2029 (they would break the line), the
// noncharacters (U+FDD0 to U+FDEF and the last two of every plane, U+10FFFF among them)
// and the byte-order mark U+FEFF: invisible, and most often the very reason a token is
// refused, as in a FILE saved with a BOM before its first number.
static bool is_hidden(uint32_t code)
{
    struct Range {
        uint32_t first, last;
    };
    static constexpr Range hidden[] = {
        {0x0000, 0x009F}, {0x00AD, 0x00AD}, {0x061C, 0x061C}, {0x180E, 0x180E},
        {0x200B, 0x200F}, {0x2028, 0x202E}, {0x2060, 0x2064}, {0x2066, 0x206F},
        {0xFDD0, 0xFDEF}, {0xFEFF, 0xFEFF}, {0xFFF9, 0xFFFB}, {0xE0000, 0xE007F},
    };
    if ((code & 0xFFFE) == 0xFFFE)
        return true;
    for (const Range &range : hidden)
        if (code >= range.first && code <= range.last)
            return true;
    return false;
}

// The length of the printable UTF-8 character that starts at p, of at most `left` bytes;
// 0 when the byte at p is shown as \xHH.
static size_t printable_length(const unsigned char *p, size_t left)
{
    const unsigned char c = p[0];
    if (c < 0x80)
        return c >= 0x20 && c != 0x7f && c != '\\' && c != '\'' ? 1 : 0;
    size_t length;
    uint32_t code, least; // the smallest code point of that length: shorter ones are overlong
    if (c >= 0xC2 && c <= 0xDF)
        length = 2, code = c & 0x1Fu, least = 0x80;
    else if (c >= 0xE0 && c <= 0xEF)
        length = 3, code = c & 0x0Fu, least = 0x800;
    else if (c >= 0xF0 && c <= 0xF4)
        length = 4, code = c & 0x07u, least = 0x10000;
    else
        return 0;
    if (length > left)
        return 0;
    for (size_t i = 1; i < length; i++) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (p[i] & 0x3Fu);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) || is_hidden(code))
        return 0;
    return length;
}

// Writes at `at` the character of the text [p, end) that starts at p, as the rule shows it,
// and moves p past it. Writes at most 4 bytes.
static char *put_shown(char *at, const unsigned char *&p, const unsigned char *end)
{
    const size_t length = printable_length(p, static_cast<size_t>(end - p));
    if (length == 0) {
        const char hex[] = "0123456789ABCDEF";
        at[0] = '\\', at[1] = 'x', at[2] = hex[*p >> 4], at[3] = hex[*p & 15];
        p++;
        return at + 4;
    }
    std::memcpy(at, p, length);
    p += length;
    return at + length;
}

// Writes the n bytes of `text` on standard error as the rule shows them; none as ''.
static void show(const char *text, size_t n)
{
    const unsigned char *p = reinterpret_cast<const unsigned char *>(text);
    const unsigned char *end = p + n;
    if (p == end)
        std::fputs("''", stderr);
    while (p != end) {
        char piece[4];
        std::fwrite(piece, 1, static_cast<size_t>(put_shown(piece, p, end) - piece), stderr);
    }
}

// Writes a FILE name on standard error as the rule shows it, in quotes when it holds
// anything beyond the portable file-name characters (letters, digits, . _ - and /), as
// coreutils' quote() does: 'no such', and a name that looks like a message stays a name.
static void show_name(const char *name)
{
    const size_t n = std::strlen(name);
    const bool portable =
        n > 0 && std::strspn(name, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                   "0123456789._-/") == n;
    if (!portable && n > 0)
        std::fputc('\'', stderr);
    show(name, n);
    if (!portable && n > 0)
        std::fputc('\'', stderr);
}

// Writes "PROGRAM: <message>" on standard error after the answers before it, and ends the
// run with exit status 1. When those answers cannot be written, that is the message
// instead ("write error: REASON"): what was lost comes first. The message says where, as
// far as it is given: "PROGRAM: FILE: line N: case K: <message>" (`name` nullptr: no
// FILE, `line` and `case_shown` 0: no line, no case), the name shown by show_name.
// The message leaves in one write.
[[noreturn]] __attribute__((format(printf, 4, 0))) static void fail_with(const char *name,
                                                                         int64_t line,
                                                                         int64_t case_shown,
                                                                         const char *format,
                                                                         va_list args)
{
    if (answer_held != nullptr) { // once: a failure while answering them ends the run as it is
        void (*const held)() = answer_held;
        answer_held = nullptr;
        held();
    }
    const size_t pending = output_used;
    output_used = 0;
    const bool lost = !write_all(STDOUT_FILENO, output_buffer, pending);
    const int write_errno = errno;
    static char message[4096];
    std::setvbuf(stderr, message, _IOFBF, sizeof message);
    std::fputs(program_name, stderr);
    std::fputs(": ", stderr);
    if (lost) {
        std::fputs("write error: ", stderr);
        std::fputs(std::strerror(write_errno), stderr);
    } else {
        if (name != nullptr) {
            show_name(name);
            std::fputs(": ", stderr);
        }
        if (line > 0)
            std::fprintf(stderr, "line %" PRId64 ": ", line);
        if (case_shown > 0)
            std::fprintf(stderr, "case %" PRId64 ": ", case_shown);
        std::vfprintf(stderr, format, args);
    }
    std::fputc('\n', stderr);
    std::exit(1);
}

[[noreturn]] __attribute__((format(printf, 1, 2))) static void fail(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    fail_with(nullptr, 0, 0, format, args);
}

// fail for a message about FILE `name` (nullptr: standard input given by no FILE operand,
// named by nothing).
[[noreturn]] __attribute__((format(printf, 2, 3))) static void fail_in(const char *name,
                                                                        const char *format, ...)
{
    va_list args;
    va_start(args, format);
    fail_with(name, 0, 0, format, args);
}

// fail for a refusal of the case being read or answered, at the place of its value that
// is refused: "PROGRAM: FILE: line N: case K: <message>".
[[noreturn]] __attribute__((format(printf, 2, 3))) static void fail_at(Place place,
                                                                        const char *format, ...)
{
    va_list args;
    va_start(args, format);
    fail_with(place.name, place.line, case_number, format, args);
}

// Where the input ended, once it has: the last FILE (nullptr for standard input) and the
// line of its last byte (1 when it was empty), for "input ends inside ...".
[[maybe_unused]] static Place end_place()
{
    return {input_name, input_ends_line ? input_line - 1 : input_line};
}

// The new handler: memory that cannot be had refuses the case being read or answered, at
// its last number read; its answer so far is dropped, the answers before it are written.
[[noreturn]] static void out_of_memory()
{
    output_used = output_answered;
    fail_at(last_place, "out of memory");
}

// Writes out the buffered output. Answers that cannot be written end the run with a
// message.
static void flush_output()
{
    const size_t n = output_used;
    output_used = 0;
    output_answered = 0;
    if (write_all(STDOUT_FILENO, output_buffer, n))
        return;
    fail("write error: %s", std::strerror(errno));
}

// out_bytes for text that does not fit in what is left of the buffer.
static void out_long(const char *bytes, size_t n)
{
    while (n > output_block - output_used) {
        const size_t room = output_block - output_used;
        std::memcpy(output_buffer + output_used, bytes, room);
        output_used = output_block;
        bytes += room;
        n -= room;
        flush_output();
    }
    std::memcpy(output_buffer + output_used, bytes, n);
    output_used += n;
}

static inline void out_bytes(const char *bytes, size_t n)
{
    if (n > output_block - output_used)
        return out_long(bytes, n);
    std::memcpy(output_buffer + output_used, bytes, n);
    output_used += n;
}

static inline void out_str(const char *text) { out_bytes(text, std::strlen(text)); }

[[noreturn]] __attribute__((format(printf, 2, 0))) static void check_failed(
    const char *kernel, const char *input, va_list args, const char *fast, size_t fast_length,
    const char *plain, size_t plain_length)
{
    char shown[256];
    std::vsnprintf(shown, sizeof shown, input, args);
    // the texts with each byte that is not printable as \xHH
    const auto show_text = [](const char *text, size_t length) {
        for (size_t i = 0; i < length; i++) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            if (c >= ' ' && c < 0x7F && c != '\\')
                std::fputc(c, stderr);
            else
                std::fprintf(stderr, "\\x%02x", c);
        }
    };
    std::fprintf(stderr, "%s: check: %s on %s: wrote '", program_name, kernel, shown);
    show_text(fast, fast_length);
    std::fputs("', plain '", stderr);
    show_text(plain, plain_length);
    std::fputs("'\n", stderr);
    std::abort();
}

[[maybe_unused]] static void check_text(const char *kernel, const char *fast, size_t fast_length,
                                        const char *plain, size_t plain_length,
                                        const char *input, ...)
{
    if (fast_length == plain_length && std::memcmp(fast, plain, fast_length) == 0)
        return;
    va_list args;
    va_start(args, input);
    check_failed(kernel, input, args, fast, fast_length, plain, plain_length);
}

[[maybe_unused]] static void check_value(const char *kernel, uint64_t fast, uint64_t plain,
                                         const char *input, ...)
{
    if (fast == plain)
        return;
    char fast_text[24], plain_text[24];
    const int fast_length = std::snprintf(fast_text, sizeof fast_text, "%" PRIu64, fast);
    const int plain_length = std::snprintf(plain_text, sizeof plain_text, "%" PRIu64, plain);
    va_list args;
    va_start(args, input);
    check_failed(kernel, input, args, fast_text, static_cast<size_t>(fast_length), plain_text,
                 static_cast<size_t>(plain_length));
}

// The end of the buffered output, with room for n more bytes (n <= output_block).
static inline char *out_room(size_t n)
{
    if (n > output_block - output_used)
        flush_output();
    return output_buffer + output_used;
}

// Writing at a place in the buffer that out_room made room for: each returns the end of
// what it wrote, and out_done then takes the buffer's end there.
[[maybe_unused]] static inline char *put_text(char *at, const char *text)
{
    const size_t n = std::strlen(text);
    std::memcpy(at, text, n);
    return at + n;
}

// A plain load or store where the machine keeps the lowest byte first; the bytes reversed
// where it keeps the highest first (the three steps swap halves, quarters, bytes).
static_assert(std::endian::native == std::endian::little || std::endian::native == std::endian::big,
              "the bytes of a word in neither order");
static inline uint64_t byte_order(uint64_t word)
{
    if constexpr (std::endian::native == std::endian::big) {
        word = word >> 32 | word << 32;
        word = (word & 0xFFFF0000FFFF0000u) >> 16 | (word & 0x0000FFFF0000FFFFu) << 16;
        word = (word & 0xFF00FF00FF00FF00u) >> 8 | (word & 0x00FF00FF00FF00FFu) << 8;
    }
    return word;
}

static inline uint64_t load_word(const void *p)
{
    uint64_t word;
    std::memcpy(&word, p, 8);
    return byte_order(word);
}

static inline void store_word(void *p, uint64_t word)
{
    word = byte_order(word);
    std::memcpy(p, &word, 8);
}

// The eight decimal digits of v < 10^8, one a byte, the first in the lowest byte (SWAR:
// the halves of four digits split into pairs and the pairs into digits by multiplying by
// 2^20 / 100 and 2^10 / 10 rounded up, which is exact below 10^4 and 10^2 respectively).
// The check build compares it with the plain loop, byte i the digit of 10^(7 - i).
static inline uint64_t eight_digits(uint32_t v)
{
    const uint64_t halves = (v / 10000) | (static_cast<uint64_t>(v % 10000) << 32);
    const uint64_t high = ((halves * 10486) >> 20) & 0x0000007F0000007Fu;
    const uint64_t pairs = ((halves - high * 100) << 16) + high;
    const uint64_t tens = ((pairs * 103) >> 10) & 0x000F000F000F000Fu;
    const uint64_t digits = ((pairs - tens * 10) << 8) + tens;
    if constexpr (checked) {
        uint64_t plain = 0;
        uint32_t rest = v;
        for (int i = 7; i >= 0; i--, rest /= 10)
            plain |= static_cast<uint64_t>(rest % 10) << (8 * i);
        check_value("eight_digits", digits, plain, "%" PRIu32, v);
    }
    return digits;
}

// The number of decimal digits of v < 10^8 (1 to 8): that of the smallest value of its
// bit width, plus 1 when v reaches the next power of ten. Known before the digits are.
static inline int short_length(uint32_t v)
{
    struct Lengths {
        uint8_t guess[32];
        uint32_t power[9];
    };
    static constexpr Lengths t = [] {
        Lengths made{};
        made.power[0] = 1;
        for (int d = 1; d < 9; d++)
            made.power[d] = made.power[d - 1] * 10;
        for (int width = 0; width < 32; width++) {
            const uint32_t smallest = width == 0 ? 0 : uint32_t{1} << (width - 1);
            uint8_t digits = 1;
            while (digits < 8 && smallest >= made.power[digits])
                digits++;
            made.guess[width] = digits;
        }
        return made;
    }();
    // v | 1: the width of 0 is 0, a branch before the bsr instruction of the baseline
    const int guess = t.guess[std::bit_width(v | 1)];
    return guess + (v >= t.power[guess]);
}

// The text of v written at [at, end) against its plain twin, std::snprintf's, zero-padded
// to `width` digits (the check build).
static inline void check_number(const char *kernel, const char *at, const char *end, uint64_t v,
                                int width = 0)
{
    if constexpr (checked) {
        char plain[24];
        const int length = std::snprintf(plain, sizeof plain, "%0*" PRIu64, width, v);
        check_text(kernel, at, static_cast<size_t>(end - at), plain, static_cast<size_t>(length),
                   "%" PRIu64, v);
    }
}

// v < 10^8 without leading zeros; writes 8 bytes, those past the digits being junk.
static inline char *put_short(char *at, uint32_t v)
{
    const int length = short_length(v);
    store_word(at, (eight_digits(v) + ascii_zeros) >> (8 * (8 - length)));
    check_number("put_short", at, at + length, v);
    return at + length;
}

// v < 10^8 as exactly eight digits.
static inline char *put_eight(char *at, uint32_t v)
{
    store_word(at, eight_digits(v) + ascii_zeros);
    check_number("put_eight", at, at + 8, v, 8);
    return at + 8;
}

static inline char *put_decimal(char *at, uint64_t v);

// Up to 7 bytes past the digits may be written over (output_slack).
static inline char *put_u64(char *at, uint64_t v) // "%" PRIu64
{
    char *const end = put_decimal(at, v);
    check_number("put_u64", at, end, v);
    return end;
}

// put_u64's digits: by length, in pieces of eight.
static inline char *put_decimal(char *at, uint64_t v)
{
    constexpr uint64_t e8 = 100000000, e16 = e8 * e8;
    if (v < e8)
        return put_short(at, static_cast<uint32_t>(v));
    if (v < 100 * e8) {
        // 9 or 10 digits, the most common long numbers (32-bit values): the first one or
        // two from a table of pairs, the tens in the lower byte, shifted out when it is 0.
        // Romancount on 10^6 n up to 2^31 - 1: 64.3 ms by put_short for them, 50.3 ms.
        static constexpr struct Pairs {
            uint16_t of[100];
        } pairs = [] {
            Pairs made{};
            for (int i = 0; i < 100; i++)
                made.of[i] = static_cast<uint16_t>(('0' + i / 10) | ('0' + i % 10) << 8);
            return made;
        }();
        const uint32_t top = static_cast<uint32_t>(v / e8);
        const uint32_t one_digit = top < 10;
        const uint32_t text = static_cast<uint32_t>(pairs.of[top]) >> (8 * one_digit);
        at[0] = static_cast<char>(text & 0xFF);
        at[1] = static_cast<char>(text >> 8);
        return put_eight(at + 2 - one_digit, static_cast<uint32_t>(v % e8));
    }
    if (v < e16)
        return put_eight(put_short(at, static_cast<uint32_t>(v / e8)),
                         static_cast<uint32_t>(v % e8));
    at = put_short(at, static_cast<uint32_t>(v / e16));
    at = put_eight(at, static_cast<uint32_t>(v / e8 % e8));
    return put_eight(at, static_cast<uint32_t>(v % e8));
}

static inline char *put_i64(char *at, int64_t v) // "%" PRId64
{
    if (v >= 0)
        return put_u64(at, static_cast<uint64_t>(v));
    *at = '-';
    return put_u64(at + 1, uint64_t{0} - static_cast<uint64_t>(v));
}

static inline void out_done(char *at) { output_used = static_cast<size_t>(at - output_buffer); }

[[maybe_unused]] static inline void out_u64(uint64_t v)
{
    out_done(put_u64(out_room(max_decimal), v));
}

[[maybe_unused]] static inline void out_i64(int64_t v)
{
    out_done(put_i64(out_room(max_decimal), v));
}

// The 128-bit value in pieces of 16 digits, so that only the split divides 128 bits.
[[maybe_unused]] static void out_u128(u128 v)
{
    if (v <= UINT64_MAX)
        return out_u64(static_cast<uint64_t>(v));
    constexpr uint64_t e8 = 100000000, e16 = e8 * e8;
    out_u128(v / e16);
    const uint64_t low = static_cast<uint64_t>(v % e16);
    out_done(put_eight(put_eight(out_room(16), static_cast<uint32_t>(low / e8)),
                       static_cast<uint32_t>(low % e8)));
}

// printf into the output, for text that is not on the path of the answers (--help).
__attribute__((format(printf, 1, 2))) static void out_format(const char *format, ...)
{
    char text[1024];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (n > 0)
        out_bytes(text, static_cast<size_t>(n) < sizeof text ? static_cast<size_t>(n)
                                                             : sizeof text - 1);
}

// After each answered case: at a terminal the answer is shown at once.
static void end_case()
{
    if (output_is_terminal)
        flush_output();
    output_answered = output_used;
}

// Before a case that may take long (the program calls it only then, so that a batch of
// small cases still leaves in whole blocks): the answers so far are written, so that they
// do not wait behind it, nor are lost when the run is stopped during it.
[[maybe_unused]] static void write_pending()
{
    if (output_used > 0)
        flush_output();
}

// At the end of the run: the rest of the output, checked. Returns the exit status.
static int finish()
{
    flush_output();
    return 0;
}

// Opens the next FILE operand. Returns false when none is left.
static bool open_next_operand()
{
    if (operands_left == 0)
        return false;
    const char *name = *operands++;
    operands_left--;
    input_line = 1;
    input_ends_line = false;
    input_is_standard = std::strcmp(name, "-") == 0;
    if (input_is_standard) {
        input_fd = STDIN_FILENO;
        input_name = operands_given ? name : nullptr;
        return true;
    }
    input_name = name;
    do
        input_fd = open(name, O_RDONLY);
    while (input_fd < 0 && errno == EINTR);
    if (input_fd < 0)
        fail_in(name, "%s", std::strerror(errno));
    return true;
}

// Whether a read of fd would return at once: input, its end or an error is waiting. A
// FILE on disk always is; a pipe or terminal is when its writer has got ahead.
static bool input_waiting(int fd)
{
    pollfd request = {fd, POLLIN, 0};
    int ready;
    do
        ready = poll(&request, 1, 0);
    while (ready < 0 && errno == EINTR);
    return ready != 0; // poll failing: the read will tell
}

// Refills the input buffer from the current operand, moving on to the next one at its
// end. Returns false at the end of the last one. A failed read ends the run. The answers
// so far are written before a read that would wait: a batch read from a FILE, or from a
// pipe that keeps ahead of the program, is still written in whole blocks.
static bool refill()
{
    for (;;) {
        if (input_fd < 0 && !open_next_operand())
            return false;
        if ((output_used > 0 || answer_held != nullptr) && !input_waiting(input_fd)) {
            if (answer_held != nullptr)
                answer_held();
            flush_output();
        }
        const ssize_t got = read(input_fd, input_buffer, input_block);
        if (got > 0) {
            input_next = input_buffer;
            input_end = input_buffer + got;
            input_buffer[got] = 0;
            input_ends_line = input_buffer[got - 1] == '\n';
            return true;
        }
        if (got < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                wait_for(input_fd, POLLIN);
                continue;
            }
            if (input_name == nullptr)
                fail("read error: %s", std::strerror(errno));
            fail_in(input_name, "%s", std::strerror(errno));
        }
        // Closed by name, not by descriptor: with standard input closed a FILE is opened
        // as descriptor 0, and a later "-" must then find standard input closed.
        if (!input_is_standard)
            close(input_fd);
        input_fd = -1;
        // The end of the operand ends its last number: a space, read as if it followed,
        // so that "4 9" and "9" in two FILEs are three numbers, as tools that count words
        // or lines see them. A space, not a line end, so that lines count as before.
        input_buffer[0] = ' ';
        input_buffer[1] = 0;
        input_next = input_buffer;
        input_end = input_buffer + 1;
        return true;
    }
}

// The next input byte, or -1 at the end of the input.
static inline int next_byte()
{
    if (input_next == input_end && !refill())
        return -1;
    return *input_next++;
}

// Space, or one of \t \n \v \f \r (9 to 13).
static inline bool is_space(int c) { return c == ' ' || static_cast<unsigned>(c - '\t') < 5; }

static inline bool is_digit(int c) { return static_cast<unsigned>(c - '0') < 10; }

constexpr uint64_t byte_ones = 0x0101010101010101u; // 1 in each byte

// How many of the 8 bytes at p are digits before the first one that is not (0 to 8); SWAR:
// a byte is a digit when its high half is 3 and adding 6 leaves it 3. A carry or borrow
// between bytes only runs towards later bytes, past the first that is no digit.
// The check build compares it with the plain loop.
static inline unsigned leading_digits(const unsigned char *p)
{
    const uint64_t word = load_word(p);
    const uint64_t high = 0xF0 * byte_ones, three = 0x30 * byte_ones;
    const uint64_t not_digit = ((word & high) ^ three) | (((word + 6 * byte_ones) & high) ^ three);
    const unsigned digits = static_cast<unsigned>(std::countr_zero(not_digit)) / 8;
    if constexpr (checked) {
        unsigned plain = 0;
        while (plain < 8 && is_digit(p[plain]))
            plain++;
        check_value("leading_digits", digits, plain, "the word %016" PRIx64, word);
    }
    return digits;
}

// The value of the first `digits` (1 to 8) bytes at p, all digits: the digits moved to the
// top of the word (the first ahead of zeros), then joined in pairs, fours and eights.
// The check build compares it with the plain loop.
static inline uint64_t eight_digits_value(const unsigned char *p, unsigned digits)
{
    uint64_t word = (load_word(p) - '0' * byte_ones) << (8 * (8 - digits));
    word = (word * 10 + (word >> 8)) & 0x00FF00FF00FF00FFu;
    word = (word * 100 + (word >> 16)) & 0x0000FFFF0000FFFFu;
    const uint64_t value = (word * 10000 + (word >> 32)) & 0xFFFFFFFFu;
    if constexpr (checked) {
        uint64_t plain = 0;
        for (unsigned i = 0; i < digits; i++)
            plain = plain * 10 + static_cast<uint64_t>(p[i] - '0');
        check_value("eight_digits_value", value, plain, "'%.*s'", static_cast<int>(digits),
                    reinterpret_cast<const char *>(p));
    }
    return value;
}

// The bits set in x: the line breaks before a place in a block. Without an instruction
// for it (baseline x86-64, most 32-bit and other targets) std::popcount is a call into
// the compiler's runtime; these steps add the bits in pairs, then fours, then bytes, and
// one product sums the eight bytes into the top one (at most 64, so no byte overflows).
[[maybe_unused]] static inline int64_t bits_set(uint64_t x)
{
#if defined(__POPCNT__) || defined(__aarch64__)
    return std::popcount(x);
#else
    x -= x >> 1 & 0x5555555555555555u;
    x = (x & 0x3333333333333333u) + (x >> 2 & 0x3333333333333333u);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return static_cast<int64_t>(x * 0x0101010101010101u >> 56);
#endif
}

// eight_digits_value for 1 to 4 digits, in half the steps.
[[maybe_unused]] static inline uint64_t four_digits_value(const unsigned char *p, unsigned digits)
{
    uint32_t word = (static_cast<uint32_t>(load_word(p)) - '0' * 0x01010101u) << (8 * (4 - digits));
    word = (word * 10 + (word >> 8)) & 0x00FF00FFu;
    const uint64_t value = (word * 100 + (word >> 16)) & 0xFFFFu;
    if constexpr (checked) {
        uint64_t plain = 0;
        for (unsigned i = 0; i < digits; i++)
            plain = plain * 10 + static_cast<uint64_t>(p[i] - '0');
        check_value("four_digits_value", value, plain, "'%.*s'", static_cast<int>(digits),
                    reinterpret_cast<const char *>(p));
    }
    return value;
}

// The first bytes of a token, kept for a message about it.
struct Token {
    unsigned char bytes[shown_bytes];
    size_t length; // bytes of the token read so far (may pass shown_bytes)
    int64_t line;
    const char *name;
};

static void keep(Token &token, int c)
{
    if (token.length < shown_bytes)
        token.bytes[token.length] = static_cast<unsigned char>(c);
    token.length++;
}

// fail for a message about a token: "PROGRAM: FILE: line N: case K: <message>", the case
// named in a program that numbers its cases.
[[noreturn]] __attribute__((format(printf, 2, 3))) static void fail_token(const Token &token,
                                                                           const char *format,
                                                                           ...)
{
    va_list args;
    va_start(args, format);
    fail_with(token.name, token.line, case_number, format, args);
}

// Ends the run on a bad token: "line L: 'TOKEN' is not a decimal integer" or "... is out of
// range (LO to HI)", after "FILE: " when it comes from a FILE. The token is shown by its
// first shown_bytes bytes, by the rule of put_shown, with "..." when it is longer; it is
// read only that far, so an endless token ends the run at once.
// A token out of range is "not a decimal integer" when a byte that is no digit follows
// within those bytes. `ended`: the byte after the token has been read already.
[[noreturn]] static void bad_token(Token &token, bool out_of_range, bool ended, int64_t lo,
                                  uint64_t hi)
{
    for (int c = ended ? -1 : next_byte(); token.length <= shown_bytes && c >= 0 && !is_space(c);
         c = next_byte()) {
        keep(token, c);
        if (!is_digit(c) && token.length <= shown_bytes)
            out_of_range = false;
    }
    char shown[shown_bytes * 4 + 4];
    char *out = shown;
    const size_t kept = token.length < shown_bytes ? token.length : shown_bytes;
    for (const unsigned char *p = token.bytes; p != token.bytes + kept;)
        out = put_shown(out, p, token.bytes + kept);
    std::strcpy(out, token.length > shown_bytes ? "..." : "");
    if (!out_of_range)
        fail_token(token, "'%s' is not a decimal integer", shown);
    fail_token(token, "'%s' is out of range (%" PRId64 " to %" PRIu64 ")", shown, lo, hi);
}

// read_number a byte at a time: for a token that runs past the end of the buffer, and
// for every bad one.
[[gnu::noinline]] static bool read_number_bytewise(Number &number, int64_t lo, uint64_t hi)
{
    int c = next_byte();
    while (is_space(c)) {
        if (c == '\n')
            input_line++;
        c = next_byte();
    }
    if (c < 0)
        return false;
    Token token;
    token.length = 0;
    token.line = input_line;
    token.name = input_name;
    bool negative = false;
    if (c == '-' || c == '+') {
        keep(token, c);
        negative = c == '-';
        c = next_byte();
    }
    const uint64_t limit = negative ? uint64_t{0} - static_cast<uint64_t>(lo) : hi;
    uint64_t magnitude = 0;
    bool any_digit = false;
    for (; is_digit(c); c = next_byte()) {
        keep(token, c);
        any_digit = true;
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        if (magnitude > limit / 10 || (magnitude == limit / 10 && digit > limit % 10))
            bad_token(token, true, false, lo, hi);
        magnitude = magnitude * 10 + digit;
    }
    if (c >= 0 && !is_space(c)) {
        keep(token, c);
        bad_token(token, false, false, lo, hi);
    }
    if (!any_digit)
        bad_token(token, false, true, lo, hi);
    last_place = {token.name, token.line};
    if (c == '\n')
        input_line++;
    number.negative = negative && magnitude != 0;
    number.magnitude = magnitude;
    return true;
}

// read_number_bytewise into a Number of its own: were read_number's passed to it, the
// caller's Number would live in memory on the fast path too, stored by read_number and
// loaded back (10^6 numbers, pinned, median of 9: coinways on amounts 0 to 99 12.3 -> 11.8 ms,
// romancount on n from 1 to 1000 11.1 -> 9.8 ms).
static inline bool read_again(Number &number, int64_t lo, uint64_t hi)
{
    Number slow;
    const bool got = read_number_bytewise(slow, lo, hi);
    number = slow;
    return got;
}

// The end of read_number for a valid token whose last digit is before `end`, a white space.
static inline bool number_read(Number &number, bool negative, uint64_t magnitude,
                               const unsigned char *end)
{
    last_place = {input_name, input_line};
    input_line += *end == '\n';
    input_next = end + 1;
    number.negative = negative && magnitude != 0;
    number.magnitude = magnitude;
    return true;
}

// The check build: the token [p, end) read a digit at a time, as the magnitude read_number
// found in place (a token of at most 19 significant digits, past its sign).
static inline void check_read(const unsigned char *p, const unsigned char *end, uint64_t magnitude)
{
    if constexpr (checked) {
        uint64_t plain = 0;
        for (const unsigned char *d = p + (*p == '-' || *p == '+'); d != end; d++)
            plain = plain * 10 + static_cast<uint64_t>(*d - '0');
        check_value("read_number", magnitude, plain, "'%.*s'", static_cast<int>(end - p),
                    reinterpret_cast<const char *>(p));
    }
}

// Reads the next token as a decimal integer from lo to hi (lo <= 0 <= hi): an optional sign
// and at least one digit, leading zeros allowed. Returns false when the input ends before
// a token begins; any other token ends the run with a message naming it, as soon as it can
// no longer be such a number (a byte that is no digit, or one digit too many).
// A valid token that ends inside the buffer is parsed in place; anything else is read
// again from its first byte by read_number_bytewise, which is also the plain equivalent.
template <Signs signs>
[[maybe_unused]] static inline bool read_number(Number &number, int64_t lo, uint64_t hi)
{
    const unsigned char *p = input_next;
    for (;;) {
        while (is_space(*p)) {
            input_line += *p == '\n'; // no branch on which white space it is
            p++;
        }
        if (p != input_end)
            break;
        input_next = p;
        if (!refill())
            return false;
        p = input_next;
    }
    input_next = p;
    const bool negative = *p == '-';
    const unsigned char *q = p + (negative || *p == '+' ? 1 : 0);
    uint64_t limit = negative ? uint64_t{0} - static_cast<uint64_t>(lo) : hi;
    if constexpr (signs == Signs::random) {
        // The same by masks: g++ branches on the lines above, right where signs are rare
        // (the next token's address is then known before this one's first byte; by masks,
        // coinways on amounts 0 to 99 took 7% longer) and wrong half the time where they
        // are random (polyprint on 3 * 10^5 polynomials: 62.8 ms, by masks 57.2 ms).
        const uint64_t minus = negative, minus_mask = uint64_t{0} - minus;
        q = p + (minus | (*p == '+'));
        limit = ((uint64_t{0} - static_cast<uint64_t>(lo)) & minus_mask) | (hi & ~minus_mask);
    }
    const unsigned digits = leading_digits(q);
    // 1 to 7 digits, leading zeros among them (they add nothing): no branch on them.
    if (digits - 1 < 7) {
        const uint64_t magnitude = eight_digits_value(q, digits);
        q += digits;
        if (q == input_end || !is_space(*q) || magnitude > limit)
            return read_again(number, lo, hi);
        check_read(p, q, magnitude);
        return number_read(number, negative, magnitude, q);
    }
    const unsigned char *first_digit = q;
    while (*q == '0')
        q++;
    const unsigned char *significant = q;
    uint64_t magnitude = 0; // wraps modulo 2^64 past 19 digits, and is then not used
    const unsigned long_digits = q == first_digit ? digits : leading_digits(q);
    if (long_digits > 0) {
        magnitude = eight_digits_value(q, long_digits);
        q += long_digits;
    }
    if (long_digits == 8) {
        // The ninth and tenth digits, those of most 32-bit values, without a branch on
        // whether they are there (the loop's end went wrong on every other 32-bit value:
        // reading and adding up 10^6 numbers in 0..2^31-1 took 12.3 ms by the loop alone,
        // 9.6 ms so; coinways on them 33.6 and 32.6 ms, medians of 21, pinned); the loop
        // then stops at once unless the number is longer. q[1] is still in the buffer: q[0] is
        // at most the 0 after the last byte read, and input_slack bytes follow that.
        // Plain equivalent: the loop alone.
        const uint64_t ninth = static_cast<uint64_t>(q[0] - '0'),
                       tenth = static_cast<uint64_t>(q[1] - '0');
        const uint64_t has_ninth = ninth < 10, has_tenth = has_ninth & (tenth < 10);
        const uint64_t raise = 1 + 9 * has_ninth + 90 * has_tenth; // 10^(digits added)
        magnitude = magnitude * raise + (ninth * (1 + 9 * has_tenth) & (0 - has_ninth)) +
                    (tenth & (0 - has_tenth));
        q += has_ninth + has_tenth;
        while (is_digit(*q)) {
            magnitude = magnitude * 10 + static_cast<uint64_t>(*q - '0');
            q++;
        }
    }
    // 19 digits cannot pass 2^64 - 1; a longer number is left to the bytewise reader.
    if (q == input_end || !is_space(*q) || q == first_digit || q - significant > 19 ||
        magnitude > limit)
        return read_again(number, lo, hi);
    check_read(p, q, magnitude);
    return number_read(number, negative, magnitude, q);
}

// read_number for a 32-bit value from lo to hi (lo <= 0 <= hi).
template <Signs signs>
[[maybe_unused]] static inline bool read_int(int32_t &value, int32_t lo, int32_t hi)
{
    Number number;
    if (!read_number<signs>(number, lo, static_cast<uint64_t>(hi)))
        return false;
    // -magnitude when negative, as (magnitude ^ -1) + 1: no branch on a random sign
    const uint32_t sign = number.negative ? UINT32_MAX : 0;
    value = static_cast<int32_t>((static_cast<uint32_t>(number.magnitude) ^ sign) - sign);
    return true;
}

// Reading a run of numbers a block at a time: up to 64 bytes are sorted into digits, white
// space, signs and newlines, one bit a byte (bit i for the byte i places on), and the
// tokens are then found from those bits alone, so that where a number starts no longer
// waits on the length of the one before it.
constexpr uint64_t byte_highs = 0x80 * byte_ones, byte_lows = 0x7F * byte_ones;

// The high bit of each byte of `word` that is b. No carry crosses a byte: adding 0x7F to
// its low seven bits sets the high bit unless they are all 0.
[[maybe_unused]] static inline uint64_t bytes_equal(uint64_t word, uint64_t b)
{
    const uint64_t x = word ^ (b * byte_ones);
    return ~(((x & byte_lows) + byte_lows) | x) & byte_highs;
}

// The high bits of the bytes of `word`, one a bit, bit i that of byte i: each lands in the
// top byte by one product, and no two of its partial products share a bit.
[[maybe_unused]] static inline uint64_t gather_bits(uint64_t high_bits)
{
    return ((high_bits >> 7) * 0x0102040810204080u) >> 56;
}

// The bytes of a block, one a bit.
struct Classes {
    uint64_t digit, space, line, sign, minus;
};

// Sorts the 8 * words bytes at p (words 2, 4, 6 or 8); the bits past them are 0. By SSE2
// 16 bytes at a time where the machine has it, else a word at a time, most words (digits,
// spaces and newlines alone) by three tests, the others by all.
[[maybe_unused]] static inline Classes classify(const unsigned char *p, unsigned words)
{
    Classes c = {0, 0, 0, 0, 0};
#if defined(__SSE2__) && !defined(BATCHCALC_PLAIN)
    for (unsigned h = 0; h < words / 2; h++) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16 * h));
        // a byte b is in [first, first + n] when min(b - first, n) is b - first
        const auto within = [x](char first, char n) {
            const __m128i t = _mm_sub_epi8(x, _mm_set1_epi8(first));
            return _mm_cmpeq_epi8(_mm_min_epu8(t, _mm_set1_epi8(n)), t);
        };
        const auto bits = [](__m128i bytes) {
            return static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(bytes)));
        };
        const __m128i minus = _mm_cmpeq_epi8(x, _mm_set1_epi8('-'));
        const unsigned at = 16 * h;
        c.digit |= bits(within('0', 9)) << at;
        c.space |= bits(_mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8(' ')), within('\t', 4))) << at;
        c.line |= bits(_mm_cmpeq_epi8(x, _mm_set1_epi8('\n'))) << at;
        c.sign |= bits(_mm_or_si128(minus, _mm_cmpeq_epi8(x, _mm_set1_epi8('+')))) << at;
        c.minus |= bits(minus) << at;
    }
#else
    for (unsigned w = 0; w < words; w++) {
        const uint64_t word = load_word(p + 8 * w);
        // a byte is a digit when its xor with '0' is below 10: adding 0x76 to its low seven
        // bits then leaves the high bit clear
        const uint64_t t = word ^ ('0' * byte_ones);
        const uint64_t digit = ~(((t & byte_lows) + 0x76 * byte_ones) | t) & byte_highs;
        const uint64_t line = bytes_equal(word, '\n');
        uint64_t space = bytes_equal(word, ' ') | line, sign = 0, minus = 0;
        if ((~(digit | space) & byte_highs) != 0) {
            // \t \n \v \f \r: 9 to 13, the low seven bits reaching 9 and not 14
            const uint64_t low = word & byte_lows;
            space |= (low + 0x77 * byte_ones) & ~(low + 0x72 * byte_ones) & ~word & byte_highs;
            minus = bytes_equal(word, '-');
            sign = minus | bytes_equal(word, '+');
        }
        const unsigned at = 8 * w;
        c.digit |= gather_bits(digit) << at;
        c.space |= gather_bits(space) << at;
        c.line |= gather_bits(line) << at;
        c.sign |= gather_bits(sign) << at;
        c.minus |= gather_bits(minus) << at;
    }
#endif
    if constexpr (checked) {
        Classes plain = {0, 0, 0, 0, 0};
        for (unsigned i = 0; i < 8 * words; i++) {
            const uint64_t bit = uint64_t{1} << i;
            plain.digit |= is_digit(p[i]) ? bit : 0;
            plain.space |= is_space(p[i]) ? bit : 0;
            plain.line |= p[i] == '\n' ? bit : 0;
            plain.sign |= p[i] == '-' || p[i] == '+' ? bit : 0;
            plain.minus |= p[i] == '-' ? bit : 0;
        }
        const int shown = static_cast<int>(8 * words);
        const char *text = reinterpret_cast<const char *>(p);
        check_value("classify digits", c.digit, plain.digit, "'%.*s'", shown, text);
        check_value("classify spaces", c.space, plain.space, "'%.*s'", shown, text);
        check_value("classify lines", c.line, plain.line, "'%.*s'", shown, text);
        check_value("classify signs", c.sign, plain.sign, "'%.*s'", shown, text);
        check_value("classify minus", c.minus, plain.minus, "'%.*s'", shown, text);
    }
    return c;
}

// The check build: the k numbers that read_block took from the block at p, on line `line`,
// read again a byte at a time as read_number takes them (white space, a sign, digits, white
// space after them, within lo to hi), with their lines and the place after them.
[[maybe_unused]] static inline void check_block(const unsigned char *p, const int32_t *values,
                                                size_t k, int64_t lo, uint64_t hi, int64_t line)
{
    if constexpr (checked) {
        const unsigned char *q = p;
        int64_t token_line = line;
        for (size_t i = 0; i < k; i++) {
            while (is_space(*q))
                line += *q++ == '\n';
            token_line = line;
            const unsigned char *const first = q;
            const bool negative = *q == '-';
            q += *q == '-' || *q == '+';
            uint64_t magnitude = 0;
            int digits = 0;
            for (; is_digit(*q) && digits < 19; q++, digits++)
                magnitude = magnitude * 10 + static_cast<uint64_t>(*q - '0');
            const uint64_t limit = negative ? uint64_t{0} - static_cast<uint64_t>(lo) : hi;
            const bool taken = digits > 0 && is_space(*q) && magnitude <= limit;
            // what read_int would give, or a value no int32_t has when it would not take it
            const uint64_t plain = !taken ? UINT64_MAX
                                   : negative ? uint64_t{0} - magnitude
                                              : magnitude;
            check_value("read_block", static_cast<uint64_t>(static_cast<int64_t>(values[i])), plain,
                        "'%.*s'", static_cast<int>(q - first),
                        reinterpret_cast<const char *>(first));
            line += *q++ == '\n';
        }
        const int shown = static_cast<int>(q - p);
        const char *text = reinterpret_cast<const char *>(p);
        check_value("read_block's last line", static_cast<uint64_t>(last_place.line),
                    static_cast<uint64_t>(token_line), "'%.*s'", shown, text);
        check_value("read_block's line", static_cast<uint64_t>(input_line),
                    static_cast<uint64_t>(line), "'%.*s'", shown, text);
        check_value("read_block's end", static_cast<uint64_t>(input_next - p),
                    static_cast<uint64_t>(q - p), "'%.*s'", shown, text);
    }
}

// read_ints within one block at input_next, of 8 * words bytes (words 2 to 8, all of them
// read from the input): the numbers it holds whole, each followed by white space in it,
// up to the first byte that is neither (nor a sign before digits after white space), the
// first with more than 16 digits or the first out of range, at most `count`. Returns how
// many it read; input_next, input_line and last_place then stand as after as many calls
// of read_int. What it leaves, read_int reads next.
[[maybe_unused]] static inline size_t read_block(int32_t *values, size_t count, int64_t lo,
                                                 uint64_t hi, Place *place, size_t which,
                                                 unsigned words)
{
    const unsigned char *const p = input_next;
    const Classes c = classify(p, words);
    // A sign is a token's first byte (after white space, or first in the block: input_next
    // always follows white space or starts the input) and has a digit after it.
    const uint64_t bad = ~(c.digit | c.space | c.sign) | (c.sign & ~(c.digit >> 1)) |
                         (c.sign & ~(c.space << 1 | 1));
    const uint64_t before_bad =
        bad == 0 ? ~uint64_t{0} : (uint64_t{1} << std::countr_zero(bad)) - 1;
    uint64_t starts = c.digit & ~(c.digit << 1) & before_bad;
    uint64_t ends = c.space & c.digit << 1 & before_bad; // the white space after each number
    const uint64_t below_lo = uint64_t{0} - static_cast<uint64_t>(lo);
    const uint64_t first_starts = starts, first_ends = ends;
    size_t k = 0;
    // Most blocks hold no minus sign: their numbers are taken with no test of one.
    const auto take = [&]<bool any_minus>() {
        for (; k < count && ends != 0; k++) {
            // neither is 0 here, so the builtin needs no test for 0 (std::countr_zero does)
            const unsigned s = static_cast<unsigned>(__builtin_ctzll(starts));
            const unsigned e = static_cast<unsigned>(__builtin_ctzll(ends));
            const unsigned length = e - s;
            uint64_t magnitude;
            if (length <= 4) {
                magnitude = four_digits_value(p + s, length);
            } else if (length <= 8) {
                magnitude = eight_digits_value(p + s, length);
            } else {
                if (length > 16)
                    return;
                magnitude = eight_digits_value(p + s, length - 8) * 100000000 +
                            eight_digits_value(p + e - 8, 8);
            }
            const bool negative = any_minus && (c.minus << 1 >> s & 1) != 0;
            if (magnitude > (negative ? below_lo : hi))
                return;
            const uint64_t sign = negative ? ~uint64_t{0} : 0;
            values[k] = static_cast<int32_t>((static_cast<uint32_t>(magnitude) ^ sign) - sign);
            if (place != nullptr && k == which)
                *place = {input_name, input_line + bits_set(c.line & ((uint64_t{1} << s) - 1))};
            starts &= starts - 1;
            ends &= ends - 1;
        }
    };
    if (c.minus == 0)
        take.template operator()<false>();
    else
        take.template operator()<true>();
    if (k == 0)
        return 0;
    // the last number's first digit and the white space after it: the highest bits cleared
    const unsigned start = 63 - static_cast<unsigned>(__builtin_clzll(first_starts & ~starts));
    const unsigned end = 63 - static_cast<unsigned>(__builtin_clzll(first_ends & ~ends));
    const int64_t line = input_line;
    last_place = {input_name, line + bits_set(c.line & ((uint64_t{1} << start) - 1))};
    // between the two only the last number's digits, which end no line
    input_line = last_place.line + static_cast<int64_t>(c.line >> end & 1);
    input_next = p + end + 1;
    check_block(p, values, k, lo, hi, line);
    return k;
}

template <Signs signs>
[[maybe_unused]] static inline size_t read_ints(int32_t *values, size_t count, int32_t lo,
                                                int32_t hi, Place *place, size_t which)
{
    // Bytes enough for numbers of 8 bytes each, in pieces of 16, up to 64.
    const unsigned words = count < 8 ? static_cast<unsigned>(count + 1) & ~1u : 8;
    // Sorting bytes a word at a time, a block costs more than it saves unless it holds 8
    // numbers or more (-DPLAIN=ON, pinned, medians of 11: lcgcycle's groups of four, and
    // matchain's chains of 10-digit numbers with tabs and CRLF, took 8% and 16% longer by
    // blocks; chains of numbers from 1 to 100, 11% less): there, after a block that holds
    // fewer, the next 64 calls read without blocks.
#if defined(__SSE2__) && !defined(BATCHCALC_PLAIN)
    constexpr size_t fewest = 1;
#else
    constexpr size_t fewest = 8;
#endif
    static uint32_t calls_without_blocks = 0;
    bool blocks = count >= fewest;
    if constexpr (fewest > 1) {
        if (calls_without_blocks > 0) {
            calls_without_blocks--;
            blocks = false;
        }
    }
    size_t got = 0;
    while (got < count) {
        if (blocks && static_cast<size_t>(input_end - input_next) >= 8 * words) {
            const size_t read = read_block(values + got, count - got, lo, static_cast<uint64_t>(hi),
                                           which >= got ? place : nullptr, which - got, words);
            got += read;
            if (got == count)
                break;
            if (read < fewest) {
                blocks = false;
                calls_without_blocks = 64;
            }
        }
        // What the block could not read: a number at its end or past it, one it refused.
        if (!read_int<signs>(values[got], lo, hi))
            return got;
        if (place != nullptr && got == which)
            *place = last_place;
        got++;
    }
    return got;
}

// "--help": the usage, what the program reads and writes, and the exit status, in lines
// of at most 79 columns, and where the manual is.
static void write_help()
{
    out_format("Usage: %s [OPTION]... [FILE]...\n", program_name);
    write_about();
    out_str("\n"
            "Reads the FILEs in order as one stream, the end of a FILE ending a number; with\n"
            "no FILE, or when FILE is -, reads standard input. Numbers are separated by any\n"
            "white space; a number is an optional + or - and decimal digits.\n"
            "\n"
            "      --help     display this help and exit\n"
            "      --version  output version information and exit\n"
            "\n"
            "Exit status: 0 when every case is answered; 1 on bad input, an unreadable FILE\n"
            "or a write error, after the answers before it (one line on standard error says\n"
            "what and where); 2 for a wrong option.\n"
            "\n");
    out_format("Full documentation: man %s\n", program_name);
}

// "--version", as GNU tools write it: the version, the copyright and the license.
static void write_version()
{
    out_format("%s (batchcalc) %s\n", program_name, BATCHCALC_VERSION);
    out_str("Copyright (C) 2026-2027 batchcalc developers.\n"
            "License MIT: <https://opensource.org/licenses/MIT>.\n"
            "This is free software: you are free to change and redistribute it.\n"
            "There is NO WARRANTY, to the extent permitted by law.\n");
}

// Whether `arg`, "--" and at least one more byte, abbreviates the long option `name`, as
// GNU tools take any unambiguous prefix of one: --help and --version share no first
// letter, so every prefix is unambiguous. What follows a "=" is the option's argument.
static bool abbreviates(const char *arg, const char *name)
{
    const size_t n = std::strcspn(arg, "=");
    return n > 2 && n <= std::strlen(name) && std::strncmp(arg, name, n) == 0;
}

// A wrong option ends the run with exit status 2 and two lines on standard error, as GNU
// tools write them: "invalid option -- 'x'" for a short option, by its first character,
// "unrecognized option '--x'" for a long one, shown by the rule of put_shown, and
// "option '--help' doesn't allow an argument" for --help=ARG (`takes_none`: the option).
[[noreturn]] static void wrong_option(const char *arg, const char *takes_none = nullptr)
{
    static char message[1024];
    std::setvbuf(stderr, message, _IOFBF, sizeof message);
    std::fprintf(stderr, "%s: ", program_name);
    if (takes_none != nullptr) {
        std::fprintf(stderr, "option '%s' doesn't allow an argument", takes_none);
    } else if (arg[1] == '-') {
        std::fputs("unrecognized option '", stderr);
        show(arg, std::strlen(arg));
    } else {
        const unsigned char *first = reinterpret_cast<const unsigned char *>(arg + 1);
        const size_t length = printable_length(first, std::strlen(arg + 1));
        std::fputs("invalid option -- '", stderr);
        show(arg + 1, length > 0 ? length : 1);
    }
    if (takes_none == nullptr)
        std::fputc('\'', stderr);
    std::fprintf(stderr, "\nTry '%s --help' for more information.\n", program_name);
    std::exit(2);
}

// Reads the command line: --help and --version (or an abbreviation) answer and end the
// run, "--" ends the options, "-" and every other argument not starting with "-" is a
// FILE operand; any other option ends the run with exit status 2 before anything is read.
static void start(int argc, char **argv)
{
    output_is_terminal = isatty(STDOUT_FILENO) == 1;
    std::set_new_handler(out_of_memory);
    int files = 0;
    bool options = true;
    for (int i = 1; i < argc; i++) {
        char *arg = argv[i];
        if (options && std::strcmp(arg, "--") == 0) {
            options = false;
        } else if (!options || arg[0] != '-' || arg[1] == '\0') {
            argv[1 + files++] = arg; // operands keep their order, ahead of what is left
        } else if (abbreviates(arg, "--help") || abbreviates(arg, "--version")) {
            const char *option = abbreviates(arg, "--help") ? "--help" : "--version";
            if (std::strchr(arg, '=') != nullptr)
                wrong_option(arg, option);
            if (option[2] == 'h')
                write_help();
            else
                write_version();
            std::exit(finish());
        } else {
            wrong_option(arg);
        }
    }
    static char standard_input[] = "-";
    static char *no_operand[] = {standard_input};
    operands = files > 0 ? argv + 1 : no_operand;
    operands_left = files > 0 ? files : 1;
    operands_given = files > 0;
}
} // namespace edge
// ==== edge definitions: end ====
