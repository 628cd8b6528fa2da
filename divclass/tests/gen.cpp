// Writes valid input for divclass, ended by 0:
//   divclass-gen SEED all N      every number 1 to N in order
//   divclass-gen SEED u32 COUNT  COUNT numbers from -2147483648 to 4294967295, some
//                                with a '+' or leading zeros, some small, some near 2^32
//   divclass-gen SEED u31 COUNT  COUNT numbers uniform in 1 to 2^31 - 1
//   divclass-gen SEED u64 COUNT  COUNT numbers uniform in 1 to 2^64 - 1
//   divclass-gen SEED repeat COUNT  COUNT numbers from 1 to 16400, past the end of the
//                                table of small numbers (16384), so that they repeat:
//                                every tenth near that end, some with a '+' or zeros
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: divclass-gen SEED all|u32|u31|u64|repeat COUNT\n");
        return 2;
    }
    std::mt19937_64 rng(std::strtoull(argv[1], nullptr, 10));
    const char *mode = argv[2];
    long long count = std::strtoll(argv[3], nullptr, 10);
    for (long long i = 1; i <= count; i++) {
        if (std::strcmp(mode, "all") == 0) {
            std::printf("%lld\n", i);
        } else if (std::strcmp(mode, "u31") == 0) {
            std::printf("%llu\n", static_cast<unsigned long long>(rng() % 2147483647u + 1));
        } else if (std::strcmp(mode, "repeat") == 0) {
            const uint64_t v = rng() % 10 ? rng() % 16400 + 1 : 16384 - 4 + rng() % 8;
            std::printf("%s%llu\n", rng() % 16 ? "" : rng() % 2 ? "+" : "00",
                        static_cast<unsigned long long>(v));
        } else if (std::strcmp(mode, "u64") == 0) {
            uint64_t v;
            do
                v = rng();
            while (v == 0);
            std::printf("%llu\n", static_cast<unsigned long long>(v));
        } else {
            long long v;
            switch (rng() % 6) {
            case 0: v = static_cast<long long>(rng() % 100000) + 1; break;
            case 1: v = 4294967295ll - static_cast<long long>(rng() % 1000); break;
            case 2: v = -static_cast<long long>(rng() % 2147483648u) - 1; break;
            default: v = static_cast<long long>(rng() % 4294967295u) + 1; break;
            }
            if (v > 2147483647)
                v -= rng() % 2 ? 4294967296ll : 0; // the same 32 bits, written signed
            const char *prefix = rng() % 8 == 0 ? (v > 0 ? "+" : "") : rng() % 8 == 0 ? "0" : "";
            if (v < 0 && prefix[0] == '0')
                prefix = "";
            std::printf("%s%lld%s", prefix, v, rng() % 5 ? "\n" : " ");
        }
    }
    std::printf("0\n");
    return 0;
}
