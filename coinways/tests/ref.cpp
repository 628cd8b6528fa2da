// Plain coinways: amounts up to 20000 from a dynamic-programming table over the five
// coins; larger amounts by a direct sum over the amount paid in 25- and 50-cent coins,
// 25j cents in floor(j/2)+1 ways, with the rest paid in 1-, 5- and 10-cent coins in
// (h+1)(m+1-h) ways, where m = rest/5 and h = m/2.
#include <cstdint>
#include <cstdio>

#ifdef __SIZEOF_INT128__
__extension__ typedef unsigned __int128 u128;
#else
// Without the compiler's 128-bit integer (32-bit targets): two 64-bit halves, with the sum,
// the product of two values below 2^64 and the remainder and quotient by 10 used here.
struct u128 {
    uint64_t high = 0, low = 0;
    u128(uint64_t v = 0) : low(v) {}
    u128 &operator+=(u128 b)
    {
        low += b.low;
        high += b.high + (low < b.low);
        return *this;
    }
    friend u128 operator*(u128 a, u128 b) // a.high and b.high are 0: four 32-bit products
    {
        uint64_t a0 = a.low & 0xFFFFFFFFu, a1 = a.low >> 32, b0 = b.low & 0xFFFFFFFFu,
                 b1 = b.low >> 32;
        u128 r, middle = a0 * b1;
        r.low = a0 * b0;
        r.high = a1 * b1;
        middle += a1 * b0;
        u128 shifted;
        shifted.low = middle.low << 32;
        shifted.high = middle.high << 32 | middle.low >> 32;
        return r += shifted;
    }
    uint64_t divide10() // the quotient in place, the remainder returned
    {
        uint64_t rest = 0;
        uint32_t piece[4] = {uint32_t(high >> 32), uint32_t(high), uint32_t(low >> 32),
                             uint32_t(low)};
        for (uint32_t &p : piece) {
            uint64_t v = rest << 32 | p;
            p = uint32_t(v / 10);
            rest = v % 10;
        }
        high = uint64_t{piece[0]} << 32 | piece[1];
        low = uint64_t{piece[2]} << 32 | piece[3];
        return rest;
    }
    friend uint64_t operator%(u128 v, int) { return v.divide10(); }
    u128 &operator/=(int) { divide10(); return *this; }
    explicit operator bool() const { return high || low; }
    friend bool operator==(u128 a, u128 b) { return a.high == b.high && a.low == b.low; }
};
#endif

static u128 table[20001];

static u128 large_amount(int64_t amount)
{
    u128 total = 0;
    for (int64_t j = 0; 25 * j <= amount; j++) {
        int64_t m = (amount - 25 * j) / 5, h = m / 2;
        total += static_cast<u128>(static_cast<uint64_t>(j / 2 + 1)) *
                 static_cast<u128>(static_cast<uint64_t>((h + 1) * (m + 1 - h)));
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
