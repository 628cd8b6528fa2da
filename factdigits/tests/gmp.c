/* GMP as an independent reference and as the peer to measure factdigits against: for
 * every n read, n! by mpz_fac_ui, its decimal text by mpz_get_str, and the digits of the
 * text counted, written in factdigits' layout. Valid input only (ended by 0 or by the end
 * of the input); a negative n, like 1, has the census of 1. Plain C, so that a run
 * starts no C++ runtime: what it costs is GMP's. */
#include <gmp.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

int main(void)
{
    mpz_t f;
    mpz_init(f);
    int n;
    while (scanf("%d", &n) == 1 && n != 0) {
        mpz_fac_ui(f, n < 1 ? 1 : (unsigned long)n);
        char *text = mpz_get_str(NULL, 10, f);
        size_t length = strlen(text);
        int64_t census[10] = {0};
        for (size_t i = 0; i < length; i++)
            census[text[i] - '0']++;
        void (*release)(void *, size_t);
        mp_get_memory_functions(NULL, NULL, &release);
        release(text, length + 1);
        printf("%d! --\n", n);
        for (int d = 0; d < 10; d++)
            printf("%s(%d)  %3lld%s", d == 0 || d == 5 ? "   " : "    ", d, (long long)census[d],
                   d == 4 || d == 9 ? "\n" : "");
    }
    mpz_clear(f);
    return 0;
}
