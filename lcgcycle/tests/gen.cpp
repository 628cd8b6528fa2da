// Writes valid input for lcgcycle, ended by 0 0 0 0 on odd seeds only:
//   lcgcycle-gen SEED classic N    N cases within 0 to 10000 (a, c >= 0, m 1 to 10001)
//   lcgcycle-gen SEED long N       N such cases with long cycles: 1 1 10001 s and
//                                  full-period multipliers and increments
//   lcgcycle-gen SEED mixed N MAX  N cases of any signs, |m| up to MAX, 32-bit extremes
//   lcgcycle-gen SEED laps N       N cases a < 0 with long odd residue cycles modulo p or
//                                  9p, p a prime 3 mod 4 near 300000, where sign flips
//                                  may double the cycle
//   lcgcycle-gen SEED rare N       N cases of each rare kind: the modulus 65537 with a
//                                  multiplier = -1 modulo it (65536 * 65536 = 2^32);
//                                  -2^31 with an even negative multiplier (constant only
//                                  after 31 steps); a modulus p^2 > 2^16 (p prime); and
//                                  long odd cycles modulo a prime where the residue 0
//                                  alone breaks the sign flips, placed just before, at
//                                  and just after each power of 2 from 256 along the
//                                  cycle from where the seed enters it
//   lcgcycle-gen SEED all R        every case with |a|, |c| <= R, 0 < |m| <= R + 1 and
//                                  |seed| <= R + 3
//   lcgcycle-gen SEED case A C M S the one case A C M S
//   lcgcycle-gen SEED multipliers P  every multiplier 0 to P - 1 modulo P, increment and
//                                  seed in 0 to P - 1
//   lcgcycle-gen SEED primes N     N cases whose moduli are small primes, primes around
//                                  10^4 and small multiples and squares of them, each
//                                  modulus again and again, any multiplier
//   lcgcycle-gen SEED moduli N LO HI  N cases for each modulus LO to HI (a, c, seed
//                                  within 0 to 10000), multipliers 0 or 1 modulo a prime
//                                  of the modulus among them, and increments that make
//                                  (a - 1) seed + c a multiple of it
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

static std::mt19937_64 rng;

static int64_t uniform(int64_t lo, int64_t hi)
{
    return lo + static_cast<int64_t>(rng() % static_cast<uint64_t>(hi - lo + 1));
}

static int64_t any_value(int64_t small)
{
    const int64_t special[] = {0, 1, -1, 2, -2, 2147483647, -2147483647 - 1, 2147483646,
                               -2147483647};
    switch (rng() % 4) {
    case 0: return special[rng() % 9];
    case 1: {
        int64_t most = small < 2147483647 ? small : 2147483647;
        return uniform(-most, most);
    }
    case 2: return uniform(-10, 10);
    default: return static_cast<int32_t>(static_cast<uint32_t>(rng()));
    }
}

static int64_t gcd(int64_t x, int64_t y) { return y ? gcd(y, x % y) : x; }

// Product of the distinct primes of m, times 2 more when 4 divides m: a - 1 must be a
// multiple of it for the full period m (with the increment coprime to m).
static int64_t full_period_step(int64_t m)
{
    int64_t step = 1, n = m;
    for (int64_t p = 2; p * p <= n; p++)
        if (n % p == 0) {
            step *= p;
            while (n % p == 0)
                n /= p;
        }
    if (n > 1)
        step *= n;
    return m % 4 == 0 ? 2 * step : step;
}

static bool is_prime(int64_t n)
{
    for (int64_t d = 2; d * d <= n; d++)
        if (n % d == 0)
            return false;
    return n > 1;
}

// The least n > 0 with x^n = 1 modulo the prime p.
static int64_t order(int64_t x, int64_t p)
{
    int64_t n = 1;
    for (int64_t y = x % p; y != 1; y = y * x % p)
        n++;
    return n;
}

static void emit(int64_t a, int64_t c, int64_t m, int64_t s)
{
    std::printf("%lld %lld %lld %lld%s", static_cast<long long>(a), static_cast<long long>(c),
                static_cast<long long>(m), static_cast<long long>(s), rng() % 3 ? "\n" : " ");
}

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: lcgcycle-gen SEED classic|long|mixed|all|case|multipliers|primes ARGS...\n");
        return 2;
    }
    uint64_t seed = std::strtoull(argv[1], nullptr, 10);
    rng.seed(seed);
    const char *mode = argv[2];
    long n = argc > 3 ? std::strtol(argv[3], nullptr, 10) : 0;
    if (!std::strcmp(mode, "classic")) {
        for (long i = 0; i < n; i++) {
            int64_t m = rng() % 4 ? uniform(1, 10001) : uniform(1, 30);
            int64_t a = rng() % 3 ? uniform(0, 2 * m) : uniform(0, 2147483647);
            int64_t c = rng() % 3 ? uniform(0, m) : uniform(0, 2147483647);
            if (rng() % 10 == 0)
                a = 1 + full_period_step(m) * uniform(0, 3);
            emit(a, c, m, uniform(0, 10000));
        }
    } else if (!std::strcmp(mode, "long")) {
        for (long i = 0; i < n; i++) {
            if (rng() % 4 == 0) {
                emit(1, 1, 10001, uniform(0, 10000));
                continue;
            }
            int64_t m = uniform(5000, 10001), c;
            do
                c = uniform(1, 2147483647);
            while (gcd(c, m) != 1);
            emit(1 + full_period_step(m) * uniform(0, 50), c, m, uniform(0, 10000));
        }
    } else if (!std::strcmp(mode, "mixed") && argc == 5) {
        int64_t max = std::strtoll(argv[4], nullptr, 10);
        for (long i = 0; i < n; i++) {
            int64_t m = rng() % 3 ? uniform(1, 50) : uniform(1, max);
            if (rng() % 2)
                m = -m;
            int64_t a = any_value(2 * max), c = any_value(2 * max);
            if (rng() % 5 == 0)
                a = 1 + full_period_step(m < 0 ? -m : m) * uniform(-3, 3);
            if (rng() % 5 == 0)
                a = -a;
            if (a < -2147483647 - 1 || a > 2147483647)
                a = a < 0 ? -2147483647 - 1 : 2147483647;
            emit(a, c, m, any_value(2 * max));
        }
    } else if (!std::strcmp(mode, "laps")) {
        for (long i = 0; i < n; i++) {
            int64_t p = uniform(200000, 500000) | 3;
            while (!is_prime(p))
                p += 4;
            // A square modulo p has an odd order, since (p - 1) / 2 is odd.
            int64_t g = uniform(2, p - 1), a = g * g % p, m = p;
            if (rng() % 3 == 0) { // times 9, with a = 3 modulo 9: constant modulo 9
                while (a % 9 != 3)
                    a += p;
                m = 9 * p;
            }
            a -= m * uniform(1, 2147483647 / m);
            if (rng() % 2)
                a = a % m - m; // small |a|: more residues outside
            int64_t c = uniform(3 * a, -3 * a); // |c| <= 3|a|: few residues outside
            c = c < -2147483647 - 1 ? -2147483647 - 1 : c > 2147483647 ? 2147483647 : c;
            emit(a, c, rng() % 2 ? m : -m, uniform(-m, m));
        }
    } else if (!std::strcmp(mode, "rare")) {
        for (long i = 0; i < n; i++) {
            const int64_t p = 65537; // a = -1 + p t, t from -32767 to 32767
            int64_t a = -1 + p * (rng() % 2 ? uniform(-32767, 32767) : uniform(-1, 1));
            int64_t c = rng() % 2 ? any_value(2 * p) : p * uniform(-3, 3) + uniform(-2, 2);
            int64_t fixed = (c % p + p) % p * ((p + 1) / 2) % p; // c / 2: -y + c = y
            int64_t seeds[] = {65536, -65536, fixed, fixed - p, any_value(4 * p)};
            emit(a, c, rng() % 2 ? p : -p, seeds[rng() % 5]);

            int64_t odd = 2 * uniform(0, 536870911) + 1;
            emit(-2 * (rng() % 3 ? odd : 1), any_value(2147483647), -2147483647 - 1,
                 any_value(2147483647));

            // Prime squares above 2^16, and primes at the ends of the factoring tables.
            const int64_t rare[] = {257 * 257, 263 * 263, 257 * 263, 46337, 46349, 65521};
            const int64_t q = rare[rng() % 6];
            emit(any_value(2 * q), any_value(2 * q), rng() % 2 ? q : -q, any_value(2 * q));
        }
        for (long i = 0; i < n; i++) {
            int64_t p = uniform(200000, 500000) | 3, g, x, length;
            while (!is_prime(p))
                p += 4;
            do { // a square modulo p has an odd order, since (p - 1) / 2 is odd
                g = uniform(2, p - 1);
                x = g * g % p;
                length = order(x, p);
            } while (length < 50000);
            const int64_t a = x - p * uniform(1, 2147483647 / p);
            const int64_t c = uniform(1, -a - 1); // 0 <= c < -a: only 0 is outside
            if (c % p == 0)
                continue; // 0 would be the fixed point
            auto walk = [&](int64_t r, int64_t steps) {
                for (int64_t k = 0; k < steps; k++)
                    r = ((a % p + p) * r + c) % p;
                return r;
            };
            // The seed enters the cycle 31 steps on; 0 then comes `distance` steps later.
            for (int64_t block = 256; block < length && block <= 65536; block *= 2)
                for (int64_t distance = block - 1; distance <= block + 1; distance++) {
                    const int64_t back = ((length - distance - 31) % length + length) % length;
                    const int64_t r = walk(0, back);
                    emit(a, c, rng() % 2 ? p : -p, rng() % 2 ? r : r - p);
                }
            emit(a, c, p, uniform(-p + 1, p - 1));
        }
    } else if (!std::strcmp(mode, "all")) {
        for (int64_t a = -n; a <= n; a++)
            for (int64_t c = -n; c <= n; c++)
                for (int64_t m = -n - 1; m <= n + 1; m++)
                    for (int64_t s = -n - 3; m && s <= n + 3; s++)
                        emit(a, c, m, s);
    } else if (!std::strcmp(mode, "multipliers")) {
        for (int64_t a = 0; a < n; a++)
            emit(a, uniform(0, n - 1), n, uniform(0, n - 1));
    } else if (!std::strcmp(mode, "primes")) {
        const int64_t moduli[] = {3, 5, 13, 9967, 9973, 10007, 10009, 2 * 9973, 9 * 9973,
                                  9973 * 97, 10007 * 3, 101 * 101, 9949 * 4};
        for (long i = 0; i < n; i++) {
            const int64_t m = moduli[rng() % (sizeof moduli / sizeof moduli[0])];
            int64_t a = rng() % 4 ? uniform(0, 2 * m) : any_value(2147483647);
            if (rng() % 8 == 0)
                a = m * uniform(-3, 3) + uniform(-1, 1); // 0, 1 or -1 modulo m
            emit(a, rng() % 2 ? uniform(0, m) : any_value(2147483647), rng() % 5 ? m : -m,
                 rng() % 2 ? uniform(0, m) : any_value(2147483647));
        }
    } else if (!std::strcmp(mode, "moduli") && argc == 6) {
        const int64_t lo = std::strtoll(argv[4], nullptr, 10), hi = std::strtoll(argv[5], nullptr, 10);
        for (int64_t m = lo; m <= hi; m++)
            for (long i = 0; i < n; i++) {
                int64_t p = m; // a prime of m
                for (int64_t d = 2; d * d <= m; d++)
                    if (m % d == 0 && rng() % 2) {
                        p = d;
                        break;
                    }
                int64_t a = uniform(0, 10000), c = uniform(0, 10000);
                const int64_t s = uniform(0, 10000);
                if (rng() % 4 == 0)
                    a = (a / p * p + static_cast<int64_t>(rng() % 2)) % 10001; // 0 or 1 mod p
                if (rng() % 4 == 0) // (a - 1) s + c = 0 modulo p
                    c = (p - ((a + p - 1) % p * (s % p)) % p) % p + p * uniform(0, p > 5000 ? 0 : 10000 / p - 1);
                emit(a, c, m, s);
            }
    } else if (!std::strcmp(mode, "case") && argc == 7) {
        emit(std::strtoll(argv[3], nullptr, 10), std::strtoll(argv[4], nullptr, 10),
             std::strtoll(argv[5], nullptr, 10), std::strtoll(argv[6], nullptr, 10));
    } else {
        std::fprintf(stderr, "lcgcycle-gen: unknown mode or wrong arguments\n");
        return 2;
    }
    if (seed % 2)
        std::printf("0 0 0 0\n");
    return 0;
}
