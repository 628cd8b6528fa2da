// lcgcycle: reads groups of four numbers, multiplier a, increment c, modulus m and seed,
// until 0 0 0 0, and writes for each the length of the cycle that the sequence
// x -> (a*x + c) rem m falls into, the remainder truncated toward zero (sign of the
// dividend), values before the cycle not counted: "Case 1: 6".
//
// Any 32-bit a, c, seed and m != 0 are answered exactly in constant memory. With M = |m|
// (x rem m = x rem M) the residue r = x mod M in [0, M) follows the plain affine map
// r -> (a*r + c) mod M whatever the signs, since x' = a*x + c - q*M. Its eventual period L
// comes from number theory (`residue_period`). After the first step every value lies in
// (-M, M) and is r or r - M: the residue and a sign bit. One lap of the residue cycle maps
// the sign bit by a function S of one bit, so the cycle of values is L or 2L long, 2L
// exactly when S is the negation (`sign_flips`), which needs a < 0, L odd, and no residue
// of the cycle outside a range: the only case that walks (at most L steps, about 2 ns
// each), or, when few residues lie outside, looks each one up on the cycle.
//
// Input is any white-space separated sequence of decimal integers in the 32-bit range.
// The end of the input where a group would begin ends the run as 0 0 0 0 does. A group cut
// short, a token that is not a decimal integer, a modulus of 0, or a failed read or write
// ends the run with a one-line message on standard error and exit status 1, after the
// answers of the complete cases before it.
#include <cerrno>
#include <cinttypes>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

__extension__ typedef unsigned __int128 u128;

static int64_t input_line = 1; // line of the input that the next byte read belongs to

// Writes "lcgcycle: <message>" on standard error after what has been written so far,
// and ends the run with exit status 1.
[[noreturn]] __attribute__((format(printf, 1, 2))) static void fail(const char *format, ...)
{
    std::fflush(stdout);
    std::fputs("lcgcycle: ", stderr);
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
    int64_t token_line = input_line;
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

// Reads multiplier, increment, modulus and seed into slots 0 to 3. Returns false at the
// end of the input before a group.
static bool read_group(int32_t slot[4])
{
    if (!read_int(slot[0]))
        return false;
    for (int k = 1; k < 4; k++)
        if (!read_int(slot[k]))
            fail("input ends inside a group of four numbers (%d read)", k);
    return true;
}

// Primes below 46341 > sqrt(2^31): enough to factor every modulus and every p - 1.
static uint32_t small_prime[4800];
static int small_primes;

static void sieve()
{
    static bool composite[46341];
    for (uint32_t i = 2; i < 46341; i++) {
        if (composite[i])
            continue;
        small_prime[small_primes++] = i;
        for (uint32_t j = i * i; j < 46341; j += i)
            composite[j] = true;
    }
}

// Splits n <= 2^31 into at most 10 distinct primes (their product passes 2^31 at 11).
// Time: O(sqrt(n) / log n) divisions.
static int factor(uint64_t n, uint64_t prime[10], int power[10])
{
    int count = 0;
    for (int i = 0; i < small_primes && uint64_t{small_prime[i]} * small_prime[i] <= n; i++) {
        uint64_t p = small_prime[i];
        if (n % p)
            continue;
        prime[count] = p;
        power[count] = 0;
        while (n % p == 0) {
            n /= p;
            power[count]++;
        }
        count++;
    }
    if (n > 1) {
        prime[count] = n;
        power[count++] = 1;
    }
    return count;
}

// x * y mod q for x, y < q <= 2^31: exact, the product stays below 2^62.
static uint64_t mul_mod(uint64_t x, uint64_t y, uint64_t q)
{
    if (q <= 65536)
        return static_cast<uint32_t>(x * y) % static_cast<uint32_t>(q);
    return x * y % q;
}

// The affine map y -> mul*y + add modulo q.
struct Affine {
    uint64_t mul, add;
};

// f after g.
static Affine compose(Affine f, Affine g, uint64_t q)
{
    return {mul_mod(f.mul, g.mul, q), (mul_mod(f.mul, g.add, q) + f.add) % q};
}

// f applied n times, by repeated squaring. Time: O(log n).
static Affine power_of(Affine f, uint64_t n, uint64_t q)
{
    Affine result = {1 % q, 0};
    for (; n; n >>= 1) {
        if (n & 1)
            result = compose(f, result, q);
        f = compose(f, f, q);
    }
    return result;
}

static uint64_t apply(Affine f, uint64_t y, uint64_t q)
{
    return (mul_mod(f.mul, y, q) + f.add) % q;
}

static uint64_t gcd(uint64_t x, uint64_t y)
{
    while (y) {
        uint64_t t = x % y;
        x = y;
        y = t;
    }
    return x;
}

// Period of y under f modulo q = p^e, p not dividing f.mul: f is then a bijection of the
// p^e residues, an element of the affine group of order p^(2e-1) (p-1), so the period
// divides that order; strip from it each prime factor that still leaves y in place.
// Time: O(log q) compositions per prime factor of p^(2e-1) (p-1).
static uint64_t orbit_period(Affine f, uint64_t y, uint64_t p, int e, uint64_t q)
{
    uint64_t prime[12];
    int power[12];
    int count = factor(p - 1, prime, power);
    prime[count] = p;
    power[count++] = 2 * e - 1;
    uint64_t order = p - 1;
    for (int k = 1; k < 2 * e; k++)
        order *= p; // p^(2e-1) (p-1) < q^2 <= 2^62
    for (int i = 0; i < count; i++)
        for (int k = 0; k < power[i] && apply(power_of(f, order / prime[i], q), y, q) == y; k++)
            order /= prime[i];
    return order;
}

// Eventual period of r under the affine map f modulo M: r reaches its cycle within 31
// steps (modulo p^e, a multiplier divisible by p makes the map constant after e steps;
// otherwise it is a bijection), and the period modulo M is the least common multiple of
// the periods modulo its prime powers (the sequence modulo M is the tuple of those).
// Sets `on_cycle` to the residue 31 steps on, which lies on the cycle. The result is at
// most M.
static uint64_t residue_period(Affine f, uint64_t r, uint64_t modulus, uint64_t &on_cycle)
{
    r = apply(power_of(f, 31, modulus), r, modulus);
    on_cycle = r;
    uint64_t prime[10];
    int power[10];
    int count = factor(modulus, prime, power);
    uint64_t period = 1;
    for (int i = 0; i < count; i++) {
        uint64_t q = 1;
        for (int k = 0; k < power[i]; k++)
            q *= prime[i];
        Affine g = {f.mul % q, f.add % q};
        if (g.mul % prime[i] == 0)
            continue; // constant modulo q from here on: period 1
        uint64_t part = orbit_period(g, r % q, prime[i], power[i], q);
        period = period / gcd(period, part) * part;
    }
    return period;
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
    std::memset(slot, 0, (mask + 1) * sizeof slot[0]);
    const Stepper next = stepper(f, modulus);
    for (uint64_t i = 0, y = start; i < baby; i++, y = step(next, y)) {
        uint64_t k = home(y);
        while (slot[k] != 0 && slot[k] != y + 1)
            k = (k + 1) & mask;
        slot[k] = static_cast<uint32_t>(y + 1);
    }
    const Stepper giant = stepper(power_of(f, baby, modulus), modulus);
    const Affine lap = power_of(f, length, modulus);
    auto on_cycle = [&](uint64_t v) {
        if (apply(lap, v, modulus) != v)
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

// Whether one lap of the residue cycle (`length` residues from `start`) turns every sign
// into the other. For a value r or r - M, the next value is negative when a*r + c < 0,
// resp. a*(r - M) + c < 0, and its residue is not 0. Over one step the sign bit is thus
// mapped by a constant (one of the two ways gives 0 or both the same sign) or, for a < 0
// only, by the negation (r - M gives a*(r-M) + c > a*r + c). Any constant step makes the
// lap constant; otherwise the lap is length negations, a negation when length is odd.
// The step is a negation exactly for lo <= r <= hi below. Walks the cycle in eight
// interleaved chains. Time: O(length), stops soon after the first residue outside
// [lo, hi] (checked after blocks of 16 steps of each chain, growing to 2^16); when few lie
// outside, `cycle_meets` looks for them on the cycle instead, in far fewer steps.
static bool sign_flips(int64_t a, int64_t c, Affine f, uint64_t modulus, uint64_t start,
                       uint64_t length)
{
    if (a >= 0 || length % 2 == 0)
        return false;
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
    Affine jump = power_of(f, stride, modulus);
    r[0] = start;
    for (int k = 1; k < chains; k++)
        r[k] = apply(jump, r[k - 1], modulus);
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
        y = apply(f, y, modulus);
    }
    return true;
}

// Length of the cycle that the sequence from seed falls into; modulus != 0. The result
// is at most 2|modulus| - 1 < 2^32.
static uint64_t func(int32_t multiplier, int32_t increment, int32_t modulus, int32_t seed)
{
    const int64_t m = modulus < 0 ? -int64_t{modulus} : modulus;
    const uint64_t um = static_cast<uint64_t>(m);
    auto residue = [m](int64_t v) { return static_cast<uint64_t>((v % m + m) % m); };
    Affine f = {residue(multiplier), residue(increment)};
    uint64_t start;
    uint64_t period = residue_period(f, residue(seed), um, start);
    return sign_flips(multiplier, increment, f, um, start, period) ? 2 * period : period;
}

int main()
{
    sieve();
    int64_t cas = 0;
    int32_t slot[4];
    while (read_group(slot)) {
        if (slot[0] == 0 && slot[1] == 0 && slot[2] == 0 && slot[3] == 0)
            break;
        if (slot[2] == 0)
            fail("case %lld: the modulus is 0, which leaves the remainder undefined",
                 static_cast<long long>(cas + 1));
        uint64_t length = func(slot[0], slot[1], slot[2], slot[3]);
        cas++;
        std::printf("Case %" PRId64 ": %" PRIu64 "\n", cas, length);
        check_output();
    }
    if (std::fflush(stdout) != 0)
        check_output();
    return 0;
}
