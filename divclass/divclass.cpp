// divclass: reads numbers until 0 and classifies each by the sum of its proper divisors
// (its divisors below itself): DEFICIENT, PERFECT or ABUNDANT. Writes "PERFECTION OUTPUT"
// after the first read, one line per number, and "END OF OUTPUT" after the 0.
//
// Numbers run from -2147483648 to 18446744073709551615 (min_number to max_number). A
// number below 2^32 is classified as the unsigned 32-bit value with its bits (-6 as
// 4294967290); a larger one as itself. Each is written back as its decimal value. The end
// of the input where a number would begin counts as the 0.
//
// Method: a number below 16384 is looked up in a table made by the compiler (and its line
// kept once written). Otherwise the divisor sum is the product of (1 + p + ... + p^e)
// over the prime powers p^e of n, found by trial division by the primes below 4096, then
// for what remains a deterministic Miller-Rabin test, and Pollard-Brent modulo it in
// Montgomery form (below 2^32, trial division by the primes to 65536 instead). sigma(n)/n < e^gamma ln ln n +
// 0.6483 / ln ln n (Robin) is below 7 for n < 2^64, so the sum is exact in 128 bits.
// As in the classic trial division, a sum that already passes the number ends the work;
// so does an upper bound on the sum that stays below it, after each group of eight
// primes. Time: about n^(1/4) steps for the hardest 64-bit numbers (2^10 times two primes
// near 2^26, near the abundance threshold: 0.1 ms), tens of nanoseconds for most.
#include <bit>
#include <cstdint>

constexpr const char *program_name = "divclass";

// The numbers accepted: the 32-bit negative range and every unsigned 64-bit value.
constexpr int64_t min_number = INT32_MIN;
constexpr uint64_t max_number = UINT64_MAX;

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

// The value classified: a negative number as the unsigned 32-bit value with its bits.
static uint64_t classified_value(const edge::Number &number)
{
    return number.negative ? (uint64_t(1) << 32) - number.magnitude : number.magnitude;
}

// ---- Arithmetic modulo an odd n < 2^64 in Montgomery form (x stands for x * 2^64 mod n).

struct Modulus {
    uint64_t n;
    uint64_t inverse; // n^-1 mod 2^64
    uint64_t one;     // 2^64 mod n
    uint64_t r2;      // 2^128 mod n
};

static Modulus make_modulus(uint64_t n)
{
    Modulus m;
    m.n = n;
    uint64_t x = n; // correct to 3 bits for odd n; each step doubles the bits
    for (int i = 0; i < 5; i++)
        x *= 2 - n * x;
    m.inverse = x;
    m.one = (0 - n) % n;
    m.r2 = static_cast<uint64_t>(static_cast<u128>(m.one) * m.one % n);
    return m;
}

// t / 2^64 mod n for t < n * 2^64: t - q n with q = t n^-1 mod 2^64 has its low 64 bits
// zero, so the result is the difference of the high halves, in (-n, n).
static uint64_t reduce(const Modulus &m, u128 t)
{
    uint64_t q = static_cast<uint64_t>(t) * m.inverse;
    uint64_t high = static_cast<uint64_t>(t >> 64);
    uint64_t qn_high = static_cast<uint64_t>((static_cast<u128>(q) * m.n) >> 64);
    return high >= qn_high ? high - qn_high : high - qn_high + m.n;
}

static uint64_t mul(const Modulus &m, uint64_t a, uint64_t b)
{
    return reduce(m, static_cast<u128>(a) * b);
}

static uint64_t to_form(const Modulus &m, uint64_t a)
{
    return mul(m, a % m.n, m.r2);
}

// a + b mod n for a, b < n; the sum may pass 2^64, and then the wrapped difference is right.
static uint64_t add(const Modulus &m, uint64_t a, uint64_t b)
{
    uint64_t s = a + b;
    return (s < a || s >= m.n) ? s - m.n : s;
}

// Binary gcd with the swap done by min and an absolute difference, so that the loop has
// no unpredictable branch.
static uint64_t gcd(uint64_t a, uint64_t b)
{
    if (a == 0 || b == 0)
        return a | b;
    const int shift = std::countr_zero(a | b);
    b >>= std::countr_zero(b);
    int az = std::countr_zero(a);
    while (a != 0) {
        a >>= az;
        const uint64_t diff = a > b ? a - b : b - a;
        az = std::countr_zero(diff); // 64 when a == b: then a becomes 0 and the loop ends
        b = a < b ? a : b;
        a = diff;
    }
    return b << shift;
}

// The strong probable-prime test of odd n > 37 to three bases at once: their three chains
// of products are independent, so the processor overlaps them (about the cost of one).
static bool strong_probable_prime3(const Modulus &m, const uint64_t base[3])
{
    uint64_t d = m.n - 1;
    const int s = std::countr_zero(d);
    d >>= s;
    uint64_t x[3], b[3];
    for (int j = 0; j < 3; j++) {
        x[j] = m.one;
        b[j] = to_form(m, base[j]);
    }
    for (; d; d >>= 1) {
        for (int j = 0; j < 3; j++) {
            if (d & 1)
                x[j] = mul(m, x[j], b[j]);
            b[j] = mul(m, b[j], b[j]);
        }
    }
    const uint64_t minus_one = m.n - m.one;
    for (int j = 0; j < 3; j++) {
        bool passed = x[j] == m.one || x[j] == minus_one;
        for (int r = 1; r < s && !passed; r++) {
            x[j] = mul(m, x[j], x[j]);
            passed = x[j] == minus_one;
        }
        if (!passed)
            return false;
    }
    return true;
}

// Deterministic Miller-Rabin for an odd n > 37: the bases 2, 7, 61 decide every n below
// 4759123141, the first twelve primes every n below 3.3 * 10^24.
static bool is_prime(uint64_t n)
{
    static const uint64_t small_bases[3] = {2, 7, 61};
    static const uint64_t large_bases[12] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
    const Modulus m = make_modulus(n);
    if (n < (uint64_t(1) << 32))
        return strong_probable_prime3(m, small_bases);
    for (int i = 0; i < 12; i += 3)
        if (!strong_probable_prime3(m, large_bases + i))
            return false;
    return true;
}

// A proper factor of an odd composite n by Pollard's rho with Brent's cycle finding: two
// walks x -> x^2 + c at once, with neighbouring c, whose chains of products the processor
// overlaps, so that the first of the two to meet its cycle ends the search. Their
// differences are multiplied together 128 steps at a time before one gcd. When a batch
// overshoots (gcd n), each walk replays it step by step; when that fails too, two new c.
static uint64_t find_factor(uint64_t n)
{
    const Modulus m = make_modulus(n);
    const uint64_t batch = 128;
    for (uint64_t c0 = 1;; c0 += 2) {
        const uint64_t c[2] = {to_form(m, c0), to_form(m, c0 + 1)};
        uint64_t y[2] = {to_form(m, 2), to_form(m, 2)}, x[2], saved[2], q = m.one, g = 1;
        uint64_t steps = 0; // in the last batch
        // Every factor exceeds 4096, so no cycle is much shorter than 16 steps.
        for (uint64_t r = 16; g == 1; r *= 2) {
            x[0] = y[0];
            x[1] = y[1];
            for (uint64_t i = 0; i < r; i++) {
                y[0] = add(m, mul(m, y[0], y[0]), c[0]);
                y[1] = add(m, mul(m, y[1], y[1]), c[1]);
            }
            for (uint64_t k = 0; k < r && g == 1; k += batch) {
                saved[0] = y[0];
                saved[1] = y[1];
                steps = batch < r - k ? batch : r - k;
                for (uint64_t i = 0; i < steps; i++) {
                    y[0] = add(m, mul(m, y[0], y[0]), c[0]);
                    y[1] = add(m, mul(m, y[1], y[1]), c[1]);
                    uint64_t d0 = x[0] > y[0] ? x[0] - y[0] : y[0] - x[0];
                    uint64_t d1 = x[1] > y[1] ? x[1] - y[1] : y[1] - x[1];
                    q = mul(m, q, mul(m, d0, d1));
                }
                g = gcd(q, n);
            }
        }
        if (g != n)
            return g;
        for (int j = 0; j < 2; j++) {
            uint64_t z = saved[j];
            for (uint64_t i = 0; i < steps; i++) {
                z = add(m, mul(m, z, z), c[j]);
                g = gcd(x[j] > z ? x[j] - z : z - x[j], n);
                if (g != 1)
                    break;
            }
            if (g != 1 && g != n)
                return g;
        }
    }
}

// floor(sqrt(n)) for n > 0 by Newton's method in integers, from 2^ceil(bits / 2), which is
// not below the root: each step stays at or above it until the first that would not
// decrease. In integers rather than by the library's sqrt, so that the program does not
// load libm at start-up for a step that few numbers take.
static uint64_t integer_sqrt(uint64_t n)
{
    uint64_t x = uint64_t{1} << ((std::bit_width(n) + 1) / 2);
    for (uint64_t y = (x + n / x) / 2; y < x; y = (x + n / x) / 2)
        x = y;
    return x;
}

// ---- Trial division by the odd primes below 65536, each as a multiplication by its
// inverse modulo 2^64: p divides n exactly when n * p^-1 mod 2^64 is at most
// (2^64 - 1) / p, and that product is then the quotient. The table is built by the
// compiler.

struct SmallPrime {
    uint64_t p, inverse, limit;
};
constexpr uint64_t small_prime_end = 65536;
constexpr int small_prime_count = 6541; // the odd primes below 65536
// The first trial division stops here; each bound past it leaves fewer numbers to factor
// (the upper bound on the sum of the rest tightens with the least prime it may hold).
// 4096 measured against 256 to 16384 by powers of 2 on uniform 64-bit numbers: 61 ns a
// number, against 289 ns at 256, 70 at 2048 and 56 at 8192; on uniform 31-bit numbers
// 42 ns from 1024 up (38 at 512, 43 at 256); numbers 2^k p q near the abundance
// threshold 22 us instead of 30 at 256.
constexpr uint64_t trial_bound = 4096;
constexpr int below_bound = 563; // the odd primes below trial_bound

struct SmallPrimes {
    SmallPrime prime[small_prime_count];
};

constexpr SmallPrimes make_small_primes()
{
    SmallPrimes t{};
    bool composite[small_prime_end] = {};
    int count = 0;
    for (uint64_t p = 3; p < small_prime_end; p += 2) {
        if (composite[p])
            continue;
        for (uint64_t k = p * p; k < small_prime_end; k += 2 * p)
            composite[k] = true;
        uint64_t x = p; // right to 3 bits for odd p; each step doubles them
        for (int i = 0; i < 5; i++)
            x *= 2 - p * x;
        t.prime[count++] = {p, x, UINT64_MAX / p};
    }
    return t;
}

constexpr SmallPrimes small = make_small_primes();
constexpr const SmallPrime *small_primes = small.prime;
static_assert(small_primes[small_prime_count - 1].p == 65521);
static_assert(small_primes[below_bound - 1].p < trial_bound &&
              small_primes[below_bound].p > trial_bound);

// The least prime factor of a composite n < 2^32 with none below 4096: one of the primes
// below 65536. Faster than rho here: the checks are independent of each other, and the
// least factor is usually small.
static uint64_t least_factor(uint64_t n)
{
    for (int i = below_bound; i < small_prime_count; i++) {
        const SmallPrime &s = small_primes[i];
        if (n * s.inverse <= s.limit)
            return s.p;
    }
    return find_factor(n); // not reached: a composite n < 2^32 has a factor below 65536
}

// Appends the prime factors of n > 1, which has no prime factor below 4096, with their
// multiplicity (at most 5 of them, since 4096^6 > 2^64).
static void collect_primes(uint64_t n, uint64_t *primes, int &count)
{
    if (n < trial_bound * trial_bound || is_prime(n)) {
        primes[count++] = n;
        return;
    }
    uint64_t d = integer_sqrt(n);
    if (d * d != n)
        d = n < (uint64_t(1) << 32) ? least_factor(n) : find_factor(n);
    collect_primes(d, primes, count);
    collect_primes(n / d, primes, count);
}

// 1 + p + ... + p^e: below 2 p^e <= 2n.
static u128 power_sum(uint64_t p, int e)
{
    u128 sum = 1, term = 1;
    for (int i = 0; i < e; i++) {
        term *= p;
        sum += term;
    }
    return sum;
}

// The sum of the divisors of n > 1 that has no prime factor below 4096, from its primes.
static u128 large_divisor_sum(uint64_t n)
{
    uint64_t primes[8];
    int count = 0;
    collect_primes(n, primes, count);
    for (int i = 1; i < count; i++) // insertion sort, so that equal primes stand together
        for (int j = i; j > 0 && primes[j - 1] > primes[j]; j--) {
            uint64_t t = primes[j];
            primes[j] = primes[j - 1];
            primes[j - 1] = t;
        }
    u128 sigma = 1;
    for (int i = 0; i < count;) {
        int j = i;
        while (j < count && primes[j] == primes[i])
            j++;
        sigma *= power_sum(primes[i], j - i);
        i = j;
    }
    return sigma;
}

enum Class { deficient, perfect, abundant };

// The trial division takes the primes below 4096 eight at a time (`trial_group`), tested
// independently of each other since most divide nothing, and after each group bounds the
// divisor sum of what is left (`bounded_class`), which decides most numbers long before
// the last group. 8 measured against 4, 6, 12 and 16 on uniform 31-bit numbers: 43 ns a
// number against 46 to 51.
constexpr int trial_group = 8;
constexpr int trial_groups = (below_bound + trial_group - 1) / trial_group;

// After group g the rest m > 1 has only prime factors of at least P, the next prime; below
// 2^w it has at most k of them, for the largest k with P^k < 2^w. Row g of the table holds
// P^k and (P - 1)^k for every w.
struct FactorBound {
    uint64_t power, less; // P^k, (P - 1)^k
};

struct FactorBounds {
    FactorBound row[trial_groups][65];
};

constexpr FactorBounds make_factor_bounds()
{
    FactorBounds t{};
    for (int g = 0; g < trial_groups; g++) {
        const uint64_t p = small_primes[(g + 1) * trial_group < below_bound
                                            ? (g + 1) * trial_group
                                            : below_bound].p;
        for (int w = 1; w <= 64; w++) {
            const uint64_t top = w == 64 ? UINT64_MAX : (uint64_t{1} << w) - 1;
            uint64_t power = 1, less = 1;
            while (power <= top / p) {
                power *= p;
                less *= p - 1;
            }
            t.row[g][w] = {power, less};
        }
    }
    return t;
}

constexpr FactorBounds factor_bounds = make_factor_bounds();

// Whether bounds on sigma(rest) decide the class of n = part * rest, rest > 1 with only
// prime factors of at least P, from the divisor sum sigma of part; sets it if so:
// - rest has the divisors 1 and rest at least: when sigma (rest + 1) already passes 2n,
//   n is abundant, as the classic trial division stops once its sum passes the number;
// - each prime power p^e of rest has sigma(p^e) < p^e p / (p - 1) <= p^e P / (P - 1), and
//   rest has at most k distinct primes (`FactorBound`), so sigma(rest) < rest (P/(P-1))^k;
//   when sigma P^k <= 2 part (P - 1)^k, sigma(n) < 2n: deficient.
// Exact: sigma < 7 part (see `classify`) and P^k < 2 rest, so every side stays below
// 14 * 2^64.
static bool bounded_class(u128 sigma, uint64_t part, uint64_t rest, u128 twice, int group,
                          Class &c)
{
    const FactorBound &b = factor_bounds.row[group][std::bit_width(rest)];
    if (sigma * (static_cast<u128>(rest) + 1) > twice)
        c = abundant;
    else if (sigma * b.power <= static_cast<u128>(part) * 2 * b.less)
        c = deficient;
    else
        return false;
    return true;
}

// Divides the primes of one group out of rest, multiplying part by what is taken out and
// sigma by its divisor sum.
static void divide_group(int group, uint64_t &rest, uint64_t &part, u128 &sigma)
{
    const int begin = group * trial_group;
    const int end = begin + trial_group < below_bound ? begin + trial_group : below_bound;
    bool any = false;
    for (int j = begin; j < end; j++)
        any |= rest * small_primes[j].inverse <= small_primes[j].limit;
    if (!any)
        return;
    for (int j = begin; j < end; j++) {
        const SmallPrime &s = small_primes[j];
        int e = 0;
        for (uint64_t q = rest * s.inverse; q <= s.limit; q = rest * s.inverse) {
            rest = q;
            part *= s.p;
            e++;
        }
        if (e)
            sigma *= power_sum(s.p, e);
    }
}

// The classes of the numbers below small_end, the classic range (to 10^4) and more, made
// by the compiler from a sieve of divisor sums, two bits a number (4 KiB): a number there
// costs one lookup.
constexpr uint32_t small_end = 16384;

struct SmallClasses {
    uint8_t packed[small_end / 4]; // number n in bits 2 (n % 4) and up of byte n / 4
};

constexpr SmallClasses make_small_classes()
{
    SmallClasses t{};
    uint32_t proper[small_end] = {}; // the sum of the proper divisors
    for (uint32_t d = 1; d < small_end / 2; d++)
        for (uint32_t n = 2 * d; n < small_end; n += d)
            proper[n] += d;
    for (uint32_t n = 1; n < small_end; n++) {
        const Class c = proper[n] < n ? deficient : proper[n] == n ? perfect : abundant;
        t.packed[n / 4] = static_cast<uint8_t>(t.packed[n / 4] | c << (2 * (n % 4)));
    }
    return t;
}

constexpr SmallClasses small_classes = make_small_classes();
static_assert((small_classes.packed[28 / 4] >> (2 * (28 % 4)) & 3) == perfect &&
              (small_classes.packed[8128 / 4] >> (2 * (8128 % 4)) & 3) == perfect);

// The proper divisors of n >= 1 sum to sigma(n) - n, compared with n. sigma is
// multiplicative: the trial division by the primes below 4096 gives the divisor sum of the
// part of n they make up, and the bounds end the work where they can; once the square of
// the next prime passes what is left, that is 1 or a prime; otherwise it is factored.
// sigma(n)/n < e^gamma ln ln n + 0.6483 / ln ln n (Robin) is below 7 for n < 2^64, so
// every sum stays below 7 * 2^64.
static Class classify(uint64_t n)
{
    if (n < small_end)
        return static_cast<Class>(small_classes.packed[n / 4] >> (2 * (n % 4)) & 3);
    const u128 twice = static_cast<u128>(n) * 2;
    const int twos = std::countr_zero(n);
    uint64_t rest = n >> twos, part = uint64_t{1} << twos;
    u128 sigma = (static_cast<u128>(1) << (twos + 1)) - 1;
    for (int g = 0; g < trial_groups; g++) {
        const uint64_t p = small_primes[g * trial_group].p;
        if (p * p > rest)
            break;
        divide_group(g, rest, part, sigma);
        if (rest == 1)
            break;
        if (Class c; bounded_class(sigma, part, rest, twice, g, c))
            return c;
    }
    if (rest > 1)
        sigma *= large_divisor_sum(rest);
    return sigma < twice ? deficient : sigma == twice ? perfect : abundant;
}

static void write_about()
{
    edge::out_format("Reads numbers (each from %" PRId64 " to %" PRIu64 ") until a 0 and\n"
                     "classifies each by the sum of its proper divisors: DEFICIENT, PERFECT or\n"
                     "ABUNDANT (a negative number as the unsigned 32-bit value with its bits).\n"
                     "\n"
                     "Example: echo 6 0 | %s   writes\n"
                     "PERFECTION OUTPUT\n"
                     "    6  PERFECT\n"
                     "END OF OUTPUT\n",
                     min_number, max_number, program_name);
}

// "%5s  DEFICIENT\n", "%5s  PERFECT\n" or "%5s  ABUNDANT\n" with the number as read.
// The line is stored in whole words: eight spaces, the number after as many of them as
// it is short of five bytes, then the word, each store written over by the next.
// Looked up rather than switched on: written from constants, the words became immediate
// fragments in the code ("  PERFEC"), which a spelling check of the package reads as a
// misspelt word.
struct Word {
    char text[16];
    size_t length;
};
static constexpr Word words[] = {
    {"  DEFICIENT\n", 12}, {"  PERFECT\n", 10}, {"  ABUNDANT\n", 11}};
constexpr size_t longest_word = 12;
constexpr bool words_measured()
{
    for (const Word &word : words) {
        size_t length = 0;
        while (word.text[length] != '\0')
            length++;
        if (length != word.length || length > longest_word)
            return false;
    }
    return true;
}
static_assert(words_measured(), "each word's length is that of its text, the longest at most");

// The check build: the line at [at, end) of `kernel` against the plain line by snprintf.
static void check_line(const char *kernel, const char *at, const char *end,
                       const edge::Number &number, Class c)
{
    if constexpr (edge::checked) {
        char shown[24], plain[48];
        std::snprintf(shown, sizeof shown, "%s%" PRIu64, number.negative ? "-" : "",
                      number.magnitude);
        const int length = std::snprintf(plain, sizeof plain, "%5s%s", shown, words[c].text);
        edge::check_text(kernel, at, static_cast<size_t>(end - at), plain,
                         static_cast<size_t>(length), "%s", shown);
    }
}

static void write_class(const edge::Number &number, Class c)
{
    char text[1 + edge::max_decimal + 11] = {}; // sign, digits, and the 7 bytes put_u64
                                                // may write past them, copied whole below
    char *end = text;
    if (number.negative)
        *end++ = '-';
    end = edge::put_u64(end, number.magnitude); // "%" PRIu64
    const size_t length = static_cast<size_t>(end - text);
    const size_t pad = length < 5 ? 5 - length : 0;
    char *at = edge::out_room(8 + sizeof text + sizeof words[0].text);
    std::memcpy(at, "        ", 8);
    std::memcpy(at + pad, text, sizeof text);
    std::memcpy(at + pad + length, words[c].text, sizeof words[c].text);
    check_line("write_class", at, at + pad + length + words[c].length, number, c);
    edge::out_done(at + pad + length + words[c].length);
}

// The lines of the numbers below small_end, each kept once written and copied whole when
// the number comes again (as it does, in the classic range): 32 bytes a line, the longest
// being 5 + 12, its length in the last byte (0: not written yet); 512 KiB, touched only
// where numbers come.
constexpr size_t line_slot = 32;
constexpr size_t decimal_length(uint64_t v) { return v < 10 ? 1 : 1 + decimal_length(v / 10); }
static_assert((decimal_length(small_end - 1) > 5 ? decimal_length(small_end - 1) : 5) +
                      longest_word <
                  line_slot,
              "a cached line fits its slot, before the byte of its length");
static char line_cache[small_end][line_slot];

static void write_small(const edge::Number &number, uint32_t n)
{
    char *slot = line_cache[n];
    if (slot[line_slot - 1] == 0) {
        char *start = edge::out_room(2 * 64); // write_class's room, which it then finds
        write_class(number, classify(n));
        const size_t length = static_cast<size_t>(edge::output_buffer + edge::output_used - start);
        std::memcpy(slot, start, length);
        slot[line_slot - 1] = static_cast<char>(length);
        return;
    }
    char *at = edge::out_room(line_slot);
    std::memcpy(at, slot, line_slot);
    if constexpr (edge::checked)
        check_line("line_cache", at, at + slot[line_slot - 1], number, classify(n));
    edge::out_done(at + slot[line_slot - 1]);
}

int main(int argc, char **argv)
{
    edge::start(argc, argv);
    edge::Number number;
    bool more = edge::read_number(number, min_number, max_number);
    edge::out_str("PERFECTION OUTPUT\n");
    while (more && number.magnitude != 0) {
        if (const uint64_t value = classified_value(number); value < small_end)
            write_small(number, static_cast<uint32_t>(value));
        else
            write_class(number, classify(value));
        edge::end_case();
        more = edge::read_number(number, min_number, max_number);
    }
    edge::out_str("END OF OUTPUT\n");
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
