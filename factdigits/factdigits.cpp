// factdigits: reads numbers n until it reads 0 and writes, for each, how often each of the
// digits 0 to 9 occurs in the decimal digits of n! (trailing zeros included).
//
// Input is any white-space separated sequence of decimal integers from -2147483648 to
// max_n; a negative n, like 1, has the census of the single digit 1. The end of the input
// where a number would begin ends the run as a 0 does. A token that is not a decimal
// integer, a number above max_n, or a failed read or write ends the run with a one-line
// message on standard error and exit status 1, after the answers before it.
//
// Method: n! is kept in decimal, nine digits to a 32-bit limb (base 10^9, least
// significant limb first), so the digits counted are read straight off the limbs. Up to
// table_n the factorials are built once, incrementally, and the census of every k! is
// kept; beyond it n! is a product tree whose large products go through a number-theoretic
// transform. The column lines of every census are kept as text, so a repeated n costs a
// look-up and two writes.
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

__extension__ typedef unsigned __int128 u128;
typedef std::vector<uint32_t> Limbs; // base 10^9, least significant first, no zero on top

static const int32_t max_n = 100000;  // 100000! has 456574 digits
static const int32_t table_n = 3000;  // built incrementally up to here: ~20 ms for all of it
static const uint32_t base = 1000000000;

static int64_t input_line = 1; // line of the input that the next byte read belongs to

// Writes "factdigits: <message>" on standard error after what has been written so far,
// and ends the run with exit status 1.
[[noreturn]] __attribute__((format(printf, 1, 2))) static void fail(const char *format, ...)
{
    std::fflush(stdout);
    std::fputs("factdigits: ", stderr);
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
// with a value from -2147483648 to max_n. Returns false when the input ends before a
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
    int64_t token_line = input_line;
    if (c == '\n')
        input_line++;
    if (c == EOF && std::ferror(stdin))
        fail("read error: %s", std::strerror(errno));

    char shown[keep * 4 + 4];
    quote_token(token, length, cut, shown);
    if (!well_formed || digits == 0)
        fail("line %lld: '%s' is not a decimal integer", static_cast<long long>(token_line), shown);
    if (magnitude > (negative ? 2147483648u : static_cast<uint64_t>(max_n)))
        fail("line %lld: '%s' is out of range (-2147483648 to %d)",
             static_cast<long long>(token_line), shown, max_n);
    value = static_cast<int32_t>(negative ? -static_cast<int64_t>(magnitude)
                                          : static_cast<int64_t>(magnitude));
    return true;
}

// Multiplies x by a factor below 10^9 in place. Exact: a limb times the factor plus the
// carry stays below 10^18 + 10^9 < 2^64.
static void mul_small(Limbs &x, uint32_t factor)
{
    uint64_t carry = 0;
    for (uint32_t &limb : x) {
        uint64_t value = uint64_t(limb) * factor + carry;
        limb = static_cast<uint32_t>(value % base);
        carry = value / base;
    }
    while (carry != 0) {
        x.push_back(static_cast<uint32_t>(carry % base));
        carry /= base;
    }
}

// Schoolbook product, for operands where one side is short. Time: O(|a| |b|).
// Exact: a cell plus a limb product plus the carry stays below 10^9 + 10^18 + 2*10^9.
static Limbs mul_school(const Limbs &a, const Limbs &b)
{
    Limbs r(a.size() + b.size(), 0);
    for (size_t i = 0; i < a.size(); i++) {
        uint64_t carry = 0;
        for (size_t j = 0; j < b.size(); j++) {
            uint64_t value = r[i + j] + uint64_t(a[i]) * b[j] + carry;
            r[i + j] = static_cast<uint32_t>(value % base);
            carry = value / base;
        }
        for (size_t k = i + b.size(); carry != 0; k++) {
            uint64_t value = r[k] + carry;
            r[k] = static_cast<uint32_t>(value % base);
            carry = value / base;
        }
    }
    while (r.size() > 1 && r.back() == 0)
        r.pop_back();
    return r;
}

template <uint32_t P> static uint32_t power_mod(uint32_t x, uint64_t e)
{
    uint64_t result = 1, square = x;
    for (; e != 0; e >>= 1, square = square * square % P)
        if (e & 1)
            result = result * square % P;
    return static_cast<uint32_t>(result);
}

// In-place number-theoretic transform modulo the prime P (3 generates its multiplicative
// group; 2^23 divides P - 1 for the three primes used). Inverse when invert is set,
// scaled by 1/size. Time: O(size log size).
template <uint32_t P> static void ntt(std::vector<uint32_t> &a, bool invert)
{
    const size_t size = a.size();
    for (size_t i = 1, j = 0; i < size; i++) {
        size_t bit = size >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= size; len <<= 1) {
        uint32_t root = power_mod<P>(3, (P - 1) / len);
        if (invert)
            root = power_mod<P>(root, P - 2);
        std::vector<uint32_t> w(len / 2);
        w[0] = 1;
        for (size_t k = 1; k < len / 2; k++)
            w[k] = static_cast<uint32_t>(uint64_t(w[k - 1]) * root % P);
        for (size_t i = 0; i < size; i += len)
            for (size_t k = 0; k < len / 2; k++) {
                uint32_t u = a[i + k];
                uint32_t v = static_cast<uint32_t>(uint64_t(a[i + k + len / 2]) * w[k] % P);
                a[i + k] = u + v >= P ? u + v - P : u + v;
                a[i + k + len / 2] = u >= v ? u - v : u + P - v;
            }
    }
    if (invert) {
        uint64_t scale = power_mod<P>(static_cast<uint32_t>(size % P), P - 2);
        for (uint32_t &x : a)
            x = static_cast<uint32_t>(x * scale % P);
    }
}

// The cyclic convolution of a and b modulo P, in a transform of the given size.
template <uint32_t P>
static std::vector<uint32_t> convolve(const Limbs &a, const Limbs &b, size_t size)
{
    std::vector<uint32_t> fa(size, 0), fb(size, 0);
    for (size_t i = 0; i < a.size(); i++)
        fa[i] = a[i] % P;
    for (size_t i = 0; i < b.size(); i++)
        fb[i] = b[i] % P;
    ntt<P>(fa, false);
    ntt<P>(fb, false);
    for (size_t i = 0; i < size; i++)
        fa[i] = static_cast<uint32_t>(uint64_t(fa[i]) * fb[i] % P);
    ntt<P>(fa, true);
    return fa;
}

// Product by convolution modulo three primes, joined by the Chinese remainder theorem.
// Exact: a coefficient of the limb convolution is below min(|a|, |b|) * 10^18, under
// 2^17 * 10^18 < 2^78 for every product of max_n!, far below p1 p2 p3 > 2^86, so the
// residues determine it. Time: O(m log m), m = |a| + |b|.
static Limbs mul_ntt(const Limbs &a, const Limbs &b)
{
    const uint32_t p1 = 998244353, p2 = 167772161, p3 = 469762049;
    size_t size = 1;
    while (size < a.size() + b.size())
        size <<= 1;
    std::vector<uint32_t> r1 = convolve<p1>(a, b, size);
    std::vector<uint32_t> r2 = convolve<p2>(a, b, size);
    std::vector<uint32_t> r3 = convolve<p3>(a, b, size);
    const uint64_t inv_p1_mod_p2 = power_mod<p2>(p1 % p2, p2 - 2);
    const uint64_t inv_p1p2_mod_p3 = power_mod<p3>(static_cast<uint32_t>(uint64_t(p1) * p2 % p3), p3 - 2);
    const uint64_t p1p2 = uint64_t(p1) * p2;
    Limbs r(a.size() + b.size(), 0);
    u128 carry = 0;
    for (size_t i = 0; i < r.size(); i++) {
        // Garner: x = r1 + p1 t2 + p1 p2 t3 with t2 < p2, t3 < p3.
        uint64_t t2 = (r2[i] + p2 - r1[i] % p2) % p2 * inv_p1_mod_p2 % p2;
        uint64_t x12 = r1[i] + p1 * t2; // below p1 p2 < 2^58
        uint64_t t3 = (r3[i] + p3 - x12 % p3) % p3 * inv_p1p2_mod_p3 % p3;
        u128 value = u128(x12) + u128(p1p2) * t3 + carry;
        r[i] = static_cast<uint32_t>(value % base);
        carry = value / base;
    }
    while (r.size() > 1 && r.back() == 0)
        r.pop_back();
    return r;
}

// The product a b: schoolbook while one side is short, where it is the faster.
static Limbs mul(const Limbs &a, const Limbs &b)
{
    if (a.size() < 48 || b.size() < 48)
        return a.size() < b.size() ? mul_school(b, a) : mul_school(a, b);
    return mul_ntt(a, b);
}

// The product lo * (lo+1) * ... * hi (1 when lo > hi), halves multiplied together so
// that the operands of each product have about the same length.
// Time: O(d log^2 d) for d limbs of the result; 100000! in about 0.3 s.
static Limbs product(uint32_t lo, uint32_t hi)
{
    if (lo > hi || hi - lo < 32) {
        Limbs x{1};
        for (uint32_t k = lo; k <= hi; k++)
            mul_small(x, k);
        return x;
    }
    uint32_t mid = lo + (hi - lo) / 2;
    return mul(product(lo, mid), product(mid + 1, hi));
}

// Adds the decimal digits of x to the census: nine per limb, leading zeros included,
// except the top limb, whose leading zeros are not digits of the number.
static void count_digits(const Limbs &x, int32_t census[10])
{
    for (size_t i = 0; i + 1 < x.size(); i++) {
        uint32_t limb = x[i];
        for (int k = 0; k < 9; k++, limb /= 10)
            census[limb % 10]++;
    }
    uint32_t top = x.back();
    do
        census[top % 10]++;
    while ((top /= 10) != 0);
}

// The two column lines of a census, digits 0 to 4 and 5 to 9; a count wider than three
// characters widens its field.
static std::string format_census(const int32_t c[10])
{
    char lines[256]; // counts stay below 10^6 at max_n: each line is under 80 bytes
    std::snprintf(lines, sizeof lines,
                  "   (0)  %3d    (1)  %3d    (2)  %3d    (3)  %3d    (4)  %3d\n"
                  "   (5)  %3d    (6)  %3d    (7)  %3d    (8)  %3d    (9)  %3d\n",
                  c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9]);
    return lines;
}

static std::string census_text[max_n + 1]; // the column lines of k!, once computed (<16 MB)
static Limbs running{1};                   // built_to!, the top of the incremental table
static int32_t built_to = 0;

// The column lines of n! for 1 <= n <= max_n, computed once and then looked up.
static const std::string &census_lines(int32_t n)
{
    if (!census_text[n].empty())
        return census_text[n];
    if (n <= table_n) {
        while (built_to < n) {
            built_to++;
            mul_small(running, static_cast<uint32_t>(built_to));
            int32_t census[10] = {0};
            count_digits(running, census);
            census_text[built_to] = format_census(census);
        }
    } else {
        int32_t census[10] = {0};
        count_digits(product(2, static_cast<uint32_t>(n)), census);
        census_text[n] = format_census(census);
    }
    return census_text[n];
}

// Writes the three lines of one case; a negative n has the census of 1! = 1.
static void write_case(int32_t n)
{
    std::printf("%d! --\n", n);
    std::fputs(census_lines(n < 1 ? 1 : n).c_str(), stdout);
}

int main()
{
    int32_t n;
    while (read_int(n) && n != 0) {
        write_case(n);
        check_output();
    }
    if (std::fflush(stdout) != 0)
        check_output();
    return 0;
}
