// lcgcycle: reads groups of four numbers, multiplier a, increment c, modulus m and seed,
// until 0 0 0 0, and writes for each the length of the cycle that the sequence
// x -> (a*x + c) rem m falls into, the remainder truncated toward zero (sign of the
// dividend), values before the cycle not counted: "Case 1: 6".
//
// Any 32-bit a, c, seed and m != 0 are answered exactly in bounded memory (at most 11.5 MB
// of tables of orders modulo the primes below 10^4, made as they are asked). With M = |m|
// (x rem m = x rem M) the residue r = x mod M in [0, M) follows the plain affine map
// r -> (a*r + c) mod M whatever the signs, since x' = a*x + c - q*M. Its eventual period L
// comes from number theory (`residue_period`). After the first step every value lies in
// (-M, M) and is r or r - M: the residue and a sign bit. One lap of the residue cycle maps
// the sign bit by a function S of one bit, so the cycle of values is L or 2L long, 2L
// exactly when S is the negation (`sign_flips`), which needs a < 0, L odd, and no residue
// of the cycle outside a range: the only case that walks (at most L steps, about 2 ns
// each), or, when few residues lie outside, looks each one up on the cycle.
//
// Numbers are in the 32-bit range. The end of the input where a group would begin ends the
// run as 0 0 0 0 does; a group cut short, or a modulus of 0, is refused.
#include <cinttypes>
#include <cstdint>
#include <numeric>

constexpr const char *program_name = "lcgcycle";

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

static edge::Place modulus_place = {nullptr, 1}; // where the modulus of the group read stands

// Reads multiplier, increment, modulus and seed into slots 0 to 3. Returns false at the
// end of the input before a group.
static bool read_group(int32_t slot[4])
{
    const size_t read = edge::read_ints(slot, 4, INT32_MIN, INT32_MAX, &modulus_place, 2);
    if (read == 0)
        return false;
    if (read < 4)
        edge::fail_at(edge::end_place(), "input ends inside a group of four numbers (%d read)",
                      static_cast<int>(read));
    return true;
}

// Trial division tables, built by the compiler. The odd primes below 46341 > sqrt(2^31)
// are enough to factor every modulus and every p - 1; each comes with its inverse modulo
// 2^32, since an odd p divides n < 2^32 exactly when n * p^-1 mod 2^32 is at most
// (2^32 - 1) / p, and that product is then n / p: one multiplication per prime tried.
// Below 2^16 each odd number's least prime factor (below 256 for a composite) is looked
// up instead, as its index among the primes, so that factoring a small number costs one
// lookup per prime factor.
struct OddPrime {
    uint32_t p, inverse, limit;
};
constexpr uint32_t prime_table_end = 46341;
constexpr int odd_prime_count = 4791;
// 2^16: every classic modulus (to 10001) and p - 1 for each of its primes lie below;
// 64 KiB. Numbers above are trial-divided down into it.
constexpr uint32_t least_table_end = 65536;
// In the least-factor table: a prime is marked, with its own index, or with beyond_table
// from 46341 on (and for 1).
constexpr uint16_t prime_mark = 0x8000, beyond_table = 0xFFFF;

struct PrimeTables {
    OddPrime odd_prime[odd_prime_count];
    uint64_t magic[odd_prime_count];     // for the reduction modulo each (`Modulus`)
    uint16_t least[least_table_end / 2]; // for 2i + 1
};

constexpr PrimeTables make_prime_tables()
{
    PrimeTables t{};
    for (uint16_t &k : t.least)
        k = beyond_table;
    int count = 0;
    for (uint32_t n = 3; n < prime_table_end; n += 2) {
        if (t.least[n / 2] != beyond_table)
            continue;
        uint32_t inverse = n; // right to 3 bits for odd n; each step doubles them
        for (int k = 0; k < 4; k++)
            inverse *= 2 - n * inverse;
        t.odd_prime[count] = {n, inverse, UINT32_MAX / n};
        t.magic[count] = UINT64_MAX / n;
        t.least[n / 2] = static_cast<uint16_t>(prime_mark | count);
        for (uint32_t j = n * n; j < least_table_end; j += 2 * n)
            if (t.least[j / 2] == beyond_table)
                t.least[j / 2] = static_cast<uint16_t>(count);
        count++;
    }
    return t;
}

constexpr PrimeTables tables = make_prime_tables();
static_assert(tables.odd_prime[odd_prime_count - 1].p == 46337);

// The prime factorisation of 1 <= n <= 2^31: at most 10 distinct primes (their product
// passes 2^31 at 11). Time: one lookup per prime factor below 2^16; above, O(sqrt(p2) /
// log p2) multiplications for the second largest prime factor p2, since trial division
// stops once the next prime squared passes what is left.
struct Factors {
    int count;
    uint32_t prime[10];
    int power[10];
    int index[10]; // in the table of odd primes, or -1
};

static void add_factor(Factors &f, uint32_t p, int e, int index)
{
    f.prime[f.count] = p;
    f.power[f.count] = e;
    f.index[f.count++] = index;
}

static void divide_out(Factors &f, uint32_t &n, int index)
{
    const OddPrime &q = tables.odd_prime[index];
    int e = 0;
    for (; n * q.inverse <= q.limit; e++)
        n *= q.inverse;
    add_factor(f, q.p, e, index);
}

static Factors factor(uint32_t n)
{
    Factors f{};
    if (int twos = std::countr_zero(n)) {
        add_factor(f, 2, twos, -1);
        n >>= twos;
    }
    for (int i = 0; i < odd_prime_count && n >= least_table_end; i++) {
        const OddPrime &q = tables.odd_prime[i];
        if (q.p * q.p > n)
            break;
        if (n * q.inverse <= q.limit)
            divide_out(f, n, i);
    }
    if (n >= least_table_end) { // no prime factor up to its square root
        add_factor(f, n, 1, -1);
        return f;
    }
    for (uint16_t k; n > 1; divide_out(f, n, k))
        if ((k = tables.least[n / 2]) & prime_mark) {
            add_factor(f, n, 1, k == beyond_table ? -1 : k - prime_mark);
            break;
        }
    return f;
}

// The moduli of the classic range, 1 to 10001, by their prime powers, made by the
// compiler (100 KB, with the reciprocals and bounds below 230 KB), so that a case there
// factors nothing and divides nothing: up to 5 parts (2 3 5 7 11 13 passes 10001), each
// the index of its odd prime among the tables' primes (11 bits, or two_part for 2) with
// the exponent above it; 0 ends a shorter list.
constexpr uint32_t classic_end = 10002;
constexpr int most_parts = 5;
constexpr uint16_t two_part = 0x7FF;
// With each odd part comes a bound on what its period shares with those of the parts
// before it (`lcm_within`): every period of a part p^e divides p^e (p - 1) (a power of p,
// or an order modulo p^k), so the gcd with the least common multiple before it divides
// sharing = gcd(lcm of the earlier p^e (p - 1), p^e (p - 1)), below 64 for all but 61
// parts (then 0: unbounded); 1 for the first.
constexpr uint32_t sharing_end = 64;
struct ClassicModuli {
    uint16_t part[classic_end][most_parts];
    uint8_t sharing[classic_end][most_parts];
    uint64_t reciprocal[classic_end]; // for `classic_residue`
};

constexpr ClassicModuli make_classic_moduli()
{
    ClassicModuli t{};
    for (uint32_t n = 1; n < classic_end; n++)
        t.reciprocal[n] = UINT64_MAX / n + 1; // 0 for 1, which makes every residue 0
    for (uint32_t n = 2; n < classic_end; n++) {
        uint32_t rest = n;
        int count = 0;
        if (const int twos = std::countr_zero(rest)) {
            t.part[n][count++] = static_cast<uint16_t>(two_part | twos << 11);
            rest >>= twos;
        }
        uint64_t before = 1; // the least common multiple of p^e (p - 1) over the odd parts so far
        while (rest > 1) {
            const uint16_t k = tables.least[rest / 2];
            const int index = k & prime_mark ? k - prime_mark : k;
            const OddPrime &q = tables.odd_prime[index];
            int e = 0;
            uint64_t most = q.p - 1;
            for (; rest % q.p == 0; e++, most *= q.p)
                rest /= q.p;
            const uint64_t shared = std::gcd(before, most);
            t.sharing[n][count] = static_cast<uint8_t>(shared < sharing_end ? shared : 0);
            t.part[n][count++] = static_cast<uint16_t>(index | e << 11);
            before = before / shared * most;
        }
    }
    return t;
}

constexpr ClassicModuli classic = make_classic_moduli();
static_assert(tables.odd_prime[classic.part[10001][0] & two_part].p == 73 &&
              tables.odd_prime[classic.part[10001][1] & two_part].p == 137 &&
              classic.part[10001][2] == 0 && classic.part[8192][0] == (two_part | 13 << 11));

// The factors of 1 < n < classic_end from that table.
static Factors classic_factors(uint32_t n)
{
    Factors f{};
    for (int slot = 0; slot < most_parts && classic.part[n][slot] != 0; slot++) {
        const uint16_t part = classic.part[n][slot];
        const int index = part & two_part;
        if (index == two_part)
            add_factor(f, 2, part >> 11, -1);
        else
            add_factor(f, tables.odd_prime[index].p, part >> 11, index);
    }
    return f;
}

// Arithmetic modulo q <= 2^31 by Barrett's reduction: with magic = floor((2^64 - 1) / q),
// the quotient of x < 2^62 estimated as x * magic / 2^64 is short of the true one by at
// most 1 (the error is below x / 2^63 + 1 < 1.5 and the estimate never passes it), so one
// subtraction makes the remainder exact. About a fifth faster than a division on this
// processor, measured on chains of squarings modulo primes from 10^4 to 2^31.
struct Modulus {
    uint64_t q, magic;
};

static Modulus modulus_of(uint64_t q)
{
    return {q, UINT64_MAX / q};
}

static uint64_t reduce(const Modulus &m, uint64_t x) // x < 2^62
{
    const uint64_t r = x - static_cast<uint64_t>((static_cast<u128>(x) * m.magic) >> 64) * m.q;
    return r >= m.q ? r - m.q : r;
}

// x * y mod q for x, y < q: exact, the product stays below 2^62.
static uint64_t mul_mod(uint64_t x, uint64_t y, const Modulus &m)
{
    return reduce(m, x * y);
}

static uint64_t add_mod(uint64_t x, uint64_t y, const Modulus &m) // x, y < q
{
    return x + y >= m.q ? x + y - m.q : x + y;
}

// x^n mod q, by repeated squaring. Time: O(log n).
static uint64_t pow_mod(uint64_t x, uint64_t n, const Modulus &m)
{
    uint64_t result = reduce(m, 1);
    for (; n; n >>= 1) {
        if (n & 1)
            result = mul_mod(result, x, m);
        x = mul_mod(x, x, m);
    }
    return result;
}

// x^n[i] mod q for count exponents at once, right to left: the squarings of x are shared,
// and each power multiplies in its own chain, which the processor overlaps with the others.
// Time: O(log max n) squarings and as many multiplications per exponent.
static void pow_mod_many(uint64_t x, const uint64_t *n, uint64_t *power, int count,
                         const Modulus &m)
{
    uint64_t most = 0;
    for (int i = 0; i < count; i++) {
        power[i] = reduce(m, 1);
        most |= n[i];
    }
    const uint64_t one = reduce(m, 1);
    for (uint64_t bit = 1; bit <= most; bit <<= 1) {
        for (int i = 0; i < count; i++) // by 1 or by x: no branch to mispredict
            power[i] = mul_mod(power[i], n[i] & bit ? x : one, m);
        x = mul_mod(x, x, m);
    }
}

// The order of x modulo a prime p, x not divisible by p: a divisor of p - 1. For each
// prime power r^e of p - 1, x^((p-1) / r^e) has the r-part of the order as its order,
// found by raising it to the r-th power until it is 1 (Cohen, Algorithm 1.4.3); those
// powers share their squarings. Time: O(log p) squarings, and O(log p) multiplications
// per prime factor of p - 1.
// f: the factors of p - 1.
static uint64_t order_mod_prime(uint64_t x, uint32_t p, const Factors &f, const Modulus &m)
{
    uint64_t cofactor[10], g[10];
    for (int i = 0; i < f.count; i++) {
        uint32_t part = f.prime[i];
        for (int k = 1; k < f.power[i]; k++)
            part *= f.prime[i];
        cofactor[i] = (p - 1) / part;
    }
    pow_mod_many(x, cofactor, g, f.count, m);
    // g's order divides r^e: once it is found past r^(e-1), it is r^e, with no power taken
    // (for e = 1, most primes of p - 1, no power at all: g != 1 has the order r)
    uint64_t order = 1;
    for (int i = 0; i < f.count; i++)
        for (int j = 0; g[i] != 1; j++) {
            order *= f.prime[i];
            if (j + 1 == f.power[i])
                break;
            g[i] = f.prime[i] == 2 ? mul_mod(g[i], g[i], m) : pow_mod(g[i], f.prime[i], m);
        }
    return order;
}

// The orders of every residue modulo a prime p below order_table_end (every prime of a
// classic modulus up to 10001, the largest 9973), in a table made for p once the orders
// asked of it have cost about what the table costs to make, so that a run never spends
// much more than twice what it would have either way: after p / 32 orders (measured: an
// order by order_mod_prime about 70 ns, a table about 2.6 ns an entry, all 1228 in 15 ms).
// A table holds p 16-bit orders; all of them together at most 11.5 MB (the sum of the
// primes below 10^4, twice). Without memory for one, the orders are computed one by one.
constexpr uint32_t order_table_end = 10000;
constexpr int tabled_primes = 1228; // the odd primes below order_table_end
static uint16_t *order_table[tabled_primes];
static uint16_t orders_asked[tabled_primes];
static_assert(tables.odd_prime[tabled_primes - 1].p == 9973 &&
              tables.odd_prime[tabled_primes].p > order_table_end);

// The orders of g^k for k below n = p - 1, n / gcd(k, n), by a sieve over k: each starts
// as n and loses a factor q for each power of q that divides both k and n.
static void orders_of_powers(uint16_t *order, uint32_t n, const Factors &f)
{
    for (uint32_t k = 0; k < n; k++)
        order[k] = static_cast<uint16_t>(n);
    for (int i = 0; i < f.count; i++) {
        const uint32_t q = f.prime[i];
        uint16_t inverse = static_cast<uint16_t>(q); // of odd q modulo 2^16, as in the tables
        for (int k = 0; k < 4; k++)
            inverse = static_cast<uint16_t>(inverse * (2 - q * inverse));
        for (uint32_t step = q, j = 0; j < static_cast<uint32_t>(f.power[i]); j++, step *= q)
            for (uint32_t k = 0; k < n; k += step) // an exact division by q
                order[k] = q == 2 ? static_cast<uint16_t>(order[k] >> 1)
                                  : static_cast<uint16_t>(order[k] * inverse);
    }
}

// Makes the table of orders modulo p: the least primitive root g (one whose powers to
// n / q differ from 1 for each prime q of n = p - 1), then x = g^k has the order of g^k,
// walked in eight interleaved chains of powers. Returns nullptr without the memory.
static uint16_t *make_order_table(uint32_t p, const Modulus &m)
{
    // by malloc, which returns nullptr where new would call the edge's handler and end the
    // run: a table is only ever a saving
    uint16_t *table = static_cast<uint16_t *>(std::malloc(p * sizeof(uint16_t)));
    static uint16_t by_power[order_table_end]; // the orders of g^k, by k
    if (table == nullptr)
        return nullptr;
    const uint32_t n = p - 1;
    const Factors f = classic_factors(n);
    uint64_t g = 1;
    for (bool primitive = false; !primitive;) {
        g++;
        primitive = true;
        for (int i = 0; i < f.count && primitive; i++)
            primitive = pow_mod(g, n / f.prime[i], m) != 1;
    }
    orders_of_powers(by_power, n, f);
    constexpr uint32_t chains = 8;
    const uint32_t stride = n / chains;
    uint64_t y[chains];
    const uint64_t jump = pow_mod(g, stride, m);
    y[0] = 1;
    for (uint32_t c = 1; c < chains; c++)
        y[c] = mul_mod(y[c - 1], jump, m);
    for (uint32_t k = 0; k < stride; k++)
        for (uint32_t c = 0; c < chains; c++) {
            table[y[c]] = by_power[c * stride + k];
            y[c] = mul_mod(y[c], g, m);
        }
    uint64_t x = y[chains - 1];
    for (uint32_t k = chains * stride; k < n; k++, x = mul_mod(x, g, m))
        table[x] = by_power[k];
    table[0] = 0; // no order: 0 is never asked
    return table;
}

// The order of x modulo the odd prime p, 1 < x < p, from p's table where there is one.
static uint64_t tabled_order(uint64_t x, uint32_t p, int index, const Modulus &m)
{
    if (p >= order_table_end || index < 0)
        return order_mod_prime(x, p, factor(p - 1), m);
    if (uint16_t *table = order_table[index])
        return table[x];
    // once past the threshold (and again each 2^16 orders later, should memory be short)
    if (++orders_asked[index] == p / 32 + 1 && (order_table[index] = make_order_table(p, m)))
        return order_table[index][x];
    return order_mod_prime(x, p, classic_factors(p - 1), m);
}

// How often p divides d modulo p^e: e for d = 0.
static int valuation(uint64_t d, uint32_t p, int e)
{
    if (e == 1)
        return d == 0;
    int v = 0;
    while (v < e && d % p == 0) {
        d /= p;
        v++;
    }
    return v;
}

// Period of y under r -> a r + c modulo q = p^e (a, c, y < q), in closed form.
// - p | a: the map is constant after e steps: period 1.
// - otherwise the map is a bijection, and f^n(y) - y = (1 + a + ... + a^(n-1)) d with
//   d = f(y) - y = (a - 1) y + c; let k = e - v_p(d), the power of p that the sum must
//   supply (none: y is a fixed point).
// - a = 1 mod p: by lifting the exponent, v_p(1 + a + ... + a^(n-1)) = v_p(n) for odd p,
//   and for p = 2 when a = 1 mod 4; for a = 3 mod 4 the sum is odd for odd n and has
//   v_2(n) + v_2(a + 1) - 1 for even n. The period is the least such n, a power of p.
// - otherwise a - 1 is a unit, the map has the fixed point y* with f^n(y) - y* =
//   a^n (y - y*), and v_p(y - y*) = v_p(d): the period is the order of a modulo p^k,
//   that is t p^max(0, k - s) for the order t of a modulo p and s = v_p(a^t - 1).
static uint64_t prime_power_period(uint64_t a, uint64_t c, uint64_t y, uint64_t q, int e,
                                   const Modulus &p_mod, int index)
{
    const uint32_t p = static_cast<uint32_t>(p_mod.q);
    const uint64_t a_mod_p = e == 1 ? a : a % p;
    if (a_mod_p == 0)
        return 1;
    const uint64_t d = e == 1 ? add_mod(mul_mod(a == 0 ? q - 1 : a - 1, y, p_mod), c, p_mod)
                              : ((a == 0 ? q - 1 : a - 1) * y + c) % q;
    const int k = e - valuation(d, p, e);
    if (k == 0)
        return 1;
    if (a_mod_p == 1) {
        int bits = k; // log_p of the period
        if (p == 2 && a % 4 == 3) {
            const int lift = std::countr_zero(a + 1) - 1;
            bits = k - lift > 1 ? k - lift : 1;
        }
        uint64_t period = 1;
        for (int i = 0; i < bits; i++)
            period *= p;
        return period;
    }
    uint64_t order = tabled_order(a_mod_p, p, index, p_mod);
    if (k > 1) {
        uint64_t pk = 1;
        for (int i = 0; i < k; i++)
            pk *= p;
        const Modulus m = modulus_of(pk);
        const uint64_t lifted = pow_mod(a % pk, order, m);
        for (int i = valuation(lifted == 0 ? pk - 1 : lifted - 1, p, k); i < k; i++)
            order *= p;
    }
    return order;
}

// The affine map y -> mul*y + add modulo q.
struct Affine {
    uint64_t mul, add;
};

// f after g.
static Affine compose(Affine f, Affine g, const Modulus &q)
{
    return {mul_mod(f.mul, g.mul, q), add_mod(mul_mod(f.mul, g.add, q), f.add, q)};
}

// f applied n times, by repeated squaring. Time: O(log n).
static Affine power_of(Affine f, uint64_t n, const Modulus &q)
{
    Affine result = {reduce(q, 1), 0};
    for (; n; n >>= 1) {
        if (n & 1)
            result = compose(f, result, q);
        f = compose(f, f, q);
    }
    return result;
}

static uint64_t apply(Affine f, uint64_t y, const Modulus &q)
{
    return add_mod(mul_mod(f.mul, y, q), f.add, q);
}

static uint64_t reduced(uint64_t x, uint64_t q) // x, q < 2^32: a 32-bit division
{
    return static_cast<uint32_t>(x) % static_cast<uint32_t>(q);
}

// Eventual period of r under the affine map f modulo M: the sequence modulo M is the
// tuple of the sequences modulo its prime powers, so its period is the least common
// multiple of theirs. The result is at most M.
static uint64_t residue_period(Affine f, uint64_t r, uint64_t modulus)
{
    const Factors m = factor(static_cast<uint32_t>(modulus));
    uint64_t period = 1;
    for (int i = 0; i < m.count; i++) {
        uint64_t q = 1;
        for (int k = 0; k < m.power[i]; k++)
            q *= m.prime[i];
        // the prime's reduction from the tables (2's a constant), without a division
        const Modulus p = m.index[i] >= 0  ? Modulus{m.prime[i], tables.magic[m.index[i]]}
                          : m.prime[i] == 2 ? Modulus{2, UINT64_MAX / 2}
                                            : modulus_of(m.prime[i]);
        // x mod q: by the prime's reduction where q is the prime, else a 32-bit division
        auto down = [&](uint64_t x) { return q == p.q ? reduce(p, x) : reduced(x, q); };
        const uint64_t part = q == modulus
                                  ? prime_power_period(f.mul, f.add, r, q, m.power[i], p, m.index[i])
                                  : prime_power_period(down(f.mul), down(f.add), down(r), q,
                                                       m.power[i], p, m.index[i]);
        if (part != 1)
            period = period == 1 ? part : period / std::gcd(period, part) * part;
    }
    return period;
}


// x mod M for M below classic_end, by a multiplication instead of a division: with
// R = floor((2^64 - 1) / M) + 1 = 2^64 / M + e (0 < e <= 1), the low 64 bits of R x are
// 2^64 r / M + e x for the remainder r (below 2^64, as e x < 2^32 < 2^64 / M), and their
// product with M is r 2^64 + e x M with e x M < 2^32 M < 2^64: r is its upper half.
static uint32_t classic_residue(uint32_t x, uint32_t modulus)
{
    const uint64_t fraction = classic.reciprocal[modulus] * x;
    const uint32_t r = static_cast<uint32_t>((static_cast<u128>(fraction) * modulus) >> 64);
    if constexpr (edge::checked)
        edge::check_value("classic_residue", r, x % modulus, "%" PRIu32 " mod %" PRIu32, x, modulus);
    return r;
}

// p divides x < 2^32 (odd p): x p^-1 mod 2^32 is x / p then, and past (2^32 - 1) / p else.
static bool divides(const OddPrime &q, uint32_t x)
{
    return x * q.inverse <= q.limit;
}

// The least common multiple of x, y > 0 by Stein's binary gcd, its exchange a conditional
// move: the loop's end is its only branch that goes either way (std::gcd's exchange was
// mispredicted about once a case on the classic moduli).
static uint64_t lcm(uint64_t x, uint64_t y)
{
    uint64_t u = x >> std::countr_zero(x), v = y;
    do {
        v >>= std::countr_zero(v);
        const uint64_t low = u < v ? u : v;
        v = (u < v ? v : u) - low;
        u = low;
    } while (v != 0);
    return x / (u << std::countr_zero(x | y)) * y;
}

// x / d for x < 2^14 and d below sharing_end: x R / 2^32 with R = ceil(2^32 / d) exceeds
// x / d by x (R - 2^32 / d) / 2^32 < 2^14 / 2^32, less than the 1 / d that separates x / d
// from the next integer.
struct SmallDivisors {
    uint64_t reciprocal[sharing_end];
    uint8_t gcd[sharing_end][sharing_end];
};

constexpr SmallDivisors make_small_divisors()
{
    SmallDivisors t{};
    for (uint32_t d = 1; d < sharing_end; d++)
        t.reciprocal[d] = ((uint64_t{1} << 32) + d - 1) / d;
    for (uint32_t u = 0; u < sharing_end; u++)
        for (uint32_t v = 0; v < sharing_end; v++)
            t.gcd[u][v] = static_cast<uint8_t>(std::gcd(u, v));
    return t;
}

constexpr SmallDivisors small = make_small_divisors();

static uint64_t small_quotient(uint64_t x, uint32_t d) // x < 2^14, 0 < d < sharing_end
{
    return (x * small.reciprocal[d]) >> 32;
}

// The least common multiple of x, y below 2^14 whose gcd divides `sharing` (below
// sharing_end, or 0 for no such bound): gcd(x, y) = gcd(x mod h, y mod h, h), by a
// table twice, and no branch. A bound of 1 (every modulus's first odd part, and parts
// coprime to those before) is the product at once: the tables' chain of dependent loads
// and multiplications had cost about 4% of a classic run.
static uint64_t lcm_within(uint64_t x, uint64_t y, uint32_t sharing)
{
    if (sharing == 0)
        return lcm(x, y);
    if (sharing == 1)
        return x * y;
    const uint64_t u = x - small_quotient(x, sharing) * sharing;
    const uint64_t v = y - small_quotient(y, sharing) * sharing;
    const uint64_t result = x * small_quotient(y, small.gcd[small.gcd[u][v]][sharing]);
    if constexpr (edge::checked)
        edge::check_value("lcm_within", result, lcm(x, y), "%" PRIu64 " %" PRIu64 " within %" PRIu32,
                          x, y, sharing);
    return result;
}

// residue_period for a modulus M below classic_end, from its parts: a, c, y < M. With
// D = (a - 1) y + c (every part sees it modulo its own q), a prime part p has the period
// 1 when p divides a or D, p when a = 1 mod p, and the order of a modulo p else, chosen
// without a branch where p has a table of orders (which way it goes is a coin's toss);
// prime powers go the general way. The odd parts' periods are combined by `lcm_within`
// (no loop), and the part 2^e last, by a shift.
static uint64_t classic_period(uint64_t a, uint64_t c, uint64_t y, uint64_t modulus)
{
    const uint32_t d = static_cast<uint32_t>((a + modulus - 1) * y + c); // < 2^28 + 2^14
    // The part 2^e (e = 0 for an odd M): constant after e steps for an even a; for an odd
    // one 2^k, k the power of 2 that D lacks modulo 2^e, or for a = 3 mod 4 (e > 1) that
    // less the lift past 2 of a + 1, but at least 1 (prime_power_period's rule), by masks
    // and trailing zeros without a branch (whether M is even is a coin's toss).
    // (Each count of trailing zeros is of a number with a bit set above the ones that
    // matter, so that none needs the test for 0 that the processor may lack.)
    constexpr uint32_t high = uint32_t{1} << 20; // above 2^13, the largest 2^e
    const int e = std::countr_zero(static_cast<uint32_t>(modulus) | high);
    const uint64_t mask = (uint64_t{1} << e) - 1;
    const int lacking = e - std::countr_zero(d | uint32_t{1} << e);
    const int lift = std::countr_zero(static_cast<uint32_t>((a & mask) + 1) | high) - 1;
    const bool lifted = (e > 1) & ((a & 3) == 3) & (lacking > 0);
    const int least = lacking - lift > 1 ? lacking - lift : 1;
    const int bits = lifted ? least : lacking;
    const int twos = (a & 1) == 0 ? 0 : bits; // the part 2^twos
    uint64_t period = 1;                      // of the odd parts
    for (int slot = e > 0; slot < most_parts && classic.part[modulus][slot] != 0; slot++) {
        const uint16_t part = classic.part[modulus][slot];
        const int power = part >> 11, index = part & two_part;
        const OddPrime &p = tables.odd_prime[index];
        const Modulus p_mod = {p.p, tables.magic[index]};
        uint64_t result;
        if (power > 1) {
            // p^e: 1 when p divides a or D modulo p^e; p^k for a = 1 mod p, k the power of
            // p that D lacks; else the general way
            uint32_t x = d;
            int k = power;
            for (; k > 0 && divides(p, x); k--)
                x *= p.inverse; // x / p
            if (divides(p, static_cast<uint32_t>(a)) || k == 0) {
                result = 1;
            } else if (divides(p, static_cast<uint32_t>(a - 1))) {
                result = 1;
                for (int i = 0; i < k; i++)
                    result *= p.p;
            } else {
                uint64_t q = p.p;
                for (int i = 1; i < power; i++)
                    q *= p.p;
                result = q == modulus ? prime_power_period(a, c, y, q, power, p_mod, index)
                                      : prime_power_period(reduced(a, q), reduced(c, q),
                                                           reduced(y, q), q, power, p_mod, index);
            }
        } else {
            // the choice without a branch where p has a table (which way it goes is a
            // coin's toss)
            const bool divides_a = divides(p, static_cast<uint32_t>(a)), divides_d = divides(p, d);
            const bool trivial = divides_a || divides_d;
            const bool one = divides(p, static_cast<uint32_t>(a - 1)); // a = 0 is trivial
            if (const uint16_t *table = order_table[index]) {
                // by masks: compilers turn the plain choice into branches
                result = table[reduce(p_mod, a)];
                result ^= (result ^ p.p) & (uint64_t{0} - one);
                result ^= (result ^ 1) & (uint64_t{0} - trivial);
            } else {
                result = trivial ? 1 : one ? p.p : tabled_order(reduce(p_mod, a), p.p, index, p_mod);
            }
        }
        period = lcm_within(period, result, classic.sharing[modulus][slot]);
    }
    // the least common multiple with 2^twos: the twos that period lacks, shifted in
    const int has = std::countr_zero(static_cast<uint32_t>(period) | high); // period <= M
    return period << (twos > has ? twos - has : 0);
}

// One step of the affine map f modulo M <= 2^31 by Shoup's multiplication: the quotient
// of mul*y by M from a reciprocal of mul/M precomputed to 64 bits is short by at most 1,
// so one correction makes the product exact; no division per step.
struct Stepper {
    uint64_t mul, add, modulus, shoup;
};

static Stepper stepper(Affine f, uint64_t modulus)
{
    return {f.mul, f.add, modulus,
            static_cast<uint64_t>((static_cast<u128>(f.mul) << 64) / modulus)};
}

static uint64_t step(const Stepper &g, uint64_t y)
{
    uint64_t q = static_cast<uint64_t>((static_cast<u128>(y) * g.shoup) >> 64);
    uint64_t t = g.mul * y - q * g.modulus; // in [0, 2M)
    t -= t >= g.modulus ? g.modulus : 0;
    t += g.add;
    return t - (t >= g.modulus ? g.modulus : 0);
}

// Steps for `cycle_meets` with B baby steps for W residues outside, or 0 to walk instead:
// B is the power of 2 nearest above sqrt(W length), at most 2^16, and the search must
// cost under a quarter of one lap.
static uint64_t baby_steps(uint64_t outside, uint64_t length)
{
    uint64_t baby = 256;
    const u128 product = static_cast<u128>(outside) * length;
    while (baby < (uint64_t{1} << 16) && static_cast<u128>(baby) * baby < product)
        baby *= 2;
    if (baby >= length || static_cast<u128>(outside) * (length / baby + 2) + baby >= length / 4)
        return 0;
    return baby;
}

// Whether a residue outside [lo, hi] lies on the cycle of `length` residues through
// `start`, by baby steps and giant steps: the first B residues of the cycle go into a
// hash set; a residue v outside lies on the cycle exactly when it returns after `length`
// steps (so that it lies on some cycle) and one of v, f^B(v), f^2B(v), ... up to one lap
// meets the set (then v lies on the same cycle). Time: O(B + W length / B) steps for the W
// residues outside; memory fixed (512 KiB).
static bool cycle_meets(Affine f, uint64_t modulus, uint64_t start, uint64_t length,
                        uint64_t lo, uint64_t hi, uint64_t baby)
{
    static uint32_t slot[uint64_t{1} << 17]; // a residue plus 1; 0 marks an empty slot
    const uint64_t mask = 2 * baby - 1;
    auto home = [mask](uint64_t v) { return ((v * 0x9E3779B97F4A7C15u) >> 40) & mask; };
    std::memset(slot, 0, static_cast<size_t>(mask + 1) * sizeof slot[0]);
    const Stepper next = stepper(f, modulus);
    for (uint64_t i = 0, y = start; i < baby; i++, y = step(next, y)) {
        uint64_t k = home(y);
        while (slot[k] != 0 && slot[k] != y + 1)
            k = (k + 1) & mask;
        slot[k] = static_cast<uint32_t>(y + 1);
    }
    const Modulus mod = modulus_of(modulus);
    const Stepper giant = stepper(power_of(f, baby, mod), modulus);
    const Affine lap = power_of(f, length, mod);
    auto on_cycle = [&](uint64_t v) {
        if (apply(lap, v, mod) != v)
            return false;
        for (uint64_t j = 0; j <= length / baby + 1; j++, v = step(giant, v))
            for (uint64_t k = home(v); slot[k] != 0; k = (k + 1) & mask)
                if (slot[k] == v + 1)
                    return true;
        return false;
    };
    for (uint64_t v = 0; v < lo; v++)
        if (on_cycle(v))
            return true;
    for (uint64_t v = hi + 1; v < modulus; v++)
        if (on_cycle(v))
            return true;
    return false;
}

static int64_t floor_div(int64_t x, int64_t y) // y > 0
{
    return x >= 0 ? x / y : -((-x + y - 1) / y);
}

// Whether one lap of the residue cycle (`length` residues, the one the seed's residue
// falls into) turns every sign into the other. For a value r or r - M, the next value is negative when a*r + c < 0,
// resp. a*(r - M) + c < 0, and its residue is not 0. Over one step the sign bit is thus
// mapped by a constant (one of the two ways gives 0 or both the same sign) or, for a < 0
// only, by the negation (r - M gives a*(r-M) + c > a*r + c). Any constant step makes the
// lap constant; otherwise the lap is length negations, a negation when length is odd.
// The step is a negation exactly for lo <= r <= hi below. Walks the cycle in eight
// interleaved chains. Time: O(length), stops soon after the first residue outside
// [lo, hi] (checked after blocks of 16 steps of each chain, growing to 2^16); when few lie
// outside, `cycle_meets` looks for them on the cycle instead, in far fewer steps.
static bool sign_flips(int64_t a, int64_t c, Affine f, uint64_t modulus, uint64_t seed,
                       uint64_t length)
{
    if (a >= 0 || length % 2 == 0)
        return false;
    // Modulo p^e a multiplier divisible by p makes the map constant after e <= 31 steps,
    // and otherwise it is a bijection: 31 steps on, every residue lies on its cycle.
    const Modulus mod = modulus_of(modulus);
    const uint64_t start = apply(power_of(f, 31, mod), seed, mod);
    const int64_t m = static_cast<int64_t>(modulus), shift = floor_div(c, -a);
    const int64_t lo = shift + 1 > 1 ? shift + 1 : 1; // a*r + c < 0, and r != 0
    const int64_t hi = m + shift < m - 1 ? m + shift : m - 1; // a*(r - M) + c >= 0
    if (lo > hi)
        return false;
    const uint64_t low = static_cast<uint64_t>(lo), span = static_cast<uint64_t>(hi - lo);
    if (uint64_t baby = baby_steps(modulus - span - 1, length))
        return !cycle_meets(f, modulus, start, length, low, low + span, baby);

    const int chains = 8;
    const Stepper next = stepper(f, modulus);
    uint64_t r[chains];
    const uint64_t stride = length / chains;
    Affine jump = power_of(f, stride, mod);
    r[0] = start;
    for (int k = 1; k < chains; k++)
        r[k] = apply(jump, r[k - 1], mod);
    for (uint64_t done = 0, most = 16; done < stride; most = most < 65536 ? 2 * most : most) {
        uint64_t block = stride - done < most ? stride - done : most, outside = 0;
        for (uint64_t s = 0; s < block; s++)
            for (int k = 0; k < chains; k++) {
                outside |= static_cast<uint64_t>(r[k] - low > span);
                r[k] = step(next, r[k]);
            }
        if (outside)
            return false;
        done += block;
    }
    uint64_t y = r[chains - 1];
    for (uint64_t s = chains * stride; s < length; s++) {
        if (y - low > span)
            return false;
        y = apply(f, y, mod);
    }
    return true;
}

// Length of the cycle that the sequence from seed falls into; modulus != 0. The result
// is at most 2|modulus| - 1 < 2^32.
static uint64_t func(int32_t multiplier, int32_t increment, int32_t modulus, int32_t seed)
{
    const int64_t m = modulus < 0 ? -int64_t{modulus} : modulus;
    const uint64_t um = static_cast<uint64_t>(m);
    // v mod M in [0, M), by a 32-bit division of |v| (cheaper than a signed 64-bit one)
    auto residue = [um](int32_t v) {
        const uint32_t magnitude = v < 0 ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v);
        const uint32_t r = um < classic_end ? classic_residue(magnitude, static_cast<uint32_t>(um))
                                            : magnitude % static_cast<uint32_t>(um);
        return static_cast<uint64_t>(v < 0 && r != 0 ? static_cast<uint32_t>(um) - r : r);
    };
    const Affine f = {residue(multiplier), residue(increment)};
    const uint64_t r = residue(seed);
    const uint64_t period = um < classic_end ? classic_period(f.mul, f.add, r, um)
                                             : residue_period(f, r, um);
    return sign_flips(multiplier, increment, f, um, r, period) ? 2 * period : period;
}

static void write_about()
{
    edge::out_format(
        "Reads groups of four numbers (each from %" PRId32 " to %" PRId32 "),\n"
        "multiplier a, increment c, modulus m and seed, until 0 0 0 0, and writes, for\n"
        "each, the length of the cycle that x -> (a x + c) rem m falls into (m must not\n"
        "be 0).\n"
        "\n"
        "Example: echo 7 5 12 4 0 0 0 0 | %s   writes   Case 1: 6\n",
        INT32_MIN, INT32_MAX, program_name);
}

// "Case %" PRId64 ": " of the next case, kept from case to case and counted up in place,
// the digits ending at label_end: a case costs no conversion of its number, and a carry
// past the last digit is one case in ten. Copied as label_copy bytes whatever its length.
constexpr size_t label_end = 30, label_copy = 32;
static char case_label[label_end + label_copy] = "                        Case 1: ";
static size_t label_start = label_end - 6; // where "Case " begins

static void count_up_label()
{
    size_t k = label_end - 1;
    while (case_label[k] == '9')
        case_label[k--] = '0';
    if (case_label[k] == ' ') { // one digit more: "Case " moves left
        case_label[k] = '1';
        std::memcpy(case_label + --label_start, "Case ", 5);
    } else {
        case_label[k]++;
    }
}

// "Case %" PRId64 ": %" PRIu64 "\n"
static void write_case(int64_t cas, uint64_t length)
{
    char *at = edge::out_room(label_copy + edge::max_decimal + 1 + 7); // 7: what put_u64 may write past
    std::memcpy(at, case_label + label_start, label_copy);
    const size_t label_length = label_end + 2 - label_start;
    if constexpr (edge::checked) {
        char plain[5 + edge::max_decimal + 2 + 1];
        const int n = std::snprintf(plain, sizeof plain, "Case %" PRId64 ": ", cas);
        edge::check_text("case label", at, label_length, plain, static_cast<size_t>(n),
                         "%" PRId64, cas);
    }
    at = edge::put_u64(at + label_length, length);
    *at++ = '\n';
    edge::out_done(at);
    count_up_label();
}

int main(int argc, char **argv)
{
    edge::start(argc, argv);
    int32_t slot[4];
    for (edge::case_number = 1; read_group(slot); edge::case_number++) {
        if (slot[0] == 0 && slot[1] == 0 && slot[2] == 0 && slot[3] == 0)
            break;
        if (slot[2] == 0)
            edge::fail_at(modulus_place, "the modulus is 0, which leaves the remainder undefined");
        write_case(edge::case_number, func(slot[0], slot[1], slot[2], slot[3]));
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
