// The estimate of a count's length, from inside: binomial's source is compiled in here (its
// main renamed); for each pair n k read (0 < k < n < 2^31), writes n, k and the estimate of
// log10 C(n, k) in fixed point as two hexadecimal halves, its floor and its fraction times
// 2^64. usage: binomial-estimate < PAIRS
#define main binomial_main
#include "../binomial.cpp"
#undef main

int main()
{
    int32_t n, k;
    while (std::scanf("%" SCNd32 " %" SCNd32, &n, &k) == 2) {
        const Fixed estimate = log10_count(n, k);
        std::printf("%" PRId32 " %" PRId32 " %" PRIx64 " %" PRIx64 "\n", n, k,
                    static_cast<uint64_t>(estimate >> 64), static_cast<uint64_t>(estimate));
    }
    return 0;
}
