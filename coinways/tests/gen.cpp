// Writes amounts for coinways: coinways-gen SEED all LIMIT writes every amount from -60 to
// LIMIT in a shuffled order; coinways-gen SEED large COUNT writes COUNT amounts spread over
// the whole positive 32-bit range (log-uniform), and the largest amount; coinways-gen SEED
// repeat COUNT writes COUNT amounts drawn from -60 to 300, so that most come again.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: coinways-gen SEED all|large|repeat N\n");
        return 2;
    }
    std::mt19937_64 rng(std::strtoull(argv[1], nullptr, 10));
    long n = std::strtol(argv[3], nullptr, 10);
    std::vector<int32_t> amounts;
    if (std::strcmp(argv[2], "all") == 0) {
        for (long a = -60; a <= n; a++)
            amounts.push_back(static_cast<int32_t>(a));
        std::shuffle(amounts.begin(), amounts.end(), rng);
    } else if (std::strcmp(argv[2], "repeat") == 0) {
        std::uniform_int_distribution<int32_t> amount(-60, 300);
        for (long i = 0; i < n; i++)
            amounts.push_back(amount(rng));
    } else {
        std::uniform_real_distribution<double> exponent(2.0, std::log(2147483647.0));
        for (long i = 0; i < n; i++)
            amounts.push_back(static_cast<int32_t>(std::exp(exponent(rng))));
        amounts.push_back(2147483647);
    }
    for (size_t i = 0; i < amounts.size(); i++)
        std::printf("%d%c", amounts[i], rng() % 8 ? ' ' : '\n');
    std::printf("\n");
    return 0;
}
