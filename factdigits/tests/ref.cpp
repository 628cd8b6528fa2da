// Plain reference for factdigits: for every n read, n! is multiplied out afresh from 1 in
// a digit store, one decimal digit per entry, and its digits are counted. Valid input
// only (numbers up to ref_max, ended by 0 or by the end of the input).
// Time: O(n * digits(n!)) per case.
#include <cstdint>
#include <cstdio>

static const int32_t store_size = 20000; // 5982! has 19998 digits, 5983! more than 20000
static const int32_t ref_max = 5982;

int main()
{
    static int32_t digit[store_size];
    int32_t census[10] = {0};
    int32_t n;
    while (std::scanf("%d", &n) == 1 && n != 0) {
        if (n > ref_max) {
            std::fprintf(stderr, "factdigits-ref: %d! does not fit the digit store\n", n);
            return 2;
        }
        digit[0] = 1;
        int32_t count = 1;
        for (int32_t i = 2; i <= n; i++) {
            int32_t carry = 0, j = 0;
            for (; j < count || carry != 0; j++) {
                int32_t value = (j < count ? digit[j] * i : 0) + carry;
                carry = value / 10;
                digit[j] = value % 10;
            }
            count = j;
        }
        std::printf("%d! --\n", n);
        for (int32_t j = 0; j < count; j++)
            census[digit[j]]++;
        for (int d = 0; d < 10; d++) {
            std::printf("%s(%d)  %3d", d == 0 || d == 5 ? "   " : "    ", d, census[d]);
            census[d] = 0;
            if (d == 4 || d == 9)
                std::printf("\n");
        }
    }
    return 0;
}
