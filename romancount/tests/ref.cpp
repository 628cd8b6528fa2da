// The plain method for romancount: walks every number from 1 to n and adds the letters of
// its units, tens and hundreds digits (the last of the number taken modulo 500), with the
// counters widened to 64 bits. Same input and output as romancount on valid input.
//
// romancount-ref all N instead walks 1 to N once and writes the line of every n on the
// way: the answers for 1 to N in one pass.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

static int64_t ni, nv, nx, nl, nc;

static void units(int digit)
{
    switch (digit) {
    case 1: ni += 1; break;
    case 2: ni += 2; break;
    case 3: ni += 3; break;
    case 4: ni += 1; nv += 1; break;
    case 5: nv += 1; break;
    case 6: ni += 1; nv += 1; break;
    case 7: ni += 2; nv += 1; break;
    case 8: ni += 3; nv += 1; break;
    case 9: ni += 1; nx += 1; break;
    }
}

static void tens(int digit)
{
    switch (digit) {
    case 1: nx += 1; break;
    case 2: nx += 2; break;
    case 3: nx += 3; break;
    case 4: nx += 1; nl += 1; break;
    case 5: nl += 1; break;
    case 6: nx += 1; nl += 1; break;
    case 7: nx += 2; nl += 1; break;
    case 8: nx += 3; nl += 1; break;
    case 9: nx += 1; nc += 1; break;
    }
}

static void hund(int digit)
{
    switch (digit) {
    case 1: nc += 1; break;
    case 2: nc += 2; break;
    case 3: nc += 3; break;
    case 4: nc += 1; break;
    }
}

static void add_number(int64_t k)
{
    int r = static_cast<int>(k % 500);
    hund(r / 100);
    r %= 100;
    tens(r / 10);
    units(r % 10);
}

static void write_line(int32_t n)
{
    std::printf("%d: %" PRId64 " i, %" PRId64 " v, %" PRId64 " x, %" PRId64 " l, %" PRId64 " c\n",
                n, ni, nv, nx, nl, nc);
}

static void roman_freq(int32_t n)
{
    ni = nv = nx = nl = nc = 0;
    for (int64_t k = 1; k <= n; k++)
        add_number(k);
}

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "all") == 0) {
        int32_t last = static_cast<int32_t>(std::strtol(argv[2], nullptr, 10));
        for (int32_t k = 1; k <= last; k++) {
            add_number(k);
            write_line(k);
        }
        return 0;
    }
    int32_t n;
    while (std::scanf("%d", &n) == 1 && n != 0) {
        roman_freq(n);
        write_line(n);
    }
    return 0;
}
