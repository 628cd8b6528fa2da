// Writes input for factdigits: factdigits-gen SEED COUNT LO HI writes COUNT numbers drawn
// uniformly from LO to HI, a 0 drawn written as -2147483648, spread over lines at random;
// COUNT 0 writes every number from LO to HI but 0 once, in a random order. Then, by the seed: a terminating 0; a 0
// followed by numbers and a word that must never be read; or nothing (the end of the
// input ends the run).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <random>
#include <vector>

int main(int argc, char **argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: factdigits-gen SEED COUNT LO HI\n");
        return 2;
    }
    uint64_t seed = std::strtoull(argv[1], nullptr, 10);
    std::mt19937_64 rng(seed);
    long count = std::strtol(argv[2], nullptr, 10);
    int32_t lo = static_cast<int32_t>(std::strtol(argv[3], nullptr, 10));
    int32_t hi = static_cast<int32_t>(std::strtol(argv[4], nullptr, 10));
    std::uniform_int_distribution<int32_t> pick(lo, hi);
    std::vector<int32_t> every;
    for (int32_t n = lo; count == 0 && n <= hi; n++)
        if (n != 0)
            every.push_back(n);
    std::shuffle(every.begin(), every.end(), rng);
    for (int32_t n : every)
        std::printf("%d%s", n, rng() % 5 == 0 ? " " : "\n");
    for (long i = 0; i < count; i++) {
        int32_t n = pick(rng);
        if (n == 0)
            n = -2147483647 - 1;
        std::printf("%d%s", n, rng() % 5 == 0 ? " " : rng() % 7 == 0 ? "\n\n\t" : "\n");
    }
    switch (seed % 3) {
    case 0: std::printf("0\n"); break;
    case 1: std::printf("0\n7 449 never-read 3\n"); break;
    default: break;
    }
    return 0;
}
