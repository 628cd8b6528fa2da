// Plain matchain: the dynamic programme over chain lengths, splits tried in ascending order
// for each cell, with column-wise reads of the cost table, and the recursive printer.
// Costs modulo 2^32 in unsigned arithmetic; a cell whose candidates all equal 4294967295
// keeps its first split. Reads with scanf until a count of 0 or the end of the input.
#include <cstdint>
#include <cstdio>
#include <vector>

static std::vector<std::vector<uint32_t>> cost, split;
static int num;

static void print(int i, int j)
{
    if (i == j) {
        std::printf("A%d", num++);
        return;
    }
    int k = static_cast<int>(split[static_cast<size_t>(i)][static_cast<size_t>(j)]);
    std::printf("(");
    print(i, k);
    std::printf(" x ");
    print(k + 1, j);
    std::printf(")");
}

int main()
{
    int n, cas = 0;
    while (std::scanf("%d", &n) == 1 && n != 0) {
        std::vector<uint32_t> d(static_cast<size_t>(n) + 1);
        for (int i = 1; i <= n; i++) {
            int rows, columns;
            if (std::scanf("%d %d", &rows, &columns) != 2)
                return 1;
            d[static_cast<size_t>(i - 1)] = static_cast<uint32_t>(rows);
            d[static_cast<size_t>(i)] = static_cast<uint32_t>(columns);
        }
        size_t w = static_cast<size_t>(n) + 1;
        cost.assign(w, std::vector<uint32_t>(w, 0));
        split.assign(w, std::vector<uint32_t>(w, 0));
        for (int len = 2; len <= n; len++)
            for (int i = 1; i <= n - len + 1; i++) {
                size_t a = static_cast<size_t>(i), b = static_cast<size_t>(i + len - 1);
                cost[a][b] = 4294967295u;
                split[a][b] = static_cast<uint32_t>(a);
                for (size_t k = a; k < b; k++) {
                    uint32_t q = cost[a][k] + cost[k + 1][b] + d[a - 1] * d[k] * d[b];
                    if (q < cost[a][b]) {
                        cost[a][b] = q;
                        split[a][b] = static_cast<uint32_t>(k);
                    }
                }
            }
        num = 1;
        std::printf("Case %d: ", ++cas);
        print(1, n);
        std::printf("\n");
    }
    return 0;
}
