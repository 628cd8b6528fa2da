// Plain coinways: amounts up to 20000 from a dynamic-programming table over the five
// coins; larger amounts by a direct sum over the amount paid in 25- and 50-cent coins,
// 25j cents in floor(j/2)+1 ways, with the rest paid in 1-, 5- and 10-cent coins in
// (h+1)(m+1-h) ways, where m = rest/5 and h = m/2.
#include <cstdint>
#include <cstdio>

#include "../../tests/plain_u128.h"

using u128 = plain_u128;

static u128 table[20001];

static u128 large_amount(int64_t amount)
{
    u128 total = 0;
    for (int64_t j = 0; 25 * j <= amount; j++) {
        int64_t m = (amount - 25 * j) / 5, h = m / 2;
        total += static_cast<u128>(j / 2 + 1) * static_cast<u128>((h + 1) * (m + 1 - h));
    }
    return total;
}

static void print(u128 v)
{
    char text[40];
    int i = 39;
    text[i] = 0;
    do {
        text[--i] = static_cast<char>('0' + static_cast<int>(v % 10));
        v /= 10;
    } while (v);
    std::fputs(text + i, stdout);
}

int main()
{
    const int coins[5] = {1, 5, 10, 25, 50};
    table[0] = 1;
    for (int c : coins)
        for (int a = c; a <= 20000; a++)
            table[a] += table[a - c];
    int amount;
    while (std::scanf("%d", &amount) == 1) {
        u128 count = amount < 0 ? 0 : amount <= 20000 ? table[amount] : large_amount(amount);
        if (count == 1) {
            std::printf("There is only 1 way to produce %d cents change.\n", amount);
        } else {
            std::printf("There are ");
            print(count);
            std::printf(" ways to produce %d cents change.\n", amount);
        }
    }
    return 0;
}
