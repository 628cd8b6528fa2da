// binomial with GMP: the same input and output as binomial for every pair (no length
// limit, no messages), C(n, m) from mpz_bin_uiui and written with mpz_get_str. The
// independent reference for the longest counts, and the peer the benchmark measures
// binomial against.
#include <cstdio>
#include <gmp.h>
#include <string>

int main()
{
    int n, m;
    mpz_t count;
    mpz_init(count);
    std::string text;
    while (std::scanf("%d%d", &n, &m) == 2 && (n != 0 || m != 0)) {
        if (m <= 0 || m >= n) {
            std::printf("%d things taken %d at a time is 1 exactly.\n", n, m);
            continue;
        }
        const unsigned long k = static_cast<unsigned long>(m < n - m ? m : n - m);
        mpz_bin_uiui(count, static_cast<unsigned long>(n), k);
        text.resize(mpz_sizeinbase(count, 10) + 2);
        mpz_get_str(text.data(), 10, count);
        std::printf("%d things taken %d at a time is %s exactly.\n", n, m, text.c_str());
    }
    mpz_clear(count);
    return 0;
}
