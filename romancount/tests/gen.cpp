// Writes numbers for romancount: romancount-gen SEED uniform COUNT MAX writes COUNT numbers
// drawn uniformly from 1 to MAX and a closing 0; romancount-gen SEED mixed COUNT MAX also
// mixes in negative numbers, MAX itself, the ends of hundreds, five-hundreds and thousands
// (k*100 - 1, k*100, k*500, ...), leading zeros and signs, and ends either with a 0 followed
// by numbers that must not be read, or at the end of the input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

int main(int argc, char **argv)
{
    if (argc != 5 || (std::strcmp(argv[2], "uniform") != 0 && std::strcmp(argv[2], "mixed") != 0)) {
        std::fprintf(stderr, "usage: romancount-gen SEED uniform|mixed COUNT MAX\n");
        return 2;
    }
    std::mt19937_64 rng(std::strtoull(argv[1], nullptr, 10));
    bool mixed = std::strcmp(argv[2], "mixed") == 0;
    long count = std::strtol(argv[3], nullptr, 10);
    int64_t max = std::strtoll(argv[4], nullptr, 10);
    std::uniform_int_distribution<int64_t> uniform(1, max);
    const char *spaces[] = {" ", "\n", "\t", "  ", "\r\n"};
    for (long i = 0; i < count; i++) {
        int64_t n = uniform(rng);
        const char *sign = "";
        if (mixed) {
            switch (rng() % 12) {
            case 0: n = -uniform(rng); break;
            case 1: n = max; break;
            case 2: {
                int64_t step = rng() % 2 ? 100 : rng() % 2 ? 500 : 1000;
                n = (n / step) * step + static_cast<int64_t>(rng() % 3) - 1;
                if (n == 0)
                    n = 1;
                break;
            }
            case 3: sign = rng() % 2 ? "+" : "+00"; break;
            default: break;
            }
        }
        std::printf("%s%lld%s", sign, static_cast<long long>(n), mixed ? spaces[rng() % 5] : " ");
    }
    if (!mixed || rng() % 2)
        std::printf("0\n%s", mixed ? "5 7 11\n" : "");
    return 0;
}
