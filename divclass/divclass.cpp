// divclass: reads numbers until 0 and classifies each by the sum of its proper divisors
// (its divisors below itself): DEFICIENT, PERFECT or ABUNDANT. Writes "PERFECTION OUTPUT"
// after the first read, one line per number, and "END OF OUTPUT" after the 0.
//
// Input is any white-space separated sequence of decimal integers from -2147483648 to
// 18446744073709551615. A number below 2^32 is classified as the unsigned 32-bit value
// with its bits (-6 as 4294967290); a larger one as itself. Each is written back as its
// decimal value. The end of the input where a number would begin counts as the 0. A token
// that is not such a number, or a failed read or write, ends the run with a one-line
// message on standard error and exit status 1, after the lines of the numbers before it.
//
// Method: the divisor sum is the product of (1 + p + ... + p^e) over the prime powers
// p^e of n, found by trial division by the primes below 4096, then for what remains a
// deterministic Miller-Rabin test, and Pollard-Brent modulo it in Montgomery form (below
// 2^32, trial division by the primes to 65536 instead). sigma(n)/n < e^gamma ln ln n +
// 0.6483 / ln ln n (Robin) is below 7 for n < 2^64, so the sum is exact in 128 bits.
// As in the classic trial division, a sum that already passes the number ends the work;
// so does an upper bound on the sum that stays below it, after each group of eight
// primes. Time: about n^(1/4) steps for the hardest 64-bit numbers (2^10 times two primes
// near 2^26, near the abundance threshold: 0.1 ms), tens of nanoseconds for most.
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

__extension__ typedef unsigned __int128 u128;

static int64_t input_line = 1; // line of the input that the next byte read belongs to

// Writes "divclass: <message>" on standard error after what has been written so far,
// and ends the run with exit status 1.
[[noreturn]] __attribute__((format(printf, 1, 2))) static void fail(const char *format, ...)
{
    std::fflush(stdout);
    std::fputs("divclass: ", stderr);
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

// A number as read: its sign and magnitude (0 to 2^64 - 1, at most 2^31 when negative).
struct Number {
    bool negative;
    uint64_t magnitude;
};

// Reads the next token as a decimal integer: an optional sign and at least one digit,
// from -2147483648 to 18446744073709551615. Returns false when the input ends before a
// token begins; any other token ends the run with a message naming it.
static bool read_number(Number &number)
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
    bool cut = false, negative = false, well_formed = true, too_big = false;
    size_t digits = 0;
    uint64_t magnitude = 0;
    for (; c != EOF && !is_space(c); c = std::getchar()) {
        if (length < keep)
            token[length++] = static_cast<char>(c);
        else
            cut = true;
        if (c >= '0' && c <= '9') {
            digits++;
            uint64_t digit = static_cast<uint64_t>(c - '0');
            if (magnitude > (UINT64_MAX - digit) / 10)
                too_big = true; // the value passes 2^64 - 1: keep the token, stop adding
            else if (!too_big)
                magnitude = magnitude * 10 + digit;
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

    const bool not_number = !well_formed || digits == 0;
    if (not_number || too_big || (negative && magnitude > 2147483648u)) {
        char shown[keep * 4 + 4];
        quote_token(token, length, cut, shown);
        if (not_number)
            fail("line %lld: '%s' is not a decimal integer", static_cast<long long>(token_line),
                 shown);
        fail("line %lld: '%s' is out of range (-2147483648 to 18446744073709551615)",
             static_cast<long long>(token_line), shown);
    }
    number.negative = negative && magnitude != 0;
    number.magnitude = magnitude;
    return true;
}

// The value classified: a negative number as the unsigned 32-bit value with its bits.
static uint64_t classified_value(const Number &number)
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
    const int s = __builtin_ctzll(d);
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

static uint64_t integer_sqrt(uint64_t n)
{
    uint64_t r = static_cast<uint64_t>(std::sqrt(static_cast<double>(n)));
    while (r > 0xFFFFFFFFu || r * r > n)
        r--;
    while (r < 0xFFFFFFFFu && (r + 1) * (r + 1) <= n)
        r++;
    return r;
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

// The proper divisors of n >= 1 sum to sigma(n) - n, compared with n. sigma is
// multiplicative: the trial division by the primes below 4096 gives the divisor sum of the
// part of n they make up, and the bounds end the work where they can; once the square of
// the next prime passes what is left, that is 1 or a prime; otherwise it is factored.
// sigma(n)/n < e^gamma ln ln n + 0.6483 / ln ln n (Robin) is below 7 for n < 2^64, so
// every sum stays below 7 * 2^64.
static Class classify(uint64_t n)
{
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

// Writes the number as read, in decimal, into text (room for 22 bytes).
static void decimal(const Number &number, char *text)
{
    char digits[20];
    int length = 0;
    uint64_t v = number.magnitude;
    do {
        digits[length++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v);
    if (number.negative)
        *text++ = '-';
    while (length)
        *text++ = digits[--length];
    *text = 0;
}

static void write_class(const Number &number, Class c)
{
    char text[24];
    decimal(number, text);
    switch (c) {
    case deficient: std::printf("%5s  DEFICIENT\n", text); break;
    case perfect: std::printf("%5s  PERFECT\n", text); break;
    case abundant: std::printf("%5s  ABUNDANT\n", text); break;
    }
}

int main()
{
    Number number;
    bool more = read_number(number);
    std::printf("PERFECTION OUTPUT\n");
    while (more && number.magnitude != 0) {
        write_class(number, classify(classified_value(number)));
        check_output();
        more = read_number(number);
    }
    std::printf("END OF OUTPUT\n");
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        check_output();
    return 0;
}
