// factdigits: reads numbers n until it reads 0 and writes, for each, how often each of the
// digits 0 to 9 occurs in the decimal digits of n! (trailing zeros included).
//
// Numbers run from -2147483648 to max_n; a negative n, like 1, has the census of the single
// digit 1. The end of the input where a number would begin ends the run as a 0 does; a
// number above max_n is refused.
//
// Method: n! is kept in decimal, six digits to a 32-bit limb (base 10^6, least
// significant limb first), so the digits counted are read straight off the limbs. Up to
// table_n the factorials are built once, incrementally, and the census of every k! is
// kept; beyond it n! is a product of prime powers whose trailing zeros are counted, not
// multiplied, and whose large products are squarings through a number-theoretic transform
// modulo one 64-bit prime. The column lines of every census are kept as text, so a
// repeated n costs a look-up and two writes; every table is built only as far as a run
// asks.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

typedef std::vector<uint32_t> Limbs; // base 10^6, least significant first, no zero on top

constexpr int32_t max_n = 1000000; // 1000000! has 5565709 digits
constexpr int32_t table_n = 3000;  // built incrementally up to here: ~10 ms for all of it

constexpr const char *program_name = "factdigits";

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
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <poll.h>
#include <unistd.h>

__extension__ typedef unsigned __int128 u128;
static void write_about(); // the program's part of --help: what it reads and writes, an example

namespace edge {
constexpr size_t output_block = size_t{1} << 16; // out_room(n) takes n up to this
constexpr size_t max_decimal = 20;                // the longest text of put_u64 and put_i64

// Where a number stands in the input: its FILE (nullptr for standard input) and line.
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
static int finish();                      // last: the rest of the output; the exit status
// The next token as an integer from lo to hi (lo <= 0 <= hi); false at the end of the input.
static inline bool read_number(Number &number, int64_t lo, uint64_t hi);
static inline bool read_int(int32_t &value, int32_t lo = INT32_MIN, int32_t hi = INT32_MAX);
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
static inline void out_done(char *at);
} // namespace edge
// ==== edge interface: end ====

// ---------------------------------------------------------------------------------------
// Decimal numbers: six digits to a limb (base 10^6, least significant limb first, no zero
// limb on top), so that a product of two limbs is below 10^12 and eighteen million of them
// add up within 64 bits, which is what lets one 64-bit prime carry a whole product.

constexpr uint32_t limb_digits = 6;
constexpr uint32_t base = 1000000;
constexpr uint64_t small_factor_limit = 1000000000000; // 10^12: see mul_small

// The longest number that ever occurs, in limbs: max_n! has 5565709 digits, and every
// operand met on the way to it divides it.
constexpr uint64_t max_limbs = 5565709 / limb_digits + 1;

// Multiplies x by a factor below small_factor_limit in place. Exact: a limb times the
// factor plus the carry stays below 10^18 + 10^12 < 2^64.
static void mul_small(Limbs &x, uint64_t factor)
{
    uint64_t carry = 0;
    for (uint32_t &limb : x) {
        uint64_t value = uint64_t(limb) * factor + carry;
        limb = static_cast<uint32_t>(value % base);
        carry = value / base;
    }
    for (; carry != 0; carry /= base)
        x.push_back(static_cast<uint32_t>(carry % base));
}

// Appends to r the limbs of the column sums column[0..length) (each below 2^64 - 2^45),
// carrying upward through carry. Exact: the carry stays below 2^64 / 10^6 + 1 < 2^45, so
// a column plus the carry never wraps.
static void carry_out(Limbs &r, uint64_t &carry, const uint64_t *column, size_t length)
{
    for (size_t i = 0; i < length; i++) {
        uint64_t value = column[i] + carry;
        r.push_back(static_cast<uint32_t>(value % base));
        carry = value / base;
    }
}

// r with the limbs of the last carry on top, less its zero limbs on top.
static Limbs finish(Limbs r, uint64_t carry)
{
    for (; carry != 0; carry /= base)
        r.push_back(static_cast<uint32_t>(carry % base));
    while (r.size() > 1 && r.back() == 0)
        r.pop_back();
    return r;
}

// Schoolbook product, for operands where one side is short. Time: O(|a| |b|).
// Exact: a column adds at most min(|a|, |b|) < 10^6 limb products below 10^12.
static Limbs mul_school(const Limbs &a, const Limbs &b)
{
    std::vector<uint64_t> column(a.size() + b.size(), 0);
    for (size_t i = 0; i < a.size(); i++)
        for (size_t j = 0; j < b.size(); j++)
            column[i + j] += uint64_t(a[i]) * b[j];
    Limbs r;
    r.reserve(column.size() + 1);
    uint64_t carry = 0;
    carry_out(r, carry, column.data(), column.size());
    return finish(std::move(r), carry);
}

// ---------------------------------------------------------------------------------------
// Arithmetic modulo the prime p = 2^64 - 2^32 + 1. Since 2^64 = 2^32 - 1 and 2^96 = -1
// modulo p, a 128-bit product reduces with shifts and additions; p - 1 = 2^32 * 3 * 5 *
// 17 * 257 * 65537, so there are roots of unity of every power-of-two order up to 2^32,
// and 7 generates the multiplicative group. Values are kept below p.

constexpr uint64_t prime = 0xFFFFFFFF00000001;
constexpr uint64_t generator = 7;
constexpr uint64_t two_32_minus_1 = 0xFFFFFFFF;

// The modular operations are written without branches: their conditions follow random
// data, and a mispredicted branch costs more than the arithmetic (measured: 1000000! took
// 1.37 s with branches, 0.60 s without).
static uint64_t mask_if(bool condition)
{
    return uint64_t(0) - static_cast<uint64_t>(condition);
}

// a + b = a - (p - b), and p - b is in (0, p]: one comparison, no carry out of 64 bits
// (measured: 4% fewer instructions for 100000!, 3 to 6% less time than a + b reduced).
static uint64_t add_mod(uint64_t a, uint64_t b)
{
    uint64_t c = prime - b;
    return a - c + (prime & mask_if(a < c));
}

static uint64_t sub_mod(uint64_t a, uint64_t b)
{
    return a - b + (prime & mask_if(a < b));
}

// a b mod p: with a b = hi 2^64 + lo and hi = hh 2^32 + hl, a b = lo - hh + hl (2^32 - 1).
static uint64_t mul_mod(uint64_t a, uint64_t b)
{
    u128 x = u128(a) * b;
    uint64_t lo = static_cast<uint64_t>(x), hi = static_cast<uint64_t>(x >> 64);
    uint64_t hh = hi >> 32, hl = hi & two_32_minus_1;
    // lo - hh, and on a borrow + 2^64 - (2^32 - 1) = lo - hh + p, which cannot wrap again
    uint64_t t = lo - hh - (two_32_minus_1 & mask_if(lo < hh));
    uint64_t m = (hl << 32) - hl; // hl (2^32 - 1), at most (2^32 - 1)^2
    uint64_t s = t + m;
    s += two_32_minus_1 & mask_if(s < m); // 2^64 = 2^32 - 1; no second wrap: s < m there
    return s - (prime & mask_if(s >= prime));
}

static uint64_t power_mod(uint64_t x, uint64_t e)
{
    uint64_t result = 1;
    for (; e != 0; e >>= 1, x = mul_mod(x, x))
        if (e & 1)
            result = mul_mod(result, x);
    return result;
}

// roots[h + j] = w^j for 0 <= j < h, w a root of unity of order 2h, for every power of
// two h below the longest transform so far; computed once, kept for the run.
static std::vector<uint64_t> roots;

static void prepare_roots(size_t size)
{
    if (roots.size() >= size)
        return;
    size_t h = roots.empty() ? 1 : roots.size();
    roots.resize(size);
    for (; h < size; h <<= 1) {
        uint64_t w = power_mod(generator, (prime - 1) / (2 * h));
        roots[h] = 1;
        for (size_t j = 1; j < h; j++)
            roots[h + j] = mul_mod(roots[h + j - 1], w);
    }
}

// Forward transform of a[0..size) in place, size a power of two: decimation in frequency,
// natural order in, bit-reversed order out. Time: O(size log size).
static void transform_pow2(uint64_t *a, size_t size)
{
    for (size_t h = size / 2; h >= 1; h /= 2)
        for (size_t s = 0; s < size; s += 2 * h) {
            uint64_t u = a[s], v = a[s + h]; // j = 0: the root is 1
            a[s] = add_mod(u, v);
            a[s + h] = sub_mod(u, v);
            for (size_t j = 1; j < h; j++) {
                u = a[s + j];
                v = a[s + j + h];
                a[s + j] = add_mod(u, v);
                a[s + j + h] = mul_mod(sub_mod(u, v), roots[h + j]);
            }
        }
}

// Inverse of transform_pow2, times size: decimation in time, bit-reversed order in,
// natural order out. The root w^-j of order 2h is -w^(h-j) = -roots[2h - j].
static void inverse_pow2(uint64_t *a, size_t size)
{
    for (size_t h = 1; h < size; h *= 2)
        for (size_t s = 0; s < size; s += 2 * h) {
            uint64_t u = a[s], v = a[s + h];
            a[s] = add_mod(u, v);
            a[s + h] = sub_mod(u, v);
            for (size_t j = 1; j < h; j++) {
                u = a[s + j];
                v = mul_mod(a[s + j + h], roots[2 * h - j]);
                a[s + j] = sub_mod(u, v);
                a[s + j + h] = add_mod(u, v);
            }
        }
}

// A transform of size 3m (m a power of two) is one radix-3 layer followed by three of
// size m. With W a root of unity of order 3m and c = W^m a cube root of unity, the layer
// maps x_j, x_j+m, x_j+2m to x0 + x1 + x2, (x0 + c x1 + c^2 x2) W^j and
// (x0 + c^2 x1 + c x2) W^2j, whose transforms are the outputs 3k, 3k + 1, 3k + 2; and
// c^2 = -1 - c leaves one product by c. twist[k] holds W^j, W^2j, W^-j, W^-2j for the
// size 3 2^k, made when first needed and kept.
struct Twist {
    uint64_t cube_root;
    std::vector<uint64_t> w1, w2, inverse_w1, inverse_w2;
};
static Twist twist[33]; // by k; no storage until a size is used

static const Twist &twist_for(size_t size)
{
    Twist &t = twist[static_cast<size_t>(std::countr_zero(size))];
    size_t m = size / 3;
    if (t.w1.empty()) {
        uint64_t w = power_mod(generator, (prime - 1) / size), inverse = power_mod(w, prime - 2);
        t.cube_root = power_mod(w, m);
        t.w1.resize(m);
        t.w2.resize(m);
        t.inverse_w1.resize(m);
        t.inverse_w2.resize(m);
        uint64_t x = 1, y = 1;
        for (size_t j = 0; j < m; j++, x = mul_mod(x, w), y = mul_mod(y, inverse)) {
            t.w1[j] = x;
            t.w2[j] = mul_mod(x, x);
            t.inverse_w1[j] = y;
            t.inverse_w2[j] = mul_mod(y, y);
        }
    }
    return t;
}

// Forward transform of a[0..size), size 2^k or 3 2^k, into a fixed permutation of the
// outputs that inverse_transform undoes. Time: O(size log size).
static void transform(uint64_t *a, size_t size)
{
    if (size % 3 != 0)
        return transform_pow2(a, size);
    const Twist &t = twist_for(size);
    size_t m = size / 3;
    for (size_t j = 0; j < m; j++) {
        uint64_t x0 = a[j], x1 = a[j + m], x2 = a[j + 2 * m];
        uint64_t c = mul_mod(sub_mod(x1, x2), t.cube_root);
        a[j] = add_mod(add_mod(x0, x1), x2);
        a[j + m] = mul_mod(add_mod(sub_mod(x0, x2), c), t.w1[j]);
        a[j + 2 * m] = mul_mod(sub_mod(sub_mod(x0, x1), c), t.w2[j]);
    }
    for (size_t k = 0; k < 3; k++)
        transform_pow2(a + k * m, m);
}

// Inverse of transform, times size.
static void inverse_transform(uint64_t *a, size_t size)
{
    if (size % 3 != 0)
        return inverse_pow2(a, size);
    const Twist &t = twist_for(size);
    size_t m = size / 3;
    for (size_t k = 0; k < 3; k++)
        inverse_pow2(a + k * m, m);
    for (size_t j = 0; j < m; j++) {
        uint64_t y0 = a[j], y1 = mul_mod(a[j + m], t.inverse_w1[j]),
                 y2 = mul_mod(a[j + 2 * m], t.inverse_w2[j]);
        uint64_t c = mul_mod(sub_mod(y1, y2), t.cube_root);
        a[j] = add_mod(add_mod(y0, y1), y2);
        a[j + m] = sub_mod(sub_mod(y0, y1), c);
        a[j + 2 * m] = add_mod(sub_mod(y0, y2), c);
    }
}

// The transform size for a product of the given length: the least 2^k or 3 2^k that
// holds it (measured against powers of two alone: 50 n in 3001..100000 took 13% less
// time, 100000! 5% fewer instructions under callgrind).
static size_t transform_size(size_t length)
{
    size_t two = std::bit_ceil(length), three = 3 * std::bit_ceil((length + 2) / 3);
    return std::min(two, three);
}

// The relative cost of a transform, for choosing between ways to multiply.
static uint64_t transform_cost(size_t size)
{
    return size * std::bit_width(size);
}

// Scratch for the transforms, kept for the run so that large products do not fault in
// fresh pages each time.
static std::vector<uint64_t> scratch_a, scratch_b;

static uint64_t *load(std::vector<uint64_t> &f, const uint32_t *x, size_t length, size_t size)
{
    if (f.size() < size)
        f.resize(size);
    std::copy(x, x + length, f.begin());
    std::fill(f.begin() + static_cast<std::ptrdiff_t>(length),
              f.begin() + static_cast<std::ptrdiff_t>(size), 0);
    prepare_roots(size % 3 == 0 ? size / 3 : size);
    transform(f.data(), size);
    return f.data();
}

// The coefficients of the product of a[0..length) and the number whose transform of the
// given size, already divided by size, is fb; in scratch_a.
static uint64_t *multiply_piece(const uint32_t *a, size_t length, const uint64_t *fb,
                                size_t size)
{
    uint64_t *fa = load(scratch_a, a, length, size);
    for (size_t i = 0; i < size; i++)
        fa[i] = mul_mod(fa[i], fb[i]);
    inverse_transform(fa, size);
    return fa;
}

// a b by transforms. Exact: a coefficient of the product is a sum of at most
// min(|a|, |b|) <= max_limbs limb products, below max_limbs 10^12 < p, so the residue of
// each piece (and of the whole) is the coefficient itself. When b is much shorter, a is
// cut into pieces that each go through a transform about twice b's length, b's transform
// made once; the way with the least transform cost is taken. The limbs are carried out
// piece by piece, so that only the overlap of two pieces' products is kept as sums: a sum
// there is still part of one coefficient of a b. Time: O(m log m), m = |a| + |b|.
static Limbs mul_ntt(const Limbs &a, const Limbs &b)
{
    static_assert(max_limbs * (uint64_t(base - 1) * (base - 1)) < prime - (uint64_t(1) << 45),
                  "a coefficient of a product must stay below p and leave room for a carry");
    size_t length = a.size() + b.size() - 1, size = transform_size(length);
    Limbs r;
    r.reserve(length + 1);
    uint64_t carry = 0;
    if (&a == &b) {
        uint64_t *fa = load(scratch_a, a.data(), a.size(), size);
        uint64_t scale = power_mod(size, prime - 2);
        for (size_t i = 0; i < size; i++)
            fa[i] = mul_mod(mul_mod(fa[i], fa[i]), scale);
        inverse_transform(fa, size);
        carry_out(r, carry, fa, length);
        return finish(std::move(r), carry);
    }
    uint64_t best = 3 * transform_cost(size);
    size_t piece = a.size();
    for (size_t s = transform_size(2 * b.size()); s < size; s = transform_size(s + 1)) {
        size_t p = s - b.size() + 1, pieces = (a.size() + p - 1) / p;
        if ((2 * pieces + 1) * transform_cost(s) < best) {
            best = (2 * pieces + 1) * transform_cost(s);
            size = s;
            piece = p;
        }
    }
    uint64_t *fb = load(scratch_b, b.data(), b.size(), size);
    uint64_t scale = power_mod(size, prime - 2); // the transform is linear: b's takes the 1 / size
    for (size_t i = 0; i < size; i++)
        fb[i] = mul_mod(fb[i], scale);
    std::vector<uint64_t> overlap(b.size() - 1, 0); // the top of the last piece's product
    for (size_t at = 0; at < a.size(); at += piece) {
        size_t n = std::min(piece, a.size() - at);
        uint64_t *fa = multiply_piece(a.data() + at, n, fb, size);
        for (size_t i = 0; i < overlap.size(); i++)
            fa[i] += overlap[i];
        carry_out(r, carry, fa, n);
        std::copy(fa + n, fa + n + overlap.size(), overlap.begin());
    }
    carry_out(r, carry, overlap.data(), overlap.size());
    return finish(std::move(r), carry);
}

// Below this many limbs in the shorter operand the schoolbook product is used: its inner
// loop is a plain multiply-add. Measured (callgrind, 100000! and 20000! 30011! 45000!):
// 16, 40, 100, 200, 400, 800 limbs gave 376, 365, 357, 351, 349, 360 million
// instructions on the first; 200 and 400 also ran 4% faster than 40 on 50 n in
// 3001..100000; 200 taken.
constexpr size_t school_limit = 200;

// The product a b.
static Limbs mul(const Limbs &a, const Limbs &b)
{
    if (a.size() < school_limit || b.size() < school_limit)
        return mul_school(a, b);
    return a.size() >= b.size() ? mul_ntt(a, b) : mul_ntt(b, a);
}

static Limbs square(const Limbs &a)
{
    return a.size() < school_limit ? mul_school(a, a) : mul_ntt(a, a);
}

// ---------------------------------------------------------------------------------------
// n! as a product of prime powers. By Legendre, p divides n! exactly
// e_p = sum over k of floor(n / p^k) times; the e_5 factors 10 of n! are its trailing
// zeros and are counted, not multiplied. With P_i the product of the primes p whose e_p
// (e_2 less e_5, e_5 made 0) has bit i set, n! / 10^e_5 = prod_i P_i^(2^i), computed as
// r = P_top, then r = r^2 P_i for each lower bit: the large steps are squarings.

static std::vector<uint32_t> primes; // all primes up to sieved_to
static uint32_t sieved_to = 0;

static void sieve(uint32_t n)
{
    if (n <= sieved_to)
        return;
    std::vector<uint8_t> composite(n + 1, 0);
    primes.clear();
    for (uint32_t k = 2; k <= n; k++) {
        if (composite[k])
            continue;
        primes.push_back(k);
        for (uint64_t m = uint64_t(k) * k; m <= n; m += k)
            composite[m] = 1;
    }
    sieved_to = n;
}

static uint32_t legendre(uint32_t n, uint32_t p)
{
    uint32_t e = 0;
    for (uint64_t power = p; power <= n; power *= p)
        e += static_cast<uint32_t>(n / power);
    return e;
}

// Factors multiplied into 64-bit words that stay below small_factor_limit.
static std::vector<uint64_t> pack(const std::vector<uint32_t> &factors)
{
    std::vector<uint64_t> words;
    uint64_t word = 1;
    for (uint32_t f : factors) {
        if (word * f >= small_factor_limit) { // word < 10^12, f <= 10^6: no wrap
            words.push_back(word);
            word = 1;
        }
        word *= f;
    }
    words.push_back(word);
    return words;
}

// Below this many words a product is built by small multiplications. Measured like
// school_limit: 4, 16, 64, 256 words within 1% of one another; 16 taken.
constexpr size_t leaf_words = 16;

// The product of words[lo..hi), halves multiplied together so that the operands of each
// product have about the same length.
static Limbs product(const std::vector<uint64_t> &words, size_t lo, size_t hi)
{
    if (hi - lo <= leaf_words) {
        Limbs x{1};
        for (size_t k = lo; k < hi; k++)
            mul_small(x, words[k]);
        return x;
    }
    size_t mid = lo + (hi - lo) / 2;
    return mul(product(words, lo, mid), product(words, mid, hi));
}

// n! without its trailing zeros, whose number goes to zeros. n >= 2.
static Limbs factorial(uint32_t n, uint32_t &zeros)
{
    sieve(n);
    std::vector<uint32_t> exponent;
    for (uint32_t p : primes) {
        if (p > n)
            break;
        exponent.push_back(legendre(n, p));
    }
    zeros = legendre(n, 5);
    exponent[0] -= zeros; // 2 divides n! at least as often as 5 does
    if (exponent.size() > 2)
        exponent[2] = 0;
    uint32_t largest = *std::max_element(exponent.begin(), exponent.end());
    int top = static_cast<int>(std::bit_width(largest)) - 1;
    Limbs r{1};
    for (int bit = top; bit >= 0; bit--) {
        std::vector<uint32_t> factors;
        for (size_t k = 0; k < exponent.size(); k++)
            if (exponent[k] >> bit & 1)
                factors.push_back(primes[k]);
        std::vector<uint64_t> words = pack(factors);
        r = square(r); // the old r is freed here, before the larger product
        r = mul(r, product(words, 0, words.size()));
    }
    return r;
}

// ---------------------------------------------------------------------------------------
// The census.

// group_counts[g] holds the digit counts of the three digits of g (0 <= g < 1000), twelve bits
// per digit: digits 0 to 4 in .low, 5 to 9 in .high.
struct PackedCounts {
    uint64_t low, high;
};
constexpr uint32_t field_bits = 12;
constexpr uint32_t flush_groups = 4095 / 3; // three digits a group: no field overflows

static constexpr std::array<PackedCounts, 1000> make_group_counts()
{
    std::array<PackedCounts, 1000> groups{};
    for (uint32_t g = 0; g < 1000; g++)
        for (uint32_t k = 0, x = g; k < 3; k++, x /= 10) {
            uint32_t d = x % 10;
            (d < 5 ? groups[g].low : groups[g].high) += uint64_t(1) << (field_bits * (d % 5));
        }
    return groups;
}

// Made by the compiler: a run of one small case does not pay for it.
static constexpr std::array<PackedCounts, 1000> group_counts = make_group_counts();

static void unpack(const PackedCounts &sum, int32_t census[10])
{
    const uint64_t mask = (uint64_t(1) << field_bits) - 1;
    for (uint32_t d = 0; d < 5; d++) {
        census[d] += static_cast<int32_t>(sum.low >> (field_bits * d) & mask);
        census[d + 5] += static_cast<int32_t>(sum.high >> (field_bits * d) & mask);
    }
}

// Adds the decimal digits of x to the census: six per limb, leading zeros included,
// except the top limb, whose leading zeros are not digits of the number.
// Time: O(|x|), two table look-ups per limb.
static void count_digits(const Limbs &x, int32_t census[10])
{
    const std::array<PackedCounts, 1000> &groups = group_counts;
    PackedCounts sum{0, 0};
    uint32_t pending = 0;
    for (size_t i = 0; i + 1 < x.size(); i++) {
        const PackedCounts &a = groups[x[i] % 1000], &b = groups[x[i] / 1000];
        sum.low += a.low + b.low;
        sum.high += a.high + b.high;
        if ((pending += 2) + 2 > flush_groups) {
            unpack(sum, census);
            sum = {0, 0};
            pending = 0;
        }
    }
    unpack(sum, census);
    uint32_t top = x.back();
    do
        census[top % 10]++;
    while ((top /= 10) != 0);
}

// The two column lines of a census, digits 0 to 4 and 5 to 9; a count wider than three
// characters widens its field.
static std::string format_census(const int32_t c[10])
{
    char lines[256]; // counts stay below 10^7 at max_n: each line is under 90 bytes
    std::snprintf(lines, sizeof lines,
                  "   (0)  %3" PRId32 "    (1)  %3" PRId32 "    (2)  %3" PRId32
                  "    (3)  %3" PRId32 "    (4)  %3" PRId32 "\n"
                  "   (5)  %3" PRId32 "    (6)  %3" PRId32 "    (7)  %3" PRId32
                  "    (8)  %3" PRId32 "    (9)  %3" PRId32 "\n",
                  c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9]);
    return lines;
}

// The census of every k! up to built_to (the table, entry k for k!, its column lines
// written when first asked for), and the column lines of every larger n asked for so far.
// Both grow only when asked, so a run pays for what it uses.
struct TableEntry {
    int32_t census[10];
    std::string text;
};
static std::vector<TableEntry> table(1);
static Limbs running{1};            // built_to! without its last zero_limbs zero limbs
static int32_t running_zero_limbs = 0;
static int32_t built_to = 0;
static std::unordered_map<int32_t, std::string> tree_text;

// Extends the table to n!: each step one small multiplication and one count.
static void build_table(int32_t n)
{
    while (built_to < n) {
        built_to++;
        mul_small(running, static_cast<uint32_t>(built_to));
        size_t zero = 0;
        while (running[zero] == 0)
            zero++; // the top limb is not 0
        running.erase(running.begin(), running.begin() + static_cast<std::ptrdiff_t>(zero));
        running_zero_limbs += static_cast<int32_t>(zero);
        TableEntry entry{{0}, ""};
        count_digits(running, entry.census);
        entry.census[0] += running_zero_limbs * static_cast<int32_t>(limb_digits);
        table.push_back(entry);
    }
}

// The column lines of n! for 1 <= n <= max_n, computed once and then looked up.
static const std::string &census_lines(int32_t n)
{
    if (n <= table_n) {
        build_table(n);
        TableEntry &entry = table[static_cast<size_t>(n)];
        if (entry.text.empty())
            entry.text = format_census(entry.census);
        return entry.text;
    }
    std::string &text = tree_text[n];
    if (text.empty()) {
        uint32_t zeros = 0;
        int32_t census[10] = {0};
        count_digits(factorial(static_cast<uint32_t>(n), zeros), census);
        census[0] += static_cast<int32_t>(zeros);
        text = format_census(census);
    }
    return text;
}
static void write_about()
{
    edge::out_format(
        "Reads numbers n (each from %" PRId32 " to %" PRId32 ") until a 0 and writes,\n"
        "for each, how often each digit 0 to 9 occurs in n! (a negative n counts as 1).\n"
        "\n"
        "Example: echo 10 0 | %s   writes\n"
        "10! --\n"
        "   (0)    2    (1)    0    (2)    1    (3)    1    (4)    0\n"
        "   (5)    0    (6)    1    (7)    0    (8)    2    (9)    0\n",
        INT32_MIN, max_n, program_name);
}

// Writes the three lines of one case, "%d! --\n" and the column lines of the census; a
// negative n has the census of 1! = 1.
static void write_case(int32_t n)
{
    edge::out_i64(n);
    edge::out_str("! --\n");
    const std::string &lines = census_lines(n < 1 ? 1 : n);
    edge::out_bytes(lines.data(), lines.size());
}

int main(int argc, char **argv)
{
    edge::start(argc, argv);
    int32_t n;
    while (edge::read_int(n, INT32_MIN, max_n) && n != 0) {
        write_case(n);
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
constexpr size_t output_slack = 8;
static char output_buffer[output_block + output_slack];
static size_t output_used = 0;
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
static const char *input_name = nullptr; // the FILE being read; nullptr for standard input
static int64_t input_line = 1;     // line of input_name that the next byte read belongs to
static bool input_ends_line = false; // the last byte read from input_name was a line end

// Writes n bytes to fd. Returns false, with errno set, when a write fails.
static bool write_all(int fd, const char *bytes, size_t n)
{
    while (n > 0) {
        const ssize_t written = write(fd, bytes, n);
        if (written < 0) {
            if (errno == EINTR)
                continue;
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
// marks that hide or reorder text (U+200B to U+200F, U+202A to U+202E, U+2066 to U+2069),
// the line and paragraph separators U+2028 and U+2029 (they would break the line) and the
// byte-order mark U+FEFF: invisible, and most often the very reason a token is refused,
// as in a FILE saved with a BOM before its first number.
static bool is_hidden(uint32_t code)
{
    return code < 0xA0 || (code >= 0x200B && code <= 0x200F) ||
           (code >= 0x2028 && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069) ||
           code == 0xFEFF;
}

// The length of the printable UTF-8 character that starts at p, of at most `left` bytes;
// 0 when the byte at p is shown as \xHH.
static size_t printable_length(const unsigned char *p, size_t left)
{
    const unsigned char c = p[0];
    if (c < 0x80)
        return c >= 0x20 && c != 0x7f && c != '\\' ? 1 : 0;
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

// Writes "PROGRAM: <message>" on standard error after the answers before it, and ends the
// run with exit status 1. When those answers cannot be written, that is the message
// instead ("write error: REASON"): what was lost comes first. The message says where, as
// far as it is given: "PROGRAM: FILE: line N: case K: <message>" (`name` nullptr: no
// FILE, `line` and `case_shown` 0: no line, no case), the name shown by the rule above.
// The message leaves in one write.
[[noreturn]] __attribute__((format(printf, 4, 0))) static void fail_with(const char *name,
                                                                         int64_t line,
                                                                         int64_t case_shown,
                                                                         const char *format,
                                                                         va_list args)
{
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
            show(name, std::strlen(name));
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

// fail for a message about FILE `name` (nullptr: standard input, named by nothing).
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

static_assert(std::endian::native == std::endian::little, "put_u64 writes digits as words");

// The eight decimal digits of v < 10^8, one a byte, the first in the lowest byte (SWAR:
// the halves of four digits split into pairs and the pairs into digits by multiplying by
// 2^20 / 100 and 2^10 / 10 rounded up, which is exact below 10^4 and 10^2 respectively).
static inline uint64_t eight_digits(uint32_t v)
{
    const uint64_t halves = (v / 10000) | (static_cast<uint64_t>(v % 10000) << 32);
    const uint64_t high = ((halves * 10486) >> 20) & 0x0000007F0000007Fu;
    const uint64_t pairs = ((halves - high * 100) << 16) + high;
    const uint64_t tens = ((pairs * 103) >> 10) & 0x000F000F000F000Fu;
    return ((pairs - tens * 10) << 8) + tens;
}

constexpr uint64_t ascii_zeros = 0x3030303030303030u; // '0' in each byte

// v < 10^8 without leading zeros; writes 8 bytes, those past the digits being junk.
static inline char *put_short(char *at, uint32_t v)
{
    const uint64_t digits = eight_digits(v);
    const int zeros = std::countr_zero(digits | (uint64_t{1} << 56)) / 8; // at most 7
    const uint64_t text = (digits + ascii_zeros) >> (8 * zeros);
    std::memcpy(at, &text, 8);
    return at + 8 - zeros;
}

// v < 10^8 as exactly eight digits.
static inline char *put_eight(char *at, uint32_t v)
{
    const uint64_t text = eight_digits(v) + ascii_zeros;
    std::memcpy(at, &text, 8);
    return at + 8;
}

// Up to 7 bytes past the digits may be written over (output_slack).
static inline char *put_u64(char *at, uint64_t v) // "%" PRIu64
{
    constexpr uint64_t e8 = 100000000, e16 = e8 * e8;
    if (v < e8)
        return put_short(at, static_cast<uint32_t>(v));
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
    if (std::strcmp(name, "-") == 0) {
        input_fd = STDIN_FILENO;
        input_name = nullptr;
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
        if (output_used > 0 && !input_waiting(input_fd))
            flush_output();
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
            if (input_name == nullptr)
                fail("read error: %s", std::strerror(errno));
            fail_in(input_name, "%s", std::strerror(errno));
        }
        // Closed by name, not by descriptor: with standard input closed a FILE is opened
        // as descriptor 0, and a later "-" must then find standard input closed.
        if (input_name != nullptr)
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

// The bytes at p, up to 8, as a word: the first in the lowest byte.
static inline uint64_t load_word(const unsigned char *p)
{
    uint64_t word;
    std::memcpy(&word, p, 8);
    return word;
}

constexpr uint64_t byte_ones = 0x0101010101010101u; // 1 in each byte

// How many of the 8 bytes at p are digits before the first one that is not (0 to 8); SWAR:
// a byte is a digit when its high half is 3 and adding 6 leaves it 3. A carry or borrow
// between bytes only runs towards later bytes, past the first that is no digit.
static inline unsigned leading_digits(const unsigned char *p)
{
    const uint64_t word = load_word(p);
    const uint64_t high = 0xF0 * byte_ones, three = 0x30 * byte_ones;
    const uint64_t not_digit = ((word & high) ^ three) | (((word + 6 * byte_ones) & high) ^ three);
    return static_cast<unsigned>(std::countr_zero(not_digit)) / 8;
}

// The value of the first `digits` (1 to 8) bytes at p, all digits: the digits moved to the
// top of the word (the first ahead of zeros), then joined in pairs, fours and eights.
static inline uint64_t eight_digits_value(const unsigned char *p, unsigned digits)
{
    uint64_t word = (load_word(p) - '0' * byte_ones) << (8 * (8 - digits));
    word = (word * 10 + (word >> 8)) & 0x00FF00FF00FF00FFu;
    word = (word * 100 + (word >> 16)) & 0x0000FFFF0000FFFFu;
    return (word * 10000 + (word >> 32)) & 0xFFFFFFFFu;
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

// fail for a message about a token: "PROGRAM: FILE: line N: <message>", no case named.
[[noreturn]] __attribute__((format(printf, 2, 3))) static void fail_token(const Token &token,
                                                                           const char *format,
                                                                           ...)
{
    va_list args;
    va_start(args, format);
    fail_with(token.name, token.line, 0, format, args);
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

// Reads the next token as a decimal integer from lo to hi (lo <= 0 <= hi): an optional sign
// and at least one digit, leading zeros allowed. Returns false when the input ends before
// a token begins; any other token ends the run with a message naming it, as soon as it can
// no longer be such a number (a byte that is no digit, or one digit too many).
// A valid token that ends inside the buffer is parsed in place; anything else is read
// again from its first byte by read_number_bytewise.
[[maybe_unused]] static inline bool read_number(Number &number, int64_t lo, uint64_t hi)
{
    const unsigned char *p = input_next;
    for (;;) {
        while (is_space(*p)) {
            if (*p == '\n')
                input_line++;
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
    const unsigned char *first_digit = q;
    while (*q == '0')
        q++;
    const unsigned char *significant = q;
    uint64_t magnitude = 0; // wraps modulo 2^64 past 19 digits, and is then not used
    const unsigned digits = leading_digits(q);
    if (digits > 0) {
        magnitude = eight_digits_value(q, digits);
        q += digits;
    }
    if (digits == 8) {
        while (is_digit(*q)) {
            magnitude = magnitude * 10 + static_cast<uint64_t>(*q - '0');
            q++;
        }
    }
    // 19 digits cannot pass 2^64 - 1; a longer number is left to the bytewise reader.
    const uint64_t limit = negative ? uint64_t{0} - static_cast<uint64_t>(lo) : hi;
    if (q == input_end || !is_space(*q) || q == first_digit || q - significant > 19 ||
        magnitude > limit)
        return read_number_bytewise(number, lo, hi);
    last_place = {input_name, input_line};
    if (*q == '\n')
        input_line++;
    input_next = q + 1;
    number.negative = negative && magnitude != 0;
    number.magnitude = magnitude;
    return true;
}

// read_number for a 32-bit value from lo to hi (lo <= 0 <= hi).
[[maybe_unused]] static inline bool read_int(int32_t &value, int32_t lo, int32_t hi)
{
    Number number;
    if (!read_number(number, lo, static_cast<uint64_t>(hi)))
        return false;
    // -magnitude when negative, as (magnitude ^ -1) + 1: no branch on a random sign
    const uint32_t sign = number.negative ? UINT32_MAX : 0;
    value = static_cast<int32_t>((static_cast<uint32_t>(number.magnitude) ^ sign) - sign);
    return true;
}

// "--help": the usage, what the program reads and writes, and the exit status, in lines
// of at most 80 columns, and where the manual is.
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
    out_str("Copyright (C) 2026 batchcalc developers.\n"
            "License MIT: <https://opensource.org/licenses/MIT>.\n"
            "This is free software: you are free to change and redistribute it.\n"
            "There is NO WARRANTY, to the extent permitted by law.\n");
}

// Whether `arg`, "--" and at least one more byte, abbreviates the long option `name`, as
// GNU tools take any unambiguous prefix of one: --help and --version share no first
// letter, so every prefix is unambiguous.
static bool abbreviates(const char *arg, const char *name)
{
    const size_t n = std::strlen(arg);
    return n > 2 && n <= std::strlen(name) && std::strncmp(arg, name, n) == 0;
}

// A wrong option ends the run with exit status 2 and two lines on standard error, as GNU
// tools write them: "invalid option -- 'x'" for a short option, by its first character,
// "unrecognized option '--x'" for a long one, shown by the rule of put_shown.
[[noreturn]] static void wrong_option(const char *arg)
{
    static char message[1024];
    std::setvbuf(stderr, message, _IOFBF, sizeof message);
    std::fprintf(stderr, "%s: ", program_name);
    if (arg[1] == '-') {
        std::fputs("unrecognized option '", stderr);
        show(arg, std::strlen(arg));
    } else {
        const unsigned char *first = reinterpret_cast<const unsigned char *>(arg + 1);
        const size_t length = printable_length(first, std::strlen(arg + 1));
        std::fputs("invalid option -- '", stderr);
        show(arg + 1, length > 0 ? length : 1);
    }
    std::fprintf(stderr, "'\nTry '%s --help' for more information.\n", program_name);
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
        } else if (abbreviates(arg, "--help")) {
            write_help();
            std::exit(finish());
        } else if (abbreviates(arg, "--version")) {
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
}
} // namespace edge
// ==== edge definitions: end ====
