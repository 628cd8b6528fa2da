// Writes pairs n m for binomial, ended by 0 0 (sometimes with pairs after it, sometimes
// without it):
//   binomial-gen SEED all LIMIT     every n from -2 to LIMIT with every m from -2 to n + 2,
//                                   shuffled;
//   binomial-gen SEED classic COUNT n up to 51 with any m, and larger n with counts below
//                                   2^50, where the classic double product is exact;
//   binomial-gen SEED wide COUNT    counts from 1 to a thousand digits: n up to 3000, n over
//                                   the whole 32-bit range with m or n - m small, the ends
//                                   of the range, pairs that write 1;
//   binomial-gen SEED big COUNT     counts of up to 12,000 digits;
//   binomial-gen SEED pair N M      the one pair N M.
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

int main(int argc, char **argv)
{
    const bool one = argc == 5 && std::strcmp(argv[2], "pair") == 0;
    if (argc != 4 && !one) {
        std::fprintf(stderr, "usage: binomial-gen SEED all|classic|wide|big N, or SEED pair N M\n");
        return 2;
    }
    rng.seed(std::strtoull(argv[1], nullptr, 10));
    const char *mode = argv[2];
    long count = std::strtol(argv[3], nullptr, 10);
    std::vector<std::pair<int64_t, int64_t>> pairs;
    if (one) {
        std::printf("%ld %s\n0 0\n", count, argv[4]);
        return 0;
    }
    if (std::strcmp(mode, "all") == 0) {
        for (int64_t n = -2; n <= count; n++)
            for (int64_t m = -2; m <= n + 2; m++)
                pairs.emplace_back(n, m);
        std::shuffle(pairs.begin(), pairs.end(), rng);
    } else {
        for (long i = 0; i < count; i++)
            pairs.push_back(std::strcmp(mode, "classic") == 0 ? classic_pair()
                            : std::strcmp(mode, "wide") == 0  ? wide_pair()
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
