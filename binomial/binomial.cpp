// binomial: for each pair n m read, the number of ways to choose m things out of n, the
// binomial coefficient C(n, m), written as an exact decimal integer in the sentence
// "n things taken m at a time is C exactly."; the pair 0 0 ends the input. A pair with m
// outside 1 to n - 1 (m = 0, m = n, m > n, a negative n or m) writes 1.
//
// Three methods, the cheapest that is exact:
//  - n < 68: a table of Pascal's triangle in 64 bits (C(67, 33) < 2^64), built at start-up;
//  - counts below 2^97 (and some above): the multiplicative formula C(a + i, i) =
//    C(a + i - 1, i - 1) * (a + i) / i in unsigned 128-bit integers (each division is exact);
//  - anything longer: the prime factorisation of C(n, k), multiplied out with a product
//    tree of decimal big integers (schoolbook products, and number-theoretic transforms
//    for long ones), up to MAX_DIGITS digits. The length is estimated with log-gamma
//    before any work, and a longer count is refused.
//
// Input is any white-space separated sequence of decimal integers in the 32-bit range. The
// end of the input before a pair counts as 0 0; the end of the input inside a pair, a bad
// token, a count longer than MAX_DIGITS, or a failed read or write ends the run with a
// one-line message on standard error and exit status 1, after the answers before it.
#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

__extension__ typedef unsigned __int128 u128;

static const int32_t MAX_DIGITS = 1000000; // longest count written
static const int32_t PASCAL_ROWS = 68;     // rows 0 to 67 of Pascal's triangle fit 64 bits

static uint64_t pascal[PASCAL_ROWS][PASCAL_ROWS]; // pascal[n][k] = C(n, k) for k <= n

static int64_t input_line = 1; // line of the input that the next byte read belongs to
static int64_t token_line = 1; // line of the last token read

// Writes "binomial: <message>" on standard error after what has been written so far, and
// ends the run with exit status 1.
[[noreturn]] __attribute__((format(printf, 1, 2))) static void fail(const char *format, ...)
{
    std::fflush(stdout);
    std::fputs("binomial: ", stderr);
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
    std::exit(1);
}

// A write to standard output that failed loses answers: never end with status 0 then.
// A reader that went away (a broken pipe) needs no message.
static void check_output()
{
    if (!std::ferror(stdout))
        return;
    if (errno == EPIPE)
        std::exit(1);
    fail("write error: %s", std::strerror(errno));
}

static bool is_space(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Shows a token in a message: printable ASCII as it is, other bytes as \xHH, and at most
// the first 40 bytes, so that a message stays one short line whatever the input holds.
static void quote_token(const char *token, size_t length, bool cut, char *shown)
{
    char *out = shown;
    for (size_t i = 0; i < length; i++) {
        unsigned char c = static_cast<unsigned char>(token[i]);
        if (c > 0x20 && c < 0x7f && c != '\\')
            *out++ = static_cast<char>(c);
        else
            out += std::snprintf(out, 5, "\\x%02X", c);
    }
    std::strcpy(out, cut ? "..." : "");
}

// Reads the next token as a decimal integer: an optional sign and at least one digit,
// with a value in the 32-bit signed range. Returns false when the input ends before a
// token begins; any other token ends the run with a message naming it.
static bool read_int(int32_t &value)
{
    int c = std::getchar();
    while (is_space(c)) {
        if (c == '\n')
            input_line++;
        c = std::getchar();
    }
    if (c == EOF) {
        if (std::ferror(stdin))
            fail("read error: %s", std::strerror(errno));
        return false;
    }

    const size_t keep = 40;
    char token[keep];
    size_t length = 0;
    bool cut = false, negative = false, well_formed = true;
    size_t digits = 0;
    uint64_t magnitude = 0; // stops growing past 2^31 + 1, so it cannot wrap
    for (; c != EOF && !is_space(c); c = std::getchar()) {
        if (length < keep)
            token[length++] = static_cast<char>(c);
        else
            cut = true;
        if (c >= '0' && c <= '9') {
            digits++;
            if (magnitude <= 2147483648u)
                magnitude = magnitude * 10 + static_cast<uint64_t>(c - '0');
        } else if ((c == '-' || c == '+') && length == 1) {
            negative = c == '-';
        } else {
            well_formed = false;
        }
    }
    token_line = input_line;
    if (c == '\n')
        input_line++;
    if (c == EOF && std::ferror(stdin))
        fail("read error: %s", std::strerror(errno));

    char shown[keep * 4 + 4];
    quote_token(token, length, cut, shown);
    if (!well_formed || digits == 0)
        fail("line %lld: '%s' is not a decimal integer", static_cast<long long>(token_line), shown);
    if (magnitude > (negative ? 2147483648u : 2147483647u))
        fail("line %lld: '%s' is out of range (-2147483648 to 2147483647)",
             static_cast<long long>(token_line), shown);
    value = static_cast<int32_t>(negative ? -static_cast<int64_t>(magnitude)
                                          : static_cast<int64_t>(magnitude));
    return true;
}

// Reads the next pair. Returns false at the pair 0 0 or at the end of the input before a
// pair; the end of the input after n ends the run.
static bool read_pair(int32_t &n, int32_t &m)
{
    if (!read_int(n))
        return false;
    if (!read_int(m))
        fail("input ends inside a pair: n = %d read, m missing", n);
    return n != 0 || m != 0;
}

static void build_pascal()
{
    for (int32_t n = 0; n < PASCAL_ROWS; n++) {
        pascal[n][0] = pascal[n][n] = 1;
        for (int32_t k = 1; k < n; k++)
            pascal[n][k] = pascal[n - 1][k - 1] + pascal[n - 1][k];
    }
}

// Writes the decimal digits of v into text (at least 40 bytes); returns text.
static char *u128_text(u128 v, char *text)
{
    char digits[40];
    size_t length = 0;
    do {
        // 19 digits at a time in 64 bits: one 128-bit division per 19 digits
        uint64_t low = static_cast<uint64_t>(v % 10000000000000000000u);
        v /= 10000000000000000000u;
        for (int i = 0; i < 19 && (low != 0 || v != 0); i++, low /= 10)
            digits[length++] = static_cast<char>('0' + low % 10);
    } while (v != 0);
    for (size_t i = 0; i < length; i++)
        text[i] = digits[length - 1 - i];
    text[length] = '\0';
    return text;
}

// C(n, k) for 0 < k <= n / 2 by the multiplicative formula: after step i, r = C(n - k + i,
// i), and r * (n - k + i) = i * C(n - k + i, i) is exactly divisible by i. Returns false
// when r reaches 2^97, where r * (n - k + i) (below 2^31) could leave 128 bits; r only grows
// (n - k >= k), so the count is then at least 2^97, and that happens within 97 steps
// (r >= C(2i, i) >= 2^i).
// Time: O(min(k, 97)) 128-bit divisions.
static bool small_count(int32_t n, int32_t k, u128 &r)
{
    const u128 limit = static_cast<u128>(1) << 97;
    const uint64_t a = static_cast<uint64_t>(n - k);
    r = 1;
    for (uint64_t i = 1; i <= static_cast<uint64_t>(k); i++) {
        if (r >= limit)
            return false;
        r = r * (a + i) / i;
    }
    return true;
}

// ---- Decimal big integers: nine decimal digits to a 32-bit limb (base 10^9), least
// significant limb first, no zero limb on top, so that the digits are read straight off
// the limbs.

typedef std::vector<uint32_t> Big;
constexpr uint32_t limb_base = 1000000000;
constexpr size_t limb_digits = 9;

// Rows of the schoolbook product summed into 64-bit cells between two carry passes: a
// cell below 10^9 plus 17 limb products below 10^18 each stays below 1.71 * 10^19 < 2^64.
constexpr size_t school_rows = 17;

// Operands of at least this many limbs (the shorter one) are multiplied by transforms,
// shorter ones by the schoolbook method. Timed side by side on products of two equal
// halves (x86-64, g++ -O3, the fastest of 300 runs each): 54 against 60 us at 384 limbs,
// 62 against 59 at 416; the transform length doubles past 256 limbs, which keeps the
// schoolbook ahead up to here.
constexpr size_t ntt_min_limbs = 400;

// A leaf of the product tree is built by multiplying single words into it until it has
// this many limbs; 16 to 64 time alike, the products above the leaves balance either way.
constexpr size_t leaf_limbs = 32;

// x *= f for f < 2^32: a limb times f plus the carry stays below 10^9 * 2^32 + 2^32 < 2^62.
static void multiply_small(Big &x, uint32_t f)
{
    uint64_t carry = 0;
    for (uint32_t &limb : x) {
        const uint64_t v = static_cast<uint64_t>(limb) * f + carry;
        limb = static_cast<uint32_t>(v % limb_base);
        carry = v / limb_base;
    }
    for (; carry != 0; carry /= limb_base)
        x.push_back(static_cast<uint32_t>(carry % limb_base));
}

static void trim(Big &x)
{
    while (x.size() > 1 && x.back() == 0)
        x.pop_back();
}

// Carries cell[from, to) into limbs below 10^9, in place. A cell below 1.71 * 10^19 plus a
// carry below 1.9 * 10^10 still fits 64 bits. The cells below from are limbs already, and
// the rows summed so far make a number below 10^(9 to), so no carry leaves cell to - 1.
static void carry_cells(std::vector<uint64_t> &cell, size_t from, size_t to)
{
    uint64_t carry = 0;
    for (size_t i = from; i < to; i++) {
        const uint64_t v = cell[i] + carry;
        cell[i] = v % limb_base;
        carry = v / limb_base;
    }
}

// a * b by rows, a carry pass after every school_rows rows over the cells those rows
// reached (the cells below them are final). Time: O(|a| |b|).
static Big multiply_school(const Big &a, const Big &b)
{
    std::vector<uint64_t> cell(a.size() + b.size(), 0);
    for (size_t i = 0; i < a.size();) {
        const size_t first = i;
        for (const size_t rows_end = std::min(a.size(), i + school_rows); i < rows_end; i++) {
            const uint64_t ai = a[i];
            uint64_t *row = cell.data() + i;
            for (size_t j = 0; j < b.size(); j++)
                row[j] += ai * b[j];
        }
        carry_cells(cell, first, i + b.size());
    }
    Big r(cell.begin(), cell.end()); // every cell is below 10^9 now
    trim(r);
    return r;
}

// ---- Number-theoretic transforms modulo three primes below 2^30, each with 2^23 dividing
// p - 1 and 3 generating its multiplicative group. A cyclic product of length L <= 2^23
// over limbs below 10^9 has coefficients below L * 10^18, which the three primes' product
// (7.8 * 10^25) exceeds for L <= 2^26, so each coefficient is recovered exactly from its
// three residues. Counts of MAX_DIGITS digits need L <= 2^17.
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

// The roots of the transforms, kept for the run: forward[j] = w^bitrev(j) where w is a
// primitive root of unity of order 2m for the largest power of two m > j, and bitrev(j)
// reverses j's bits within log2(m) bits; inverse[j] is its inverse. The stage of a
// transform with b blocks uses the entries below b whatever the transform's length, so one
// table serves every length and grows by doubling: entry m + i = entry i times a
// primitive root of order 4m.
struct RootTable {
    std::vector<Root> forward, inverse;
};
static RootTable root_table[3];

template <int P> static const RootTable &roots(size_t half)
{
    constexpr uint64_t p = ntt_prime[P];
    RootTable &t = root_table[P];
    if (t.forward.empty()) {
        t.forward.push_back(make_root(1, p));
        t.inverse.push_back(make_root(1, p));
    }
    for (size_t m = t.forward.size(); m < half; m *= 2) {
        const uint64_t w = power_mod(ntt_generator, (p - 1) / (4 * m), p);
        const uint64_t w_inverse = power_mod(w, p - 2, p);
        for (size_t i = 0; i < m; i++) {
            t.forward.push_back(make_root(t.forward[i].w * w % p, p));
            t.inverse.push_back(make_root(t.inverse[i].w * w_inverse % p, p));
        }
    }
    return t;
}

// Lazy reductions: [0, 4p) to [0, 2p).
template <int P> static uint32_t reduce_2p(uint32_t x)
{
    constexpr uint32_t p2 = 2 * ntt_prime[P];
    return x >= p2 ? x - p2 : x;
}

// Two stages of the forward transform on x[0], x[q], x[2q], x[3q] (radix 4): a block
// modulo x^2q - w1^2 is split modulo x^q - w1 and x^q + w1, (x, y) -> (x + w1 y, x - w1 y),
// and these modulo x^(q/2) -+ w2 and x^(q/2) -+ w3. Values in [0, 4p) in and out.
template <int P> static void forward_radix4(uint32_t *x, size_t q, Root w1, Root w2, Root w3)
{
    constexpr uint32_t p = ntt_prime[P], p2 = 2 * p;
    const uint32_t a0 = reduce_2p<P>(x[0]), a1 = reduce_2p<P>(x[q]);
    const uint32_t t2 = mul_root(x[2 * q], w1, p), t3 = mul_root(x[3 * q], w1, p);
    const uint32_t b0 = reduce_2p<P>(a0 + t2), b2 = reduce_2p<P>(a0 - t2 + p2);
    const uint32_t u1 = mul_root(a1 + t3, w2, p), u3 = mul_root(a1 - t3 + p2, w3, p);
    x[0] = b0 + u1;
    x[q] = b0 - u1 + p2;
    x[2 * q] = b2 + u3;
    x[3 * q] = b2 - u3 + p2;
}

// The inverse of forward_radix4 times 4: (u, v) -> (u + v, (u - v) / w) = 2 (x, y) for
// each stage, in reverse order (w1, w2, w3 the inverse roots). Values in [0, 2p) in and
// out.
template <int P> static void inverse_radix4(uint32_t *x, size_t q, Root w1, Root w2, Root w3)
{
    constexpr uint32_t p = ntt_prime[P], p2 = 2 * p;
    const uint32_t a0 = x[0], a1 = x[q], a2 = x[2 * q], a3 = x[3 * q];
    const uint32_t s0 = reduce_2p<P>(a0 + a1), d1 = mul_root(a0 - a1 + p2, w2, p);
    const uint32_t s2 = reduce_2p<P>(a2 + a3), d3 = mul_root(a2 - a3 + p2, w3, p);
    x[0] = reduce_2p<P>(s0 + s2);
    x[2 * q] = mul_root(s0 - s2 + p2, w1, p);
    x[q] = reduce_2p<P>(d1 + d3);
    x[3 * q] = mul_root(d1 - d3 + p2, w1, p);
}

// One pass of radix-4 steps over a[0, n), blocks of 4q values, block j with the roots j,
// 2j, 2j + 1. The passes with q = 1 and 4 run over the blocks in the inner loop, so that
// they vectorise as the longer passes do over the values of a block: measured 2.25 and
// 1.7 ns a butterfly the plain way against 1.1 and 1.1 this way, 0.8 for long blocks.
template <int P, bool inverse, size_t fixed_q>
static void radix4_blocks(uint32_t *__restrict a, size_t n, size_t q, const Root *__restrict root)
{
    if constexpr (fixed_q != 0)
        q = fixed_q;
    for (size_t j = 0; j < n / (4 * q); j++) {
        const Root w1 = root[j], w2 = root[2 * j], w3 = root[2 * j + 1];
        uint32_t *x = a + 4 * q * j;
        for (size_t i = 0; i < q; i++)
            if constexpr (inverse)
                inverse_radix4<P>(x + i, q, w1, w2, w3);
            else
                forward_radix4<P>(x + i, q, w1, w2, w3);
    }
}

template <int P, bool inverse>
static void radix4_pass(uint32_t *a, size_t n, size_t q, const Root *root)
{
    if (q == 1)
        radix4_blocks<P, inverse, 1>(a, n, q, root);
    else if (q == 4)
        radix4_blocks<P, inverse, 4>(a, n, q, root);
    else
        radix4_blocks<P, inverse, 0>(a, n, q, root);
}

// The forward transform of a[0, n) in place, n a power of two, values in [0, 4p) in and
// out; the result is in bit-reversed order, which the pointwise product does not mind.
// Every stage splits each block modulo x^2h - w^2 into halves modulo x^h - w and x^h + w,
// two stages to a pass, after a single one when log2 n is odd. Time: O(n log n).
template <int P> static void forward_ntt(uint32_t *a, size_t n)
{
    constexpr uint32_t p2 = 2 * ntt_prime[P];
    const Root *root = roots<P>(n / 2).forward.data();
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
        radix4_pass<P, false>(a, n, q, root);
}

// The inverse of forward_ntt times n, in place. Values in [0, 2p) in and out.
template <int P> static void inverse_ntt(uint32_t *a, size_t n)
{
    constexpr uint32_t p2 = 2 * ntt_prime[P];
    const Root *root = roots<P>(n / 2).inverse.data();
    size_t q = 1;
    for (; 4 * q <= n; q *= 4)
        radix4_pass<P, true>(a, n, q, root);
    if (q < n) { // log2 n is odd: the first stage, its root is 1, is left
        const size_t h = n / 2;
        for (size_t i = 0; i < h; i++) {
            const uint32_t u = a[i], v = a[i + h];
            a[i] = reduce_2p<P>(u + v);
            a[i + h] = reduce_2p<P>(u - v + p2);
        }
    }
}

// The cyclic product of a and b modulo the prime, of length n >= |a| + |b| - 1, into
// out[0, n), values in [0, 2p). work holds n entries.
template <int P> static void residue_product(const Big &a, const Big &b, size_t n, uint32_t *out,
                                             uint32_t *work)
{
    constexpr uint32_t p = ntt_prime[P];
    std::fill(out + a.size(), out + n, 0);
    std::fill(work + b.size(), work + n, 0);
    for (size_t i = 0; i < a.size(); i++)
        out[i] = a[i] % p;
    for (size_t i = 0; i < b.size(); i++)
        work[i] = b[i] % p;
    forward_ntt<P>(out, n);
    forward_ntt<P>(work, n);
    const uint64_t scale = power_mod(n, p - 2, p); // 1/n
    for (size_t i = 0; i < n; i++) // below 16 p^2 < 2^64
        out[i] = static_cast<uint32_t>(static_cast<uint64_t>(out[i]) * work[i] % p * scale % p);
    inverse_ntt<P>(out, n);
}

// The three-prime join (Garner), once per coefficient: with r1, r2, r3 the residues,
// c = r1 + p1 t2 + p1 p2 t3 with t2 < p2, t3 < p3. Splitting p1 p2 = hi 10^9 + lo,
// c = (r1 + p1 t2 + t3 lo) + 10^9 t3 hi, where the first part stays below 6.4 * 10^17 and
// the second below 7.9 * 10^16 * 10^9; with a carry below 8 * 10^16 every step fits 64
// bits, and the coefficients are turned into limbs with no wider arithmetic.
constexpr uint64_t p1 = ntt_prime[0], p2 = ntt_prime[1], p3 = ntt_prime[2];
constexpr uint64_t p1_inverse_mod_p2 = power_mod(p1, p2 - 2, p2);
constexpr uint64_t p1p2_inverse_mod_p3 = power_mod(p1 * p2 % p3, p3 - 2, p3);
constexpr uint64_t p1p2_high = p1 * p2 / limb_base, p1p2_low = p1 * p2 % limb_base;

static Big join_residues(const uint32_t *x1, const uint32_t *x2, const uint32_t *x3, size_t length)
{
    Big r(length + 1);
    uint64_t carry = 0;
    for (size_t i = 0; i < length; i++) {
        const uint64_t r1 = x1[i] >= p1 ? x1[i] - p1 : x1[i];
        const uint64_t r2 = x2[i] >= p2 ? x2[i] - p2 : x2[i];
        const uint64_t r3 = x3[i] >= p3 ? x3[i] - p3 : x3[i];
        const uint64_t t2 = (r2 + p2 - r1 % p2) * p1_inverse_mod_p2 % p2;
        const uint64_t x12 = r1 + p1 * t2;
        const uint64_t t3 = (r3 + p3 - x12 % p3) * p1p2_inverse_mod_p3 % p3;
        const uint64_t v = x12 + t3 * p1p2_low + carry;
        r[i] = static_cast<uint32_t>(v % limb_base);
        carry = v / limb_base + t3 * p1p2_high;
    }
    r[length] = static_cast<uint32_t>(carry); // the product has at most length + 1 limbs
    trim(r);
    return r;
}

// a * b by transforms modulo the three primes. Time: O(N log N), N = |a| + |b|.
static Big multiply_ntt(const Big &a, const Big &b)
{
    const size_t length = a.size() + b.size() - 1;
    const size_t n = std::bit_ceil(length);
    std::vector<uint32_t> residues(3 * n), work(n);
    residue_product<0>(a, b, n, residues.data(), work.data());
    residue_product<1>(a, b, n, residues.data() + n, work.data());
    residue_product<2>(a, b, n, residues.data() + 2 * n, work.data());
    return join_residues(residues.data(), residues.data() + n, residues.data() + 2 * n, length);
}

static Big multiply(const Big &a, const Big &b)
{
    if (std::min(a.size(), b.size()) < ntt_min_limbs)
        return multiply_school(a, b);
    return multiply_ntt(a, b);
}

// The leaves of the product tree: the factors (each below 2^31) gathered into words below
// 2^32, the words multiplied into leaves of about leaf_limbs limbs each.
static std::vector<Big> tree_leaves(const std::vector<uint32_t> &factors)
{
    std::vector<Big> leaves;
    Big leaf{1};
    uint64_t word = 1; // below 2^32
    for (uint32_t f : factors) {
        if ((word * f) >> 32 != 0) { // word * f < 2^63
            multiply_small(leaf, static_cast<uint32_t>(word));
            word = 1;
            if (leaf.size() >= leaf_limbs) {
                leaves.push_back(std::move(leaf));
                leaf = Big{1};
            }
        }
        word *= f;
    }
    multiply_small(leaf, static_cast<uint32_t>(word));
    leaves.push_back(std::move(leaf));
    return leaves;
}

// The product of leaves[lo, hi), where limbs[i] is the number of limbs of leaves[0, i).
// A transform costs as much as the next power of two of its length, so the split is not
// into halves but after the longest run of leaves that stays within the largest power
// of two below the total: that part's own products then fill their transforms, and only
// the rest's are partly empty. Measured against halves on C(2k, k) for counts of 10^5
// and 10^6 digits: a fifth less time in the products.
static Big tree_product(const std::vector<Big> &leaves, const std::vector<size_t> &limbs,
                        size_t lo, size_t hi)
{
    if (hi - lo == 1)
        return leaves[lo];
    const size_t total = limbs[hi] - limbs[lo];
    const size_t half = std::bit_floor(total - 1); // total > half >= total / 2
    // the longest run leaves[lo, mid) within half limbs, at least one leaf, not all
    size_t mid = static_cast<size_t>(
        std::upper_bound(limbs.begin() + static_cast<std::ptrdiff_t>(lo),
                         limbs.begin() + static_cast<std::ptrdiff_t>(hi), limbs[lo] + half) -
        limbs.begin()) - 1;
    mid = std::clamp(mid, lo + 1, hi - 1);
    return multiply(tree_product(leaves, limbs, lo, mid), tree_product(leaves, limbs, mid, hi));
}

// The product of all leaves.
static Big leaves_product(const std::vector<Big> &leaves)
{
    std::vector<size_t> limbs(leaves.size() + 1, 0);
    for (size_t i = 0; i < leaves.size(); i++)
        limbs[i + 1] = limbs[i] + leaves[i].size();
    return tree_product(leaves, limbs, 0, leaves.size());
}

static size_t digit_count(const Big &x)
{
    size_t digits = limb_digits * (x.size() - 1);
    for (uint32_t top = x.back(); top != 0; top /= 10)
        digits++;
    return digits;
}

static void big_text(const Big &x, std::string &text)
{
    char top[16];
    std::snprintf(top, sizeof top, "%u", static_cast<unsigned>(x.back()));
    const size_t top_length = std::strlen(top);
    text.resize(top_length + limb_digits * (x.size() - 1));
    std::memcpy(text.data(), top, top_length);
    char *out = text.data() + top_length;
    for (size_t i = x.size() - 1; i-- > 0; out += limb_digits) {
        uint32_t v = x[i];
        for (size_t d = limb_digits; d-- > 0; v /= 10)
            out[d] = static_cast<char>('0' + v % 10);
    }
}

// log10 C(n, k) within far less than 0.01: lgamma of arguments up to 2^31 carries an
// absolute error of a few 1e-5.
static double log10_count(int32_t n, int32_t k)
{
    const double nn = n, kk = k;
    return (std::lgamma(nn + 1) - std::lgamma(kk + 1) - std::lgamma(nn - kk + 1)) / std::log(10.0);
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
            uint32_t &rest = term[t - low];
            rest >>= std::countr_zero(rest);
        }
        return;
    }
    const uint32_t inverse = inverse_mod_2_32(p), quotient_max = UINT32_MAX / p;
    for (uint64_t t = first; t <= top; t += p) {
        uint32_t &rest = term[t - low];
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

// The odd primes up to n: sieve[i] is 0 when 2i + 1 is prime (i >= 1).
// Time: O(n log log n).
static std::vector<uint8_t> odd_sieve(uint32_t n)
{
    std::vector<uint8_t> composite(n / 2 + 1, 0);
    for (uint64_t i = 1; (2 * i + 1) * (2 * i + 1) <= n; i++)
        if (!composite[i])
            for (uint64_t j = (2 * i + 1) * (2 * i + 1) / 2; j <= n / 2; j += 2 * i + 1)
                composite[j] = 1;
    return composite;
}

// The factors of C(n, k), 0 < k <= n / 2: p^e for every prime p <= n with its exponent
// e > 0. A prime above n - k has e = 1 (it divides one term and not k! or (n - k)!, as
// p > n - k >= k); one in (n / 2, n - k] has e = 0 (one multiple below n, and that is
// below n - k as well); the others take Legendre's formula.
// Time: O(n log log n).
static std::vector<uint32_t> factors_by_sieve(uint32_t n, uint32_t k)
{
    const std::vector<uint8_t> composite = odd_sieve(n);
    std::vector<uint32_t> factors;
    if (const uint32_t e = prime_exponent(n, k, 2); e > 0)
        factors.push_back(prime_power(2, e));
    for (uint32_t i = 1; i <= n / 2; i++) {
        if (composite[i])
            continue;
        const uint32_t p = 2 * i + 1;
        if (p > n)
            break;
        if (p > n - k)
            factors.push_back(p);
        else if (p <= n / 2)
            if (const uint32_t e = prime_exponent(n, k, p); e > 0)
                factors.push_back(prime_power(p, e));
    }
    return factors;
}

// The factors of C(n, k), 0 < k <= n / 2, all below 2^31: for every prime p <= k its power
// p^e (at most n); and for every term of n - k + 1, ..., n what is left of it once the
// primes up to k are divided out, the primes above k that the denominator k! cannot
// cancel.
// Time: O(k log log k) for the sieve and the divisions.
static std::vector<uint32_t> factors_by_terms(uint32_t n, uint32_t k)
{
    const uint32_t low = n - k + 1; // first term
    std::vector<uint32_t> term(k);
    for (uint32_t i = 0; i < k; i++)
        term[i] = low + i;

    std::vector<uint32_t> factors;
    std::vector<uint8_t> composite(k + 1, 0);
    for (uint32_t p = 2; p <= k; p++) {
        if (composite[p])
            continue;
        for (uint64_t q = static_cast<uint64_t>(p) * p; q <= k; q += p)
            composite[q] = 1;
        divide_out(term, low, n, p);
        if (const uint32_t e = prime_exponent(n, k, p); e > 0)
            factors.push_back(prime_power(p, e));
    }
    for (uint32_t rest : term)
        if (rest > 1)
            factors.push_back(rest);
    return factors;
}

// The factors of C(n, k), 0 < k <= n / 2, each below 2^31, by the cheaper method.
static std::vector<uint32_t> count_factors(int32_t n, int32_t k)
{
    const uint32_t top = static_cast<uint32_t>(n), kk = static_cast<uint32_t>(k);
    if (top / sieve_ratio <= kk)
        return factors_by_sieve(top, kk);
    return factors_by_terms(top, kk);
}

// C(n, k) in decimal for 0 < k <= n / 2 and a count longer than 128 bits, or the end of
// the run for a count longer than MAX_DIGITS digits.
// Time: O(k log log k) to factor plus O(D log^2 D) to multiply out D digits.
static void big_count(int32_t n, int32_t m, int32_t k, std::string &text)
{
    const double estimate = log10_count(n, k); // the count has floor(log10) + 1 digits
    if (estimate > MAX_DIGITS + 0.5)
        fail("line %lld: %d things taken %d at a time is a count of about %.0f digits, more than "
             "the %d written exactly",
             static_cast<long long>(token_line), n, m, std::floor(estimate) + 1, MAX_DIGITS);
    const std::vector<Big> leaves = tree_leaves(count_factors(n, k));
    const Big count = leaves_product(leaves);
    const size_t digits = digit_count(count);
    if (digits > static_cast<size_t>(MAX_DIGITS))
        fail("line %lld: %d things taken %d at a time is a count of %zu digits, more than "
             "the %d written exactly",
             static_cast<long long>(token_line), n, m, digits, MAX_DIGITS);
    big_text(count, text);
}

// The decimal text of C(n, m), by the cheapest exact method.
static const char *count_text(int32_t n, int32_t m)
{
    static std::string text;
    static char small[40];
    if (m <= 0 || m >= n)
        return "1";
    const int32_t k = std::min(m, n - m);
    if (n < PASCAL_ROWS)
        return u128_text(pascal[n][k], small);
    u128 r;
    if (small_count(n, k, r))
        return u128_text(r, small);
    big_count(n, m, k, text);
    return text.c_str();
}

int main()
{
    build_pascal();
    int32_t n, m;
    while (read_pair(n, m)) {
        std::printf("%d things taken %d at a time is %s exactly.\n", n, m, count_text(n, m));
        check_output();
    }
    if (std::fflush(stdout) != 0)
        check_output();
    return 0;
}
