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
//    tree of decimal big integers (Karatsuba multiplication), up to MAX_DIGITS digits. The
//    length is estimated with log-gamma before any work, and a longer count is refused.
//
// Input is any white-space separated sequence of decimal integers in the 32-bit range. The
// end of the input before a pair counts as 0 0; the end of the input inside a pair, a bad
// token, a count longer than MAX_DIGITS, or a failed read or write ends the run with a
// one-line message on standard error and exit status 1, after the answers before it.
#include <algorithm>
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

static const int32_t MAX_DIGITS = 100000; // longest count written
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

// ---- Decimal big integers: base 10^4 limbs, least significant first, no leading zero
// limb. Karatsuba works on raw coefficient sums in 64 bits before carrying: at recursion
// depth d the operands' entries are below 10^4 * 2^d, so the coefficients of a product of
// two N-limb operands stay below N^2 * 10^8, far below 2^64 for the at most 25,000 limbs of
// a MAX_DIGITS-digit count.

typedef std::vector<uint64_t> Big;
static const uint64_t BASE = 10000;

// r[0 .. 2n) += a * b, as raw coefficients (no carries); a and b have n entries each.
// Time: O(n^1.585).
static void karatsuba(const uint64_t *a, const uint64_t *b, size_t n, uint64_t *r)
{
    if (n <= 32) {
        for (size_t i = 0; i < n; i++)
            for (size_t j = 0; j < n; j++)
                r[i + j] += a[i] * b[j];
        return;
    }
    // a = a0 + a1 x^h with a0 of h entries, a1 of l <= h entries; likewise b.
    const size_t h = (n + 1) / 2, l = n - h;
    std::vector<uint64_t> sa(a, a + h), sb(b, b + h);
    for (size_t i = 0; i < l; i++) {
        sa[i] += a[h + i];
        sb[i] += b[h + i];
    }
    std::vector<uint64_t> z0(2 * h), z1(2 * h), z2(2 * l);
    karatsuba(a, b, h, z0.data());
    karatsuba(a + h, b + h, l, z2.data());
    karatsuba(sa.data(), sb.data(), h, z1.data());
    // z1 - z0 - z2 = a0 b1 + a1 b0 has no negative coefficient.
    for (size_t i = 0; i < 2 * h; i++) {
        r[i] += z0[i];
        z1[i] -= z0[i];
    }
    for (size_t i = 0; i < 2 * l; i++) {
        r[2 * h + i] += z2[i];
        z1[i] -= z2[i];
    }
    for (size_t i = 0; i + 1 < 2 * h; i++) // z1's last entry is 0; 3h - 2 < 2n for n > 2
        r[h + i] += z1[i];
}

// Carries raw coefficients into limbs and drops leading zero limbs.
static void normalize(Big &x)
{
    uint64_t carry = 0;
    for (uint64_t &limb : x) {
        uint64_t v = limb + carry;
        limb = v % BASE;
        carry = v / BASE;
    }
    while (carry != 0) {
        x.push_back(carry % BASE);
        carry /= BASE;
    }
    while (x.size() > 1 && x.back() == 0)
        x.pop_back();
}

// x *= f for f < 2^32: limb * f + carry stays below 2^46.
static void multiply_small(Big &x, uint64_t f)
{
    uint64_t carry = 0;
    for (uint64_t &limb : x) {
        uint64_t v = limb * f + carry;
        limb = v % BASE;
        carry = v / BASE;
    }
    for (; carry != 0; carry /= BASE)
        x.push_back(carry % BASE);
}

static Big multiply(const Big &x, const Big &y)
{
    const size_t shorter = std::min(x.size(), y.size()), longer = std::max(x.size(), y.size());
    Big r;
    if (shorter <= 32) {
        r.assign(x.size() + y.size(), 0);
        for (size_t i = 0; i < x.size(); i++)
            for (size_t j = 0; j < y.size(); j++)
                r[i + j] += x[i] * y[j];
    } else {
        Big a(x), b(y);
        a.resize(longer, 0);
        b.resize(longer, 0);
        r.assign(2 * longer, 0);
        karatsuba(a.data(), b.data(), longer, r.data());
    }
    normalize(r);
    return r;
}

// The product of factors[lo, hi) (each below 2^32), multiplied as a balanced tree so that
// the large multiplications are few and of equal halves.
static Big product(const std::vector<uint32_t> &factors, size_t lo, size_t hi)
{
    if (hi - lo <= 16) {
        Big x{1};
        for (size_t i = lo; i < hi; i++)
            multiply_small(x, factors[i]);
        return x;
    }
    const size_t mid = lo + (hi - lo) / 2;
    return multiply(product(factors, lo, mid), product(factors, mid, hi));
}

static size_t digit_count(const Big &x)
{
    size_t digits = 4 * (x.size() - 1);
    for (uint64_t top = x.back(); top != 0; top /= 10)
        digits++;
    return digits;
}

static void big_text(const Big &x, std::string &text)
{
    text.clear();
    char limb[8];
    std::snprintf(limb, sizeof limb, "%u", static_cast<unsigned>(x.back()));
    text += limb;
    for (size_t i = x.size() - 1; i-- > 0;) {
        const unsigned v = static_cast<unsigned>(x[i]);
        const char four[4] = {static_cast<char>('0' + v / 1000), static_cast<char>('0' + v / 100 % 10),
                              static_cast<char>('0' + v / 10 % 10), static_cast<char>('0' + v % 10)};
        text.append(four, 4);
    }
}

// log10 C(n, k) within far less than 0.01: lgamma of arguments up to 2^31 carries an
// absolute error of a few 1e-5.
static double log10_count(int32_t n, int32_t k)
{
    const double nn = n, kk = k;
    return (std::lgamma(nn + 1) - std::lgamma(kk + 1) - std::lgamma(nn - kk + 1)) / std::log(10.0);
}

// The factors of C(n, k), 0 < k <= n / 2, all below 2^31: for every prime p <= k its power
// p^e with e = v_p(n!) - v_p(k!) - v_p((n-k)!) (Legendre), which is at most n since e is the
// number of carries when k and n - k are added in base p (Kummer); and for every term of
// n - k + 1, ..., n what is left of it once the primes up to k are divided out, the primes
// above k that the denominator k! cannot cancel.
// Time: O(k log log k) for the sieve and the divisions.
static std::vector<uint32_t> count_factors(int32_t n, int32_t k)
{
    const uint32_t top = static_cast<uint32_t>(n), kk = static_cast<uint32_t>(k);
    const uint32_t low = top - kk + 1; // first term
    std::vector<uint32_t> term(kk);
    for (uint32_t i = 0; i < kk; i++)
        term[i] = low + i;

    std::vector<uint32_t> factors;
    std::vector<bool> composite(kk + 1, false);
    for (uint32_t p = 2; p <= kk; p++) {
        if (composite[p])
            continue;
        for (uint64_t q = static_cast<uint64_t>(p) * p; q <= kk; q += p)
            composite[q] = true;
        for (uint64_t t = (static_cast<uint64_t>(low) + p - 1) / p * p; t <= top; t += p) {
            uint32_t &rest = term[t - low];
            while (rest % p == 0)
                rest /= p;
        }
        uint64_t e = 0;
        for (uint64_t q = p; q <= top; q *= p)
            e += top / q - kk / q - (top - kk) / q;
        uint32_t power = 1;
        for (uint64_t i = 0; i < e; i++)
            power *= p;
        if (power > 1)
            factors.push_back(power);
    }
    for (uint32_t rest : term)
        if (rest > 1)
            factors.push_back(rest);
    return factors;
}

// C(n, k) in decimal for 0 < k <= n / 2 and a count longer than 128 bits, or the end of
// the run for a count longer than MAX_DIGITS digits.
// Time: O(k log log k) to factor plus O(D^1.585) to multiply out D digits.
static void big_count(int32_t n, int32_t m, int32_t k, std::string &text)
{
    const double estimate = log10_count(n, k); // the count has floor(log10) + 1 digits
    if (estimate > MAX_DIGITS + 0.5)
        fail("line %lld: %d things taken %d at a time is a count of about %.0f digits, more than "
             "the %d written exactly",
             static_cast<long long>(token_line), n, m, std::floor(estimate) + 1, MAX_DIGITS);
    const std::vector<uint32_t> factors = count_factors(n, k);
    const Big count = product(factors, 0, factors.size());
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
