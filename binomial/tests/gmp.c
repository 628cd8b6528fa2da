/* binomial with GMP: the same input and output as binomial for every pair (no length
 * limit, no messages), C(n, m) from mpz_bin_uiui and written with mpz_get_str. The
 * independent reference for the longest counts, and the peer the benchmark measures
 * binomial against. Plain C, so that a run starts no C++ runtime: what it costs is
 * GMP's. */
#include <gmp.h>
#include <stdio.h>
#include <stdlib.h>

int main(void)
{
    int n, m;
    mpz_t count;
    mpz_init(count);
    char *text = NULL;
    size_t room = 0;
    while (scanf("%d%d", &n, &m) == 2 && (n != 0 || m != 0)) {
        if (m <= 0 || m >= n) {
            printf("%d things taken %d at a time is 1 exactly.\n", n, m);
            continue;
        }
        const unsigned long k = (unsigned long)(m < n - m ? m : n - m);
        mpz_bin_uiui(count, (unsigned long)n, k);
        const size_t need = mpz_sizeinbase(count, 10) + 2;
        if (need > room) {
            free(text);
            room = need;
            text = malloc(room);
            if (text == NULL)
                return 1;
        }
        mpz_get_str(text, 10, count);
        printf("%d things taken %d at a time is %s exactly.\n", n, m, text);
    }
    free(text);
    mpz_clear(count);
    return 0;
}
