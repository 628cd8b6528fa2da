// A second plain method for swapcount: the layer-by-layer count of layers.h, with the
// program's input and output. A count past 2^128 - 1 ends the run with status 1 after
// the answers before it, as the program does. Reads well-formed input.
#include "layers.h"
#include <cstdio>
#include <string>

int main()
{
    int n;
    long long cas = 1;
    while (std::scanf("%d", &n) == 1 && n != 0) {
        std::vector<int32_t> list(n > 0 ? static_cast<size_t>(n) : 0);
        for (int32_t &x : list)
            if (std::scanf("%d", &x) != 1)
                return 2;
        PlainCount plain = plain_count(list, SIZE_MAX);
        if (!plain.fits) {
            std::fflush(stdout);
            return 1;
        }
        std::printf("There are %s swap maps for input data set %lld.\n", decimal(plain.count).c_str(), cas++);
    }
    return 0;
}
