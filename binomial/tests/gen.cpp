// Writes pairs n m for binomial, ended by 0 0 (sometimes with pairs after it, sometimes
// without it):
//   binomial-gen SEED all LIMIT     every n from -2 to LIMIT with every m from -2 to n + 2,
//                                   shuffled;
//   binomial-gen SEED twice LIMIT   the pairs of all, twice, each time shuffled;
//   binomial-gen SEED classic COUNT n up to 51 with any m, and larger n with counts below
//                                   2^50, where the classic double product is exact;
//   binomial-gen SEED wide COUNT    counts from 1 to a thousand digits: n up to 3000, n over
//                                   the whole 32-bit range with m or n - m small, the ends
//                                   of the range, pairs that write 1;
//   binomial-gen SEED big COUNT     counts of up to 12,000 digits;
//   binomial-gen SEED sizes COUNT D counts of 100 to D digits, their lengths spread evenly
//                                   on a log scale: n a random multiple of k from 2k to
//                                   16k (either side of n = 6k), n = 6k + 0..6, n near
//                                   2^31, and prime powers and twice a prime as n;
//   binomial-gen SEED halves COUNT LO HI  n uniform in LO..HI, m from n / 2 - n / 50 to
//                                   n / 2 (counts of about one length);
//   binomial-gen SEED mixed COUNT LO HI   n uniform in LO..HI, m from n / 8 to n / 2;
//   binomial-gen SEED pair N M ...  the pairs N M given.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

static std::mt19937_64 rng;

static int64_t uniform(int64_t lo, int64_t hi)
{
    return std::uniform_int_distribution<int64_t>(lo, hi)(rng);
}

static int64_t log_uniform(int64_t lo, int64_t hi)
{
    std::uniform_real_distribution<double> e(std::log(static_cast<double>(lo)),
                                             std::log(static_cast<double>(hi) + 1));
    return std::clamp(static_cast<int64_t>(std::exp(e(rng))), lo, hi);
}

static double log10_count(int64_t n, int64_t k)
{
    const double nn = static_cast<double>(n), kk = static_cast<double>(k);
    return (std::lgamma(nn + 1) - std::lgamma(kk + 1) - std::lgamma(nn - kk + 1)) / std::log(10.0);
}

// m = k or n - k, at random.
static std::pair<int64_t, int64_t> either_side(int64_t n, int64_t k)
{
    return {n, rng() % 2 ? k : n - k};
}

static std::pair<int64_t, int64_t> classic_pair()
{
    if (rng() % 4) {
        int64_t n = uniform(1, 51);
        return {n, uniform(-3, n + 3)};
    }
    int64_t n = log_uniform(52, 2147483647);
    int64_t k = 1;
    while (k < n / 2 && (log10_count(n, k + 1) + std::log10(static_cast<double>(k + 1))) * std::log2(10.0) < 50)
        k++;
    return either_side(n, uniform(1, k));
}

static std::pair<int64_t, int64_t> wide_pair()
{
    const int64_t top = 2147483647, bottom = -top - 1;
    switch (rng() % 6) {
    case 0: {
        int64_t n = uniform(1, 3000);
        return {n, uniform(0, n)};
    }
    case 1: {
        int64_t n = uniform(60, 400);
        return either_side(n, uniform(1, 40));
    }
    case 2:
        return either_side(log_uniform(2, top), uniform(1, 40));
    case 3:
        return either_side(top - uniform(0, 3), uniform(1, 60));
    case 4: {
        const int64_t ends[] = {top, top - 1, bottom, bottom + 1, 0, 1, -1, 2};
        return {ends[rng() % 8], ends[rng() % 8]};
    }
    default: { // m outside 1 .. n - 1
        int64_t n = static_cast<int32_t>(rng()), m = static_cast<int32_t>(rng());
        return 0 < m && m < n ? std::make_pair(m, n) : std::make_pair(n, m);
    }
    }
}

// Pairs with k = min(m, n - m) up to 10 and n around the bounds of the closed form (k
// up to 8, n below 2^16).
static std::pair<int64_t, int64_t> closed_pair()
{
    const int64_t n = rng() % 2 ? uniform(60, 3000) : uniform(65530, 65541);
    return either_side(n, uniform(-1, 10));
}

static std::pair<int64_t, int64_t> big_pair()
{
    for (;;) {
        std::pair<int64_t, int64_t> p;
        switch (rng() % 3) {
        case 0: {
            int64_t k = uniform(100, 15000);
            p = either_side(k * 2 + uniform(0, k), k);
            break;
        }
        case 1:
            p = either_side(log_uniform(5000, 2147483647), uniform(20, 3000));
            break;
        default: {
            int64_t n = uniform(200, 8000);
            p = {n, uniform(1, n - 1)};
        }
        }
        int64_t k = std::min(p.second, p.first - p.second);
        if (k > 0 && log10_count(p.first, k) < 12000)
            return p;
    }
}

// The k for which C(n_of(k), k) has about `digits` digits, n_of(k) >= 2k growing with k;
// 0 when n_of(k) would pass 2^31 - 1 first.
template <typename N> static int64_t k_for_digits(double digits, N n_of)
{
    int64_t lo = 1, hi = 1 << 30;
    while (lo < hi) {
        const int64_t mid = lo + (hi - lo) / 2;
        if (n_of(mid) > 2147483647 || log10_count(n_of(mid), mid) >= digits)
            hi = mid;
        else
            lo = mid + 1;
    }
    return n_of(lo) > 2147483647 ? 0 : lo;
}

static bool is_prime(int64_t p)
{
    if (p < 2)
        return false;
    for (int64_t d = 2; d * d <= p; d++)
        if (p % d == 0)
            return false;
    return true;
}

static std::pair<int64_t, int64_t> sized_pair(double top_digits)
{
    for (;;) {
        const double digits = std::exp(std::uniform_real_distribution<double>(
            std::log(100.0), std::log(top_digits))(rng));
        int64_t n = 0, k = 0;
        switch (rng() % 5) {
        case 0: { // n = r k, r from 2 to 16
            const double r = std::exp(std::uniform_real_distribution<double>(std::log(2.0), std::log(16.0))(rng));
            k = k_for_digits(digits, [r](int64_t x) { return static_cast<int64_t>(r * static_cast<double>(x)); });
            n = static_cast<int64_t>(r * static_cast<double>(k));
            break;
        }
        case 1: { // n = 6k + d, where the method of factoring changes
            const int64_t d = uniform(0, 6);
            k = k_for_digits(digits, [d](int64_t x) { return 6 * x + d; });
            n = 6 * k + d;
            break;
        }
        case 2: // n near 2^31
            n = 2147483647 - uniform(0, 1000);
            k = k_for_digits(digits, [n](int64_t x) { return std::max(n, 2 * x); });
            break;
        case 3: { // n a prime power: the top power of p is p^e = n itself
            const int64_t p = rng() % 2 ? 2 : (rng() % 2 ? 3 : 7);
            n = p;
            while (n * p <= 2147483647 && log10_count(n, n / 2) < digits)
                n *= p;
            k = k_for_digits(digits, [n](int64_t x) { return std::max(n, 2 * x); });
            break;
        }
        default: { // n = 2p, p prime, and n - k prime: primes at the edges of n / 2 and n - k
            int64_t p = k_for_digits(digits, [](int64_t x) { return 2 * x; });
            while (p > 2 && !is_prime(p))
                p--;
            n = 2 * p;
            k = p - uniform(1, std::max<int64_t>(1, p / 3));
            for (int64_t j = k; j > p / 2 && j > 1; j--)
                if (is_prime(n - j)) {
                    k = rng() % 2 ? j : k;
                    break;
                }
        }
        }
        if (k > 0 && n <= 2147483647 && 2 * k <= n && log10_count(n, k) < top_digits - 1)
            return either_side(n, k);
    }
}

int main(int argc, char **argv)
{
    const bool given = argc >= 5 && argc % 2 == 1 && std::strcmp(argv[2], "pair") == 0;
    const bool sizes = argc == 5 && std::strcmp(argv[2], "sizes") == 0;
    const bool ranged = argc == 6 && (std::strcmp(argv[2], "halves") == 0 || std::strcmp(argv[2], "mixed") == 0);
    if (argc != 4 && !given && !sizes && !ranged) {
        std::fprintf(stderr, "usage: binomial-gen SEED all|twice|classic|wide|closed|big N, SEED sizes N DIGITS, "
                             "SEED halves|mixed N LO HI, or SEED pair N M [N M ...]\n");
        return 2;
    }
    rng.seed(std::strtoull(argv[1], nullptr, 10));
    const char *mode = argv[2];
    long count = std::strtol(argv[3], nullptr, 10);
    std::vector<std::pair<int64_t, int64_t>> pairs;
    if (given) {
        for (int i = 3; i + 1 < argc; i += 2)
            std::printf("%s %s\n", argv[i], argv[i + 1]);
        std::printf("0 0\n");
        return 0;
    }
    if (sizes) {
        const double top = std::strtod(argv[4], nullptr);
        for (long i = 0; i < count; i++) {
            auto [n, m] = sized_pair(top);
            std::printf("%lld %lld\n", static_cast<long long>(n), static_cast<long long>(m));
        }
        std::printf("0 0\n");
        return 0;
    }
    if (ranged) {
        const int64_t lo = std::strtoll(argv[4], nullptr, 10), hi = std::strtoll(argv[5], nullptr, 10);
        const bool halves = std::strcmp(mode, "halves") == 0;
        for (long i = 0; i < count; i++) {
            const int64_t n = uniform(lo, hi);
            const int64_t m = halves ? uniform(n / 2 - n / 50, n / 2) : uniform(n / 8, n / 2);
            std::printf("%lld %lld\n", static_cast<long long>(n), static_cast<long long>(m));
        }
        std::printf("0 0\n");
        return 0;
    }
    if (std::strcmp(mode, "all") == 0 || std::strcmp(mode, "twice") == 0) {
        for (int time = std::strcmp(mode, "all") == 0 ? 1 : 0; time < 2; time++) {
            std::vector<std::pair<int64_t, int64_t>> all;
            for (int64_t n = -2; n <= count; n++)
                for (int64_t m = -2; m <= n + 2; m++)
                    all.emplace_back(n, m);
            std::shuffle(all.begin(), all.end(), rng);
            pairs.insert(pairs.end(), all.begin(), all.end());
        }
    } else {
        for (long i = 0; i < count; i++)
            pairs.push_back(std::strcmp(mode, "classic") == 0 ? classic_pair()
                            : std::strcmp(mode, "wide") == 0  ? wide_pair()
                            : std::strcmp(mode, "closed") == 0 ? closed_pair()
                                                              : big_pair());
    }
    const char *space[] = {" ", "\n", "\n", "\t", "\r\n", "  "};
    for (auto [n, m] : pairs)
        if (n != 0 || m != 0)
            std::printf("%lld%s%lld%s", static_cast<long long>(n), space[rng() % 6],
                        static_cast<long long>(m), rng() % 4 ? "\n" : " ");
    switch (rng() % 8) {
    case 0: // the end of the input stands for 0 0
        break;
    case 1: // nothing after 0 0 is read
        std::printf("0 0\n5 3\n1 1\n");
        break;
    default:
        std::printf("0 0\n");
    }
    return 0;
}
