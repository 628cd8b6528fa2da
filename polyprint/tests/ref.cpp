// Plain polyprint: nine coefficient slots and a non-zero sentinel after them, each term
// found by scanning for the next non-zero slot, later terms negated in place.
#include <cstdio>

int main()
{
    long long slot[10];
    int c[9];
    slot[9] = 100;
    while (std::scanf("%d%d%d%d%d%d%d%d%d", &c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &c[6],
                      &c[7], &c[8]) == 9) {
        for (int k = 0; k < 9; k++)
            slot[k] = c[k];
        bool first = true;
        int k = 0;
        while (slot[k] == 0)
            k++;
        if (k == 9) {
            std::printf("0\n");
            continue;
        }
        while (k < 9) {
            if (!first) {
                if (slot[k] > 0) {
                    std::printf(" + ");
                } else {
                    std::printf(" - ");
                    slot[k] = -slot[k];
                }
            }
            first = false;
            if (k == 8) {
                std::printf("%lld", slot[k]);
            } else {
                if (slot[k] == 1 || slot[k] == -1)
                    std::printf(slot[k] < 0 ? "-x" : "x");
                else
                    std::printf("%lldx", slot[k]);
                if (8 - k != 1)
                    std::printf("^%d", 8 - k);
            }
            k++;
            while (slot[k] == 0)
                k++;
        }
        std::printf("\n");
    }
    return 0;
}
