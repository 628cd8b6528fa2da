// Writes valid input for lcgcycle, ended by 0 0 0 0 on odd seeds only:
//   lcgcycle-gen SEED classic N    N cases within 0 to 10000 (a, c >= 0, m 1 to 10001)
//   lcgcycle-gen SEED long N       N such cases with long cycles: 1 1 10001 s and
//                                  full-period multipliers and increments
//   lcgcycle-gen SEED mixed N MAX  N cases of any signs, |m| up to MAX, 32-bit extremes
//   lcgcycle-gen SEED laps N       N cases a < 0 with long odd residue cycles modulo p or
//                                  9p, p a prime 3 mod 4 near 300000, where sign flips
//                                  may double the cycle
//   lcgcycle-gen SEED all R        every case with |a|, |c| <= R, 0 < |m| <= R + 1 and
//                                  |seed| <= R + 3
//   lcgcycle-gen SEED case A C M S the one case A C M S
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

static void emit(int64_t a, int64_t c, int64_t m, int64_t s)
{
    std::printf("%lld %lld %lld %lld%s", static_cast<long long>(a), static_cast<long long>(c),
                static_cast<long long>(m), static_cast<long long>(s), rng() % 3 ? "\n" : " ");
}

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: lcgcycle-gen SEED classic|long|mixed|all|case ARGS...\n");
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
    } else if (!std::strcmp(mode, "all")) {
        for (int64_t a = -n; a <= n; a++)
            for (int64_t c = -n; c <= n; c++)
                for (int64_t m = -n - 1; m <= n + 1; m++)
                    for (int64_t s = -n - 3; m && s <= n + 3; s++)
                        emit(a, c, m, s);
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
