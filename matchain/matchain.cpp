// matchain: for each chain of matrices read, the order of multiplication that needs the
// fewest scalar multiplications, written fully parenthesised over the names A1 to An
// ("Case 1: ((A1 x A2) x A3)").
//
// A chain is a count n (1 to max_chain), then n pairs of row and column counts. Matrix i
// is taken to be d[i-1] by d[i]: the row count of matrix i+1 stands for the column count
// of matrix i, so only the last column count is used. A count of 0, or the end of the
// input where a count would begin, ends the run.
//
// Costs are those of the classic dynamic programme, in 32-bit unsigned arithmetic: the
// product of three signed dimensions and the sums are taken modulo 2^32, and candidates
// are compared as unsigned values, the smallest split winning a tie. When every candidate
// of a sub-chain is 4294967295, none undercuts the starting value; the first split is
// taken then, so that every chain gets a complete parenthesisation.
//
// Numbers are in the 32-bit range. A count below 0 or above max_chain, or a chain cut
// short by the end of the input, is refused.
#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <new>
#if !defined(BATCHCALC_PLAIN) && defined(__x86_64__)
#include <cpuid.h>
#endif

#include <cstdint>

constexpr const char *program_name = "matchain";

// The longest chain answered: the programme is cubic, and a chain of this length takes
// about 0.15 s and 6 x 2001 x 2002 / 2 bytes (12 MB) of tables.
constexpr int32_t max_chain = 2000;
// From here a chain takes half a millisecond or more (300 matrices: 0.6 ms), and the answers
// before it are written first, so that they do not wait behind it.
constexpr int32_t long_chain = 300;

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

// Reads the next chain into d[0..n] (2 max_chain + 1 values): d[i-1] is the row count of
// matrix i, d[n] the column count of matrix n. Returns false at a count of 0 or the end of
// the input before a count.
static bool read_chain(int32_t *d, int32_t &n)
{
    if (!edge::read_int(n, 0, max_chain) || n == 0)
        return false;
    // the pairs in d[1..2n]; the row count of matrix m replaces the column count of m-1
    const size_t read = edge::read_ints(d + 1, 2 * static_cast<size_t>(n));
    if (read < 2 * static_cast<size_t>(n))
        edge::fail_at(edge::end_place(), "input ends inside the chain (%" PRId32 " of %" PRId32
                      " matrices read)", static_cast<int32_t>(read / 2), n);
    for (int32_t i = 0; i < n; i++)
        d[i] = d[2 * i + 1];
    d[n] = d[2 * n];
    return true;
}

// The tables of a chain of n matrices are triangular: row i (1 to n) holds the cells j = i
// to n, one after another, rows in order. Cell (i, j) is at row_start(n, i) + (j - i).
static constexpr size_t row_start(int32_t n, int32_t i)
{
    const size_t above = static_cast<size_t>(i) - 1, width = static_cast<size_t>(n) + 1;
    return above * width - above * (above + 1) / 2;
}

static constexpr size_t cell(int32_t n, int32_t i, int32_t j)
{
    return row_start(n, i) + static_cast<size_t>(j - i);
}

// "A%d": the name of matrix i.
static char *put_name(char *at, int32_t i)
{
    *at = 'A';
    if (i < 10) { // most names of short chains
        at[1] = static_cast<char>('0' + i);
        return at + 2;
    }
    return edge::put_i64(at + 1, i);
}

// Writes at `at` the parenthesisation of matrices 1 to n, split at split_of(i, j):
// "A%d" for a single matrix, "(%s x %s)" around the two halves of a split;
// returns the end of what it wrote. Without recursion, so that the longest chain, nested
// max_chain - 1 deep, needs no stack: each split opened and not yet closed waits in
// `open`, with the right half still to write or already written.
template <typename Split>
static char *print(char *at, const Split &split_of, int32_t n)
{
    struct Open {
        int32_t k, j;        // the split of (i, j) at k; the right half is k + 1 to j
        bool right_written;
    };
    static Open open[max_chain]; // each split within another holds fewer matrices
    size_t depth = 0;
    int32_t i = 1, j = n;
    for (;;) {
        while (i != j) { // down the left halves: "(" for each split
            const int32_t k = split_of(i, j);
            *at++ = '(';
            open[depth++] = {k, j, false};
            j = k;
        }
        at = put_name(at, i);
        // up to the innermost split whose right half is still to write: ")" for each done
        while (depth > 0 && open[depth - 1].right_written) {
            *at++ = ')';
            depth--;
        }
        if (depth == 0)
            return at;
        Open &split_open = open[depth - 1];
        split_open.right_written = true;
        at = edge::put_text(at, " x ");
        i = split_open.k + 1;
        j = split_open.j;
    }
}

static uint32_t u(int32_t x) { return static_cast<uint32_t>(x); } // the value modulo 2^32

#if !defined(BATCHCALC_PLAIN) && defined(__x86_64__)
// Whether the processor and the system run AVX2 (the processor's word by cpuid, the system's
// by xgetbv: it saves the 256-bit registers), asked at the first vector step, not at
// start-up: no constructor of the compiler's runtime, no guarded static (whose lock drags
// the C++ library's exceptions in), so that a run of one small case starts as fast as the
// other programs.
static bool has_avx2()
{
    static int known = -1; // -1: not asked yet
    if (known < 0) {
        unsigned a, b, c, d;
        known = 0;
        if (__get_cpuid(1, &a, &b, &c, &d) && (c & bit_OSXSAVE) != 0 && (c & bit_AVX) != 0) {
            uint32_t saved, high;
            __asm__("xgetbv" : "=a"(saved), "=d"(high) : "c"(0));
            (void)high;
            if ((saved & 6) == 6 && __get_cpuid_count(7, 0, &a, &b, &c, &d))
                known = (b & bit_AVX2) != 0;
        }
    }
    return known == 1;
}

// Whether the processor and the system run AVX-512 (its foundation, and the system saving
// the 512-bit registers and the mask registers), asked as has_avx2 asks.
static bool has_avx512()
{
    static int known = -1; // -1: not asked yet
    if (known < 0) {
        unsigned a, b, c, d;
        known = 0;
        if (has_avx2() && __get_cpuid_count(7, 0, &a, &b, &c, &d) && (b & bit_AVX512F) != 0) {
            uint32_t saved, high;
            __asm__("xgetbv" : "=a"(saved), "=d"(high) : "c"(0));
            (void)high;
            known = (saved & 0xe6) == 0xe6;
        }
    }
    return known == 1;
}
#endif

// Vectors of 4 and 8 lanes of 32 bits (GCC's and clang's vector extensions, which wrap as
// unsigned arithmetic does): SSE2 or NEON registers, and AVX2 ones.
typedef uint32_t Lanes4 __attribute__((vector_size(16)));
typedef int32_t SignedLanes4 __attribute__((vector_size(16)));
typedef uint32_t Lanes8 __attribute__((vector_size(32)));
typedef int32_t SignedLanes8 __attribute__((vector_size(32)));
typedef uint32_t Lanes16 __attribute__((vector_size(64)));

// Chains up to short_chain() long are solved by matco_short, longer ones by matco_tiles;
// where the two cross depends on the lanes of the diagonals, so there is one length for
// each width, taken with the lanes. Measured on batches of chains of one length, about
// 2 * 10^6 cells in all (whole processes, bench/tune.py, and pinned medians of 7): with
// eight lanes (AVX2) the diagonals are ahead up to 400 matrices (0.88 of the tiles' time)
// and behind from 512 (1.18) under the Release build's -O3, at -O2 up to 512 and from 600,
// where the diagonals no longer stay in the cache; with four (SSE2, NEON and the portable
// build) the two are even at 128 and the tiles ahead past it.
constexpr int32_t short_chain_lanes4 = 128;
[[maybe_unused]] constexpr int32_t short_chain_lanes8 = 448; // unused where no AVX2 is built
#if !defined(BATCHCALC_PLAIN) && defined(__x86_64__)
constexpr int32_t longest_short_chain = std::max(short_chain_lanes4, short_chain_lanes8);
#else
constexpr int32_t longest_short_chain = short_chain_lanes4;
#endif

// The costs are those of the classic programme:
// cost(i, j) = min over i <= k < j of cost(i, k) + cost(k+1, j) + d[i-1] d[k] d[j], all
// modulo 2^32 (unsigned arithmetic, so the wrap is defined and the low 32 bits are those
// of the signed product), compared unsigned, the smallest such k kept as split(i, j), and
// split(i, j) = i when every candidate is UINT32_MAX.
//
// matco_tiles fills the tables of a long chain in column tiles of `tile` cells: tiles
// from the left, and within a tile the rows from the bottom up. Cell (i, j) of a tile
// then has every operand final: cost(i, k) for k left of the tile (earlier tiles) or in it
// (this row, tried first, k ascending), and cost(k+1, j) in rows below (done earlier in
// this tile). Each cell still sees its candidates in ascending k, so ties and results are
// those of the loop over chain lengths. A tile reads a strip of the table `tile` cells
// wide, 128 bytes a row, which stays in the cache (256 KB for 2000 matrices), where rows
// read whole (8 MB) would be fetched from memory for every row filled.
constexpr int32_t tile = 32;

// The cells j0 to j0 + tile - 1 of row i, for i < j0: best[t] and best_k[t] of cell j0 + t
// are those of the candidates k = i to j0 - 1 (every column of the tile is right of k).
// cost_i is row i (cost_i[t] = cost(i, i + t)); right_row[k] is the start of row k, and
// d_j the dimensions d[j0 ...], tile of them.
// In vector lanes (GCC's and clang's vector extensions: 32-bit lanes wrap as unsigned
// arithmetic does), V a vector of 4 or 8 lanes and S its signed twin, tile / lanes of them
// side by side. The minimums are kept plus 2^31 (the left operand given so), which orders
// as a signed value as the cost does as an unsigned one: SSE2 and NEON compare signed
// lanes only. Always inlined, so that it is compiled for the processor of the function
// that calls it.
template <typename V, typename S>
[[gnu::always_inline]] static inline void
candidates_in_lanes(uint32_t *best_out, uint32_t *best_k_out, const uint32_t *cost_i,
                    const uint32_t *const *right_row, const int32_t *d, int32_t i, int32_t j0)
{
    constexpr size_t lanes = sizeof(V) / sizeof(uint32_t), groups = tile / lanes;
    constexpr uint32_t bias = uint32_t{1} << 31;
    V best[groups], best_k[groups], d_j[groups];
    std::memcpy(best, best_out, sizeof best);
    std::memcpy(best_k, best_k_out, sizeof best_k);
    std::memcpy(d_j, d + j0, sizeof d_j);
    for (size_t g = 0; g < groups; g++)
        best[g] ^= bias;
    const uint32_t row_outer = u(d[i - 1]);
    for (int32_t k = i; k < j0; k++) {
        const uint32_t left = cost_i[k - i] ^ bias, outer = row_outer * u(d[k]);
        const uint32_t *right = right_row[k + 1] + (j0 - k - 1); // cost(k + 1, j0 ...)
#pragma GCC unroll 8
        for (size_t g = 0; g < groups; g++) {
            V right_g;
            std::memcpy(&right_g, right + g * lanes, sizeof right_g);
            const V q = left + right_g + outer * d_j[g];
            const S below = (S)q < (S)best[g]; // all ones where q is smaller
            best[g] = below ? q : best[g];
            best_k[g] = below ? u(k) + (best_k[g] - best_k[g]) : best_k[g];
        }
    }
    for (size_t g = 0; g < groups; g++)
        best[g] ^= bias;
    std::memcpy(best_out, best, sizeof best);
    std::memcpy(best_k_out, best_k, sizeof best_k);
}

#if !defined(BATCHCALC_PLAIN) && defined(__x86_64__)
// 8 lanes where the processor has AVX2, taken at the first call.
__attribute__((target("avx2"))) static void tile_candidates_avx2(
    uint32_t *best, uint32_t *best_k, const uint32_t *cost_i, const uint32_t *const *right_row,
    const int32_t *d, int32_t i, int32_t j0)
{
    candidates_in_lanes<Lanes8, SignedLanes8>(best, best_k, cost_i, right_row, d, i, j0);
}
#endif

static void tile_candidates(uint32_t *best, uint32_t *best_k, const uint32_t *cost_i,
                            const uint32_t *const *right_row, const int32_t *d, int32_t i,
                            int32_t j0)
{
#if !defined(BATCHCALC_PLAIN) && defined(__x86_64__)
    if (has_avx2())
        return tile_candidates_avx2(best, best_k, cost_i, right_row, d, i, j0);
#endif
    candidates_in_lanes<Lanes4, SignedLanes4>(best, best_k, cost_i, right_row, d, i, j0);
}

// Room for `count` values of T, kept from chain to chain and grown as a chain needs
// (malloc, not std::vector: the C++ library's containers and exceptions, linked in, made
// the program 9 times the size of the others and its start-up a third longer). Memory
// that cannot be had refuses the case as for operator new, by the edge's handler.
template <typename T> struct Room {
    T *values = nullptr;
    size_t capacity = 0;

    T *take(size_t count)
    {
        if (count > capacity) {
            std::free(values);
            capacity = 0;
            values = static_cast<T *>(std::malloc(count * sizeof(T)));
            if (values == nullptr) {
                const std::new_handler refuse = std::get_new_handler();
                if (refuse != nullptr)
                    refuse();
                std::abort();
            }
            capacity = count;
        }
        return values;
    }
};

// Fills the triangular cost and split tables of the chain d[0..n] by tiles, for chains
// longer than short_chain(), and returns the split table.
// Time: O(n^3), about n^3/6 candidates; memory 6 bytes a cell, 12 MB for 2000 matrices.
static const uint16_t *matco_tiles(const int32_t *d_given, int32_t n)
{
    static Room<uint32_t> cost_room;
    static Room<uint16_t> split_room;
    static Room<const uint32_t *> row_room;
    static Room<int32_t> d_room;
    const size_t cells = row_start(n, n + 1);
    // tile cells past the last row's end are read, and left unused
    uint32_t *const cost = cost_room.take(cells + tile);
    std::memset(cost, 0, (cells + tile) * sizeof *cost);
    uint16_t *const split = split_room.take(cells);
    std::memset(split, 0, cells * sizeof *split);
    const size_t dimensions = static_cast<size_t>(n) + 1;
    int32_t *const d = d_room.take(dimensions + tile);
    std::memcpy(d, d_given, dimensions * sizeof *d);
    std::memset(d + dimensions, 0, tile * sizeof *d); // the columns of the last tile past n
    const uint32_t **const row = row_room.take(dimensions);
    for (int32_t i = 1; i <= n; i++)
        row[static_cast<size_t>(i)] = &cost[row_start(n, i)];
    for (int32_t j0 = 2; j0 <= n; j0 += tile) {
        const int32_t j_end = std::min(j0 + tile, n + 1); // the tile's columns j0 to j_end - 1
        for (int32_t i = j_end - 2; i >= 1; i--) {
            uint32_t *cost_i = &cost[row_start(n, i)];
            uint16_t *split_i = &split[row_start(n, i)];
            uint32_t best[tile], best_k[tile];
            for (int32_t t = 0; t < tile; t++) {
                best[t] = UINT32_MAX;
                best_k[t] = u(i); // kept when every candidate is UINT32_MAX
            }
            const int32_t first = std::max(i + 1, j0); // the row's first cell in the tile
            if (i < j0)
                tile_candidates(best, best_k, cost_i, row, d, i, j0);
            // the splits k within the tile, each for the cells right of it
            for (int32_t k = std::max(i, j0); k < j_end - 1; k++) {
                const uint32_t left = k == i ? 0 : best[k - j0];
                const uint32_t outer =
                    u(d[static_cast<size_t>(i) - 1]) * u(d[static_cast<size_t>(k)]);
                const uint32_t *right = row[static_cast<size_t>(k) + 1] - (k + 1);
                for (int32_t j = k + 1; j < j_end; j++) {
                    const uint32_t q = left + right[j] + outer * u(d[static_cast<size_t>(j)]);
                    const bool better = q < best[j - j0];
                    best[j - j0] = better ? q : best[j - j0];
                    best_k[j - j0] = better ? u(k) : best_k[j - j0];
                }
            }
            for (int32_t j = first; j < j_end; j++) {
                cost_i[j - i] = best[j - j0];
                split_i[j - i] = static_cast<uint16_t>(best_k[j - j0]);
            }
        }
    }
    return split;
}

// The tables of a short chain of n matrices by diagonals: row L holds cost(i, i + L - 1),
// the sub-chains of L matrices in order of their first, at L * diagonal_width(n) + i, and
// the same for the splits. Rows are as long as the chain needs, so that a chain much
// shorter than the longest touches few pages (rows of the longest made chains of 129 to
// 256 take 1.4 times as long), and padded by a vector's lanes: the lanes past a diagonal's
// last cell compute values that are never used, from cells that are never used either.
constexpr size_t most_lanes = 8;
static constexpr size_t diagonal_width(int32_t n) { return static_cast<size_t>(n) + 1 + most_lanes; }
constexpr size_t diagonal_cells = (longest_short_chain + 1) * diagonal_width(longest_short_chain);
static uint32_t diagonal_cost[diagonal_cells];
static uint32_t diagonal_split[diagonal_cells];

// Fills the diagonals of the chain dimension[0..n], the cells of a diagonal side by side in
// the lanes of V (a vector of 32-bit lanes, or uint32_t itself: one lane). Each cell sees
// its candidates k = i + t in ascending t and keeps the first smallest: for the cells i to
// i + lanes - 1 of diagonal L, candidate t reads cost(i + t', ...) from diagonals t + 1 and
// L - 1 - t, both contiguous.
template <typename V>
[[gnu::always_inline]] static inline void diagonals_in_lanes(const uint32_t *dimension, int32_t n)
{
    constexpr size_t lanes = sizeof(V) / sizeof(uint32_t);
    uint32_t offsets[lanes];
    for (size_t lane = 0; lane < lanes; lane++)
        offsets[lane] = static_cast<uint32_t>(lane);
    V first_lanes; // 0, 1, 2, ...: the lane's offset from the first cell
    std::memcpy(&first_lanes, offsets, sizeof(V));
    const size_t last = static_cast<size_t>(n), width = diagonal_width(n);
    // row 1, the single matrices, costs nothing; it is where an earlier chain's rows were
    std::memset(diagonal_cost + width, 0, width * sizeof *diagonal_cost);
    for (size_t length = 2; length <= last; length++) {
        for (size_t i = 1; i + length - 1 <= last; i += lanes) {
            V row_dimension, column_dimension;
            std::memcpy(&row_dimension, dimension + i - 1, sizeof(V));
            std::memcpy(&column_dimension, dimension + i + length - 1, sizeof(V));
            const V outer = row_dimension * column_dimension;
            V best = first_lanes - first_lanes + UINT32_MAX;
            V k = first_lanes + static_cast<uint32_t>(i);
            V best_k = k; // kept when every candidate is UINT32_MAX
            for (size_t t = 0; t + 1 < length; t++, k += 1) {
                V left, right, middle;
                std::memcpy(&left, &diagonal_cost[(t + 1) * width + i], sizeof(V));
                std::memcpy(&right, &diagonal_cost[(length - 1 - t) * width + i + t + 1], sizeof(V));
                std::memcpy(&middle, dimension + i + t, sizeof(V));
                const V q = left + right + outer * middle;
                const V smaller = q < best ? q : best; // unsigned minimum
                best_k = smaller == best ? best_k : k;  // kept unless q < best
                best = smaller;
            }
            std::memcpy(&diagonal_cost[length * width + i], &best, sizeof(V));
            std::memcpy(&diagonal_split[length * width + i], &best_k, sizeof(V));
        }
    }
}

#if !defined(BATCHCALC_PLAIN) && defined(__x86_64__)
__attribute__((target("avx2"))) static void diagonals_avx2(const uint32_t *dimension, int32_t n)
{
    diagonals_in_lanes<Lanes8>(dimension, n);
}
#endif

static void fill_diagonals(const uint32_t *dimension, int32_t n)
{
#if !defined(BATCHCALC_PLAIN) && defined(__x86_64__)
    if (has_avx2())
        return diagonals_avx2(dimension, n);
#endif
    diagonals_in_lanes<Lanes4>(dimension, n);
}

// The longest chain solved by diagonals, for the lanes they are filled with.
static int32_t short_chain()
{
#if !defined(BATCHCALC_PLAIN) && defined(__x86_64__)
    if (has_avx2())
        return short_chain_lanes8;
#endif
    return short_chain_lanes4;
}

// The split table of a chain of at most short_chain() matrices, by the loop over chain
// lengths (diagonals): the same costs, compared the same way, each cell's candidates in
// the same order, so the same splits as matco_tiles.
// Time: O(n^3), about n^3/6 candidates, a vector's lanes of them at once.
static const uint16_t *matco_short(const int32_t *d, int32_t n)
{
    static uint16_t split[(longest_short_chain + 1) * (longest_short_chain + 2) / 2];
    uint32_t dimension[longest_short_chain + 1 + most_lanes] = {};
    for (int32_t i = 0; i <= n; i++)
        dimension[i] = u(d[i]);
    fill_diagonals(dimension, n);
    for (int32_t i = 1; i <= n; i++)
        for (int32_t j = i + 1; j <= n; j++)
            split[cell(n, i, j)] = static_cast<uint16_t>(
                diagonal_split[static_cast<size_t>(j - i + 1) * diagonal_width(n) +
                               static_cast<size_t>(i)]);
    return split;
}

// The split table of the chain d[0..n], triangular (see cell).
static const uint16_t *matco(const int32_t *d, int32_t n)
{
    return n <= short_chain() ? matco_short(d, n) : matco_tiles(d, n);
}

// The check build's plain twin of the kernels: the programme of the chain d[0..n] a cell at
// a time, in the classic loops' order (lengths, then first matrices, then splits), into a
// triangular split table; chains up to checked_chain, where a chain takes a fifth of a
// second or less.
constexpr int32_t checked_chain = 1000;
[[maybe_unused]] static const uint16_t *plain_splits(const int32_t *d, int32_t n)
{
    static Room<uint32_t> cost_room;
    static Room<uint16_t> split_room;
    const size_t cells = row_start(n, n + 1);
    uint32_t *cost = cost_room.take(cells);
    uint16_t *split = split_room.take(cells);
    std::memset(cost, 0, cells * sizeof *cost);
    for (int32_t length = 2; length <= n; length++)
        for (int32_t i = 1; i + length - 1 <= n; i++) {
            const int32_t j = i + length - 1;
            uint32_t best = UINT32_MAX;
            int32_t best_k = i;
            for (int32_t k = i; k < j; k++) {
                const uint32_t q = cost[cell(n, i, k)] + (k + 1 == j ? 0 : cost[cell(n, k + 1, j)]) +
                                   u(d[i - 1]) * u(d[k]) * u(d[j]);
                if (q < best) {
                    best = q;
                    best_k = k;
                }
            }
            cost[cell(n, i, j)] = best;
            split[cell(n, i, j)] = static_cast<uint16_t>(best_k);
        }
    return split;
}

// The check build: every split of the chain d[0..n] (case cas) as split_of(i, j) gives it,
// against the plain twin's.
template <typename Split>
static void check_splits(const char *kernel, int64_t cas, const int32_t *d, int32_t n,
                         const Split &split_of)
{
    if constexpr (edge::checked) {
        if (n > checked_chain)
            return;
        const uint16_t *plain = plain_splits(d, n);
        for (int32_t i = 1; i <= n; i++)
            for (int32_t j = i + 1; j <= n; j++)
                edge::check_value(kernel, static_cast<uint64_t>(split_of(i, j)),
                                  plain[cell(n, i, j)],
                                  "case %" PRId64 " (%" PRId32 " matrices), the split of A%" PRId32
                                  " to A%" PRId32, cas, n, i, j);
    }
}

// The plain parenthesisation of matrices i to j, recursively, as "A%d" and "(%s x %s)".
[[maybe_unused]] static char *plain_order(char *at, const uint16_t *split, int32_t n, int32_t i, int32_t j)
{
    if (i == j)
        return at + std::sprintf(at, "A%" PRId32, i);
    const int32_t k = split[cell(n, i, j)];
    at += std::sprintf(at, "(");
    at = plain_order(at, split, n, i, k);
    at += std::sprintf(at, " x ");
    at = plain_order(at, split, n, k + 1, j);
    return at + std::sprintf(at, ")");
}

// The check build: the line written for the chain d[0..n] of case cas against the plain
// line, from the plain twin's splits.
static void check_line(const char *kernel, int64_t cas, const int32_t *d, int32_t n,
                       const char *line, const char *end)
{
    if constexpr (edge::checked) {
        if (n > checked_chain)
            return;
        static Room<char> plain_room;
        char *plain = plain_room.take(static_cast<size_t>(40 + 10 * n));
        char *at = plain + std::sprintf(plain, "Case %" PRId64 ": ", cas);
        at = plain_order(at, plain_splits(d, n), n, 1, n);
        at += std::sprintf(at, "\n");
        edge::check_text(kernel, line, static_cast<size_t>(end - line), plain,
                         static_cast<size_t>(at - plain), "case %" PRId64 " (%" PRId32 " matrices)",
                         cas, n);
    } else {
        (void)kernel, (void)cas, (void)d, (void)n, (void)line, (void)end;
    }
}

// The longest line of a chain of n matrices: "Case ", the case number, ": ", n names of
// at most 5 bytes, n - 1 pairs of parentheses and separators (5 bytes), and "\n".
static size_t max_line(int32_t n) { return 5 + edge::max_decimal + 2 + 10 * static_cast<size_t>(n) + 1; }
static_assert(5 + edge::max_decimal + 2 + 10 * max_chain + 1 <= edge::output_block, "a line fits the buffer");

// "Case %d: %s\n": the case number and the parenthesisation of the chain of n matrices,
// split at split_of(i, j).
template <typename Split>
static void write_case(int64_t cas, const int32_t *d, const Split &split_of, int32_t n)
{
    char *const line = edge::out_room(max_line(n));
    char *at = edge::put_text(line, "Case ");
    at = edge::put_i64(at, cas);
    at = edge::put_text(at, ": ");
    at = print(at, split_of, n);
    *at = '\n';
    edge::out_done(at + 1);
    check_line("print", cas, d, n, line, at + 1);
}

// The answer of the chain d[0..n] counted alone, from its triangular split table.
static void write_table_case(int64_t cas, const int32_t *d, const uint16_t *split, int32_t n)
{
    const auto split_of = [split, n](int32_t i, int32_t j) { return int32_t{split[cell(n, i, j)]}; };
    check_splits(n <= short_chain() ? "matco_short" : "matco_tiles", cas, d, n, split_of);
    write_case(cas, d, split_of, n);
}

// Chains of up to lane_chain matrices are counted in groups of `lanes` chains of one
// length, one chain a lane: each step of the programme is then one vector operation for
// the whole group, where a short chain alone fills few lanes (a diagonal of a chain of
// 14 holds at most 13 cells). A chain waits in its group until the group is full, or
// until the edge is about to wait for input or end the run, or no group is free; answers
// leave in input order, each as soon as every chain before it is counted.
constexpr int32_t lane_chain = 16;
static_assert(lane_chain <= 16, "a chain's brackets fit four bits a matrix in 64 bits");
constexpr size_t lanes = 16;
struct Group {
    int32_t n;           // the length of its chains; 0 while the group is free
    uint32_t count;      // chains in it, in lanes 0 to count - 1
    uint32_t unwritten;  // of those, not yet answered
    bool counted;        // splits filled
    uint32_t d[lane_chain + 1][lanes];
    // Per cell (i, j) and lane, bit k set for the split k kept, and no other.
    uint32_t splits[lane_chain + 1][lane_chain + 1][lanes];
    // The brackets of each chain's order, four bits a matrix (matrix m at bit 4 (m - 1)):
    // opened before it, closed after it (at most lane_chain - 1 of each).
    uint64_t opens[lanes], closes[lanes];
    int64_t cases[lanes]; // the check build's: the case of each chain
};

// Fills the splits of a group: the programme of the chains by lengths of sub-chains, each
// cell's candidates in ascending k, a candidate kept only when strictly smaller, as for a
// chain alone. The costs are kept twice, as they are and plus 2^31: the candidate
// cost(i, k) + (cost(k + 1, j) + 2^31) + d[i-1] d[k] d[j] comes out plus 2^31, which
// orders as a signed value as the cost does as an unsigned one (no unsigned comparison
// before SSE4.1). A candidate that undercuts puts its bit in place of the one kept.
// V is a vector of 32-bit lanes and S its signed twin; `pieces` of them hold a group.
template <typename V, typename S>
[[gnu::always_inline]] static inline void count_in_lanes(Group &group)
{
    constexpr size_t pieces = lanes * sizeof(uint32_t) / sizeof(V);
    constexpr uint32_t bias = uint32_t{1} << 31;
    static V cost[lane_chain + 1][lane_chain + 1][pieces];
    static V biased[lane_chain + 1][lane_chain + 1][pieces];
    const size_t n = static_cast<size_t>(group.n);
    V d[lane_chain + 1][pieces];
    std::memcpy(d, group.d, (n + 1) * sizeof d[0]);
    for (size_t i = 1; i <= n; i++)
        for (size_t p = 0; p < pieces; p++) {
            cost[i][i][p] = V{};
            biased[i][i][p] = V{} + bias;
        }
    for (size_t length = 2; length <= n; length++)
        for (size_t i = 1; i + length - 1 <= n; i++) {
            const size_t j = i + length - 1;
            V outer[pieces], best[pieces], kept[pieces];
#pragma GCC unroll 4
            for (size_t p = 0; p < pieces; p++) {
                outer[p] = d[i - 1][p] * d[j][p];
                best[p] = V{} + (bias - 1);           // UINT32_MAX plus 2^31
                kept[p] = V{} + (uint32_t{1} << i); // the first split, when none is smaller
            }
            for (size_t k = i; k < j; k++) {
                const uint32_t bit = uint32_t{1} << k;
#pragma GCC unroll 4
                for (size_t p = 0; p < pieces; p++) {
                    const V q = cost[i][k][p] + biased[k + 1][j][p] + outer[p] * d[k][p];
                    const V below = (V)((S)q < (S)best[p]); // all ones where q is smaller
                    best[p] ^= (best[p] ^ q) & below;
                    kept[p] = (below & bit) | (kept[p] & ~below);
                }
            }
#pragma GCC unroll 4
            for (size_t p = 0; p < pieces; p++) {
                biased[i][j][p] = best[p];
                cost[i][j][p] = best[p] ^ bias;
            }
            std::memcpy(group.splits[i][j], kept, sizeof kept);
        }
}

// The same programme where the vectors compare unsigned lanes (AVX2's minimum, AVX-512's
// compares): no biased copy of the costs, a candidate undercuts where the minimum differs
// from the best so far, and the split's bit doubles from one k to the next. Under AVX-512
// a group is one register, and each candidate about seven instructions for 16 chains.
template <typename V>
[[gnu::always_inline]] static inline void count_in_wide_lanes(Group &group)
{
    constexpr size_t pieces = lanes * sizeof(uint32_t) / sizeof(V);
    static V cost[lane_chain + 1][lane_chain + 1][pieces];
    const size_t n = static_cast<size_t>(group.n);
    V d[lane_chain + 1][pieces];
    std::memcpy(d, group.d, (n + 1) * sizeof d[0]);
    for (size_t i = 1; i <= n; i++)
        for (size_t p = 0; p < pieces; p++)
            cost[i][i][p] = V{};
    for (size_t length = 2; length <= n; length++)
        for (size_t i = 1; i + length - 1 <= n; i++) {
            const size_t j = i + length - 1;
            V outer[pieces], best[pieces], kept[pieces];
            V bit = V{} + (uint32_t{1} << i);
#pragma GCC unroll 4
            for (size_t p = 0; p < pieces; p++) {
                outer[p] = d[i - 1][p] * d[j][p];
                best[p] = V{} + UINT32_MAX;
                kept[p] = bit; // the first split, when none is smaller
            }
            for (size_t k = i; k < j; k++, bit += bit) {
#pragma GCC unroll 4
                for (size_t p = 0; p < pieces; p++) {
                    const V q = cost[i][k][p] + cost[k + 1][j][p] + outer[p] * d[k][p];
                    const V smaller = q < best[p] ? q : best[p];
                    kept[p] = smaller != best[p] ? bit : kept[p];
                    best[p] = smaller;
                }
            }
#pragma GCC unroll 4
            for (size_t p = 0; p < pieces; p++)
                cost[i][j][p] = best[p];
            std::memcpy(group.splits[i][j], kept, sizeof kept);
        }
}

#if !defined(BATCHCALC_PLAIN) && defined(__x86_64__)
__attribute__((target("avx2"))) static void count_lanes_avx2(Group &group)
{
    count_in_wide_lanes<Lanes8>(group);
}

__attribute__((target("avx512f"))) static void count_lanes_avx512(Group &group)
{
    count_in_wide_lanes<Lanes16>(group);
}
#endif

static void count_lanes4(Group &group)
{
    count_in_lanes<Lanes4, SignedLanes4>(group);
}

static void count_lanes(Group &group)
{
#if !defined(BATCHCALC_PLAIN) && defined(__x86_64__)
    if (has_avx512())
        return count_lanes_avx512(group);
    if (has_avx2())
        return count_lanes_avx2(group);
#endif
    count_lanes4(group);
}

// The chain in lane `lane` of group g, as it was read.
[[maybe_unused]] static void lane_chain_of(const Group &g, size_t lane, int32_t *d)
{
    for (int32_t i = 0; i <= g.n; i++)
        d[i] = static_cast<int32_t>(g.d[i][lane]);
}

// The check build: every kernel of the lanes that the processor runs, on a copy of group g,
// each chain's splits against the plain twin's.
static void check_group(const Group &g)
{
    if constexpr (edge::checked) {
        struct Kernel {
            const char *name;
            void (*count)(Group &);
            bool runs;
        };
        const Kernel kernels[] = {
            {"count_lanes (4 lanes)", count_lanes4, true},
#if !defined(BATCHCALC_PLAIN) && defined(__x86_64__)
            {"count_lanes (8 lanes)", count_lanes_avx2, has_avx2()},
            {"count_lanes (16 lanes)", count_lanes_avx512, has_avx512()},
#endif
        };
        static Group copy;
        for (const Kernel &kernel : kernels) {
            if (!kernel.runs)
                continue;
            copy = g;
            kernel.count(copy);
            for (size_t lane = 0; lane < g.count; lane++) {
                int32_t d[lane_chain + 1];
                lane_chain_of(g, lane, d);
                check_splits(kernel.name, g.cases[lane], d, g.n, [lane](int32_t i, int32_t j) {
                    return std::bit_width(copy.splits[i][j][lane]) - 1;
                });
            }
        }
    } else {
        (void)g;
    }
}

// The groups, the chains held in input order (their group and lane; the first is case
// held_case), and the group of each length that takes the next chain of that length.
// Every held chain is in a group, so the ring of them never holds more than groups * lanes.
constexpr size_t groups = 24;
constexpr size_t ring = 512;
static_assert(groups * lanes <= ring, "the ring holds every chain of the groups");
struct Held {
    uint8_t group, lane;
};
static Group group[groups];
static uint8_t free_group[groups];
static size_t free_groups = 0;
static size_t fresh_groups = 0; // groups 0 to fresh_groups - 1 have been used: a run of a
                                // few chains touches the memory of few
static Held held[ring];
static size_t held_first = 0, held_end = 0; // positions in the ring, modulo ring
static int64_t held_case = 0;
static Group *filling[lane_chain + 1];

// The brackets of the orders of a counted group: for each chain, how many open before each
// name and close after it (a product of matrices i to j opens one before Ai and closes one
// after Aj), four bits a matrix, in two 32-bit halves (matrices 1 to 8 and 9 to 16). All
// chains at once in vector lanes, one chain a lane, with no branch and no load steered by
// the shape of an order, which is random: the products are taken from the longest down,
// and (a, b) is in an order where a longer one is that has it as a half, (a, j) split at
// b or (h, b) split at a - 1. Each row a and each column b keeps the splits of the products
// in the order found in it so far, as bits, so that a product asks its two sets and not
// each of its parents: a constant number of steps a product. On 10^5 chains of 14 a walk
// of each chain's products in turn took 1.11 times as long in all with AVX-512, 1.09 with
// AVX2 and 1.01 with four lanes.
template <typename V>
[[gnu::always_inline]] static inline void brackets_in_lanes(Group &g)
{
    constexpr size_t pieces = lanes * sizeof(uint32_t) / sizeof(V);
    constexpr size_t per_piece = sizeof(V) / sizeof(uint32_t);
    const size_t n = static_cast<size_t>(g.n);
    V row_splits[lane_chain + 1][pieces] = {}, column_splits[lane_chain + 1][pieces] = {};
    // each half in a variable of its own: one picked by its index waited on the memory
    V opens_low[pieces] = {}, opens_high[pieces] = {}, closes_low[pieces] = {},
      closes_high[pieces] = {};
    for (size_t length = n; length >= 2; length--)
        for (size_t a = 1; a + length - 1 <= n; a++) {
            const size_t b = a + length - 1;
            const uint32_t open_bit = uint32_t{1} << (4 * ((a - 1) % 8));
            const uint32_t close_bit = uint32_t{1} << (4 * ((b - 1) % 8));
            const V open_low = V{} + (a <= 8 ? open_bit : 0);
            const V open_high = V{} + (a <= 8 ? 0 : open_bit);
            const V close_low = V{} + (b <= 8 ? close_bit : 0);
            const V close_high = V{} + (b <= 8 ? 0 : close_bit);
#pragma GCC unroll 4
            for (size_t p = 0; p < pieces; p++) {
                V kept;
                std::memcpy(&kept, &g.splits[a][b][p * per_piece], sizeof kept);
                // all ones where (a, b) is in the order: the whole chain always is
                const V in = length == n ? V{} + UINT32_MAX
                                         : (V)((((row_splits[a][p] >> b) |
                                                 (column_splits[b][p] >> (a - 1))) &
                                                1) != 0);
                row_splits[a][p] |= kept & in;
                column_splits[b][p] |= kept & in;
                opens_low[p] += in & open_low;
                opens_high[p] += in & open_high;
                closes_low[p] += in & close_low;
                closes_high[p] += in & close_high;
            }
        }
    uint32_t low[lanes], high[lanes];
    std::memcpy(low, opens_low, sizeof low);
    std::memcpy(high, opens_high, sizeof high);
    for (size_t lane = 0; lane < lanes; lane++)
        g.opens[lane] = low[lane] | uint64_t{high[lane]} << 32;
    std::memcpy(low, closes_low, sizeof low);
    std::memcpy(high, closes_high, sizeof high);
    for (size_t lane = 0; lane < lanes; lane++)
        g.closes[lane] = low[lane] | uint64_t{high[lane]} << 32;
}

#if !defined(BATCHCALC_PLAIN) && defined(__x86_64__)
__attribute__((target("avx2"))) static void brackets_avx2(Group &g)
{
    brackets_in_lanes<Lanes8>(g);
}

__attribute__((target("avx512f"))) static void brackets_avx512(Group &g)
{
    brackets_in_lanes<Lanes16>(g);
}
#endif

static void brackets4(Group &g)
{
    brackets_in_lanes<Lanes4>(g);
}

static void brackets(Group &g)
{
#if !defined(BATCHCALC_PLAIN) && defined(__x86_64__)
    if (has_avx512())
        return brackets_avx512(g);
    if (has_avx2())
        return brackets_avx2(g);
#endif
    brackets4(g);
}

// The plain brackets of matrices i to j, recursively: one opened before Ai and closed
// after Aj for each product, four bits a matrix.
[[maybe_unused]] static void plain_brackets(const uint16_t *split, int32_t n, int32_t i, int32_t j,
                                            uint64_t &opens, uint64_t &closes)
{
    if (i == j)
        return;
    opens += uint64_t{1} << (4 * (i - 1));
    closes += uint64_t{1} << (4 * (j - 1));
    const int32_t k = split[cell(n, i, j)];
    plain_brackets(split, n, i, k, opens, closes);
    plain_brackets(split, n, k + 1, j, opens, closes);
}

// The check build: the brackets of each chain of the counted group g by every width of
// lanes the processor runs, on a copy, against the plain ones.
static void check_brackets(const Group &g)
{
    if constexpr (edge::checked) {
        struct Way {
            const char *name;
            void (*find)(Group &);
            bool runs;
        };
        const Way ways[] = {
            {"brackets_in_lanes (4 lanes)", brackets4, true},
#if !defined(BATCHCALC_PLAIN) && defined(__x86_64__)
            {"brackets_in_lanes (8 lanes)", brackets_avx2, has_avx2()},
            {"brackets_in_lanes (16 lanes)", brackets_avx512, has_avx512()},
#endif
        };
        static Group copy;
        for (const Way &way : ways) {
            if (!way.runs)
                continue;
            copy = g;
            way.find(copy);
            for (size_t lane = 0; lane < g.count; lane++) {
                int32_t d[lane_chain + 1];
                lane_chain_of(g, lane, d);
                if (g.n > 1 && g.n <= checked_chain) {
                    uint64_t opens = 0, closes = 0;
                    plain_brackets(plain_splits(d, g.n), g.n, 1, g.n, opens, closes);
                    edge::check_value(way.name, copy.opens[lane], opens,
                                      "case %" PRId64 " (%" PRId32 " matrices), the brackets "
                                      "opened, four bits a matrix", g.cases[lane], g.n);
                    edge::check_value(way.name, copy.closes[lane], closes,
                                      "case %" PRId64 " (%" PRId32 " matrices), the brackets "
                                      "closed, four bits a matrix", g.cases[lane], g.n);
                }
            }
        }
    } else {
        (void)g;
    }
}

// "Case %d: %s\n" for the chain in lane `lane` of a group whose brackets are found: each
// name between its brackets, 16 of each stored and as many kept as there are, with no
// branch on how many.
static void write_lane_case(int64_t cas, const Group &g, size_t lane)
{
    struct Names {
        char text[lane_chain + 1][4];
    };
    static constexpr Names names = [] {
        Names made{};
        for (int m = 1; m <= lane_chain; m++) {
            made.text[m][0] = 'A';
            made.text[m][1] = static_cast<char>(m < 10 ? '0' + m : '0' + m / 10);
            made.text[m][2] = static_cast<char>(m < 10 ? 0 : '0' + m % 10);
        }
        return made;
    }();
    const int32_t n = g.n;
    char *const line = edge::out_room(max_line(n) + 16);
    char *at = edge::put_text(line, "Case ");
    at = edge::put_i64(at, cas);
    at = edge::put_text(at, ": ");
    // Each piece's place comes from the start of its name's brackets, and that start from
    // the one before by one add, so that the places do not wait on one another (one length
    // added after another: 2% more time in all on 10^5 chains of 14). No bracket opens
    // before the last name.
    uint64_t opens = g.opens[lane], closes = g.closes[lane];
    for (int32_t m = 1; m < n; m++, opens >>= 4, closes >>= 4) {
        const size_t open = opens & 15, name_end = open + 2 + (m >= 10);
        const size_t close_end = name_end + (closes & 15);
        std::memcpy(at, "((((((((((((((((", 16);
        std::memcpy(at + open, names.text[m], 4);
        std::memcpy(at + name_end, "))))))))))))))))", 16);
        std::memcpy(at + close_end, " x ", 4);
        at += close_end + 3;
    }
    std::memcpy(at, names.text[n], 4);
    at += 2 + (n >= 10);
    std::memcpy(at, "))))))))))))))))", 16);
    at += closes & 15;
    *at = '\n';
    edge::out_done(at + 1);
    if constexpr (edge::checked) {
        int32_t d[lane_chain + 1];
        lane_chain_of(g, lane, d);
        check_line("write_lane_case", cas, d, n, line, at + 1);
    }
}

static void count_group(Group &g)
{
    count_lanes(g);
    check_group(g);
    brackets(g);
    check_brackets(g);
    g.counted = true;
    g.unwritten = g.count;
    filling[g.n] = nullptr;
}

// Writes the held chains that are counted, from the first held, up to one that is not.
static void write_counted()
{
    for (; held_first != held_end; held_first++, held_case++) {
        const Held h = held[held_first % ring];
        Group &g = group[h.group];
        if (!g.counted)
            return;
        write_lane_case(held_case, g, h.lane);
        edge::end_case();
        if (--g.unwritten == 0) {
            g.n = 0;
            free_group[free_groups++] = h.group;
        }
    }
    edge::answer_held = nullptr;
}

// Counts the groups not yet full and writes every held chain.
static void answer_held()
{
    for (Group *&g : filling)
        if (g != nullptr)
            count_group(*g);
    write_counted();
}

// Takes the chain d[0..n] (n <= lane_chain), case edge::case_number, into its group.
static void hold_chain(const int32_t *d, int32_t n)
{
    Group *g = filling[n];
    if (g == nullptr) {
        // a group never used yet, one freed, or all of them freed
        if (free_groups == 0 && fresh_groups == groups)
            answer_held();
        g = &group[free_groups > 0 ? free_group[--free_groups] : fresh_groups++];
        g->n = n;
        g->count = 0;
        g->counted = false;
        filling[n] = g;
    }
    if (held_first == held_end) {
        held_case = edge::case_number;
        edge::answer_held = answer_held;
    }
    const uint32_t lane = g->count++;
    for (int32_t i = 0; i <= n; i++)
        g->d[i][lane] = u(d[i]);
    if constexpr (edge::checked)
        g->cases[lane] = edge::case_number;
    held[held_end++ % ring] = {static_cast<uint8_t>(g - group), static_cast<uint8_t>(lane)};
    if (g->count == lanes) {
        count_group(*g);
        write_counted();
    }
}

static void write_about()
{
    edge::out_format(
        "Reads chains until a count of 0: a count n (1 to %" PRId32 "), then n pairs of\n"
        "row and column counts (each from %" PRId32 " to %" PRId32 "), and writes, for\n"
        "each chain, the order of multiplication with the fewest scalar\n"
        "multiplications, fully parenthesised over the names A1 to An.\n"
        "\n"
        "Example: echo 3 2 3 3 4 4 5 0 | %s   writes   Case 1: ((A1 x A2) x A3)\n",
        max_chain, INT32_MIN, INT32_MAX, program_name);
}

int main(int argc, char **argv)
{
    edge::start(argc, argv);
    static int32_t d[2 * max_chain + 1];
    int32_t n;
    for (edge::case_number = 1; read_chain(d, n); edge::case_number++) {
        if (n <= lane_chain) {
            hold_chain(d, n);
        } else {
            answer_held();
            if (n >= long_chain)
                edge::write_pending();
            write_table_case(edge::case_number, d, matco(d, n), n);
            edge::end_case();
        }
    }
    answer_held();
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
