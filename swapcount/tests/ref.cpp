// The plain method for swapcount: the bubble sort's exchange count and the exhaustive
// try1, which tries every neighbour position at every one of the r remaining exchanges,
// (n-1)^r sequences. Only for short lists with few exchanges; reads well-formed input.
#include <cstdio>
#include <vector>

static void swap(std::vector<int> &list, int i)
{
    int t = list[static_cast<size_t>(i)];
    list[static_cast<size_t>(i)] = list[static_cast<size_t>(i) + 1];
    list[static_cast<size_t>(i) + 1] = t;
}

static int bub_srt(int n, const std::vector<int> &list)
{
    std::vector<int> copy = list;
    int count = 0;
    for (int m = n - 1; m >= 1; m--)
        for (int i = 0; i < m; i++)
            if (copy[static_cast<size_t>(i)] > copy[static_cast<size_t>(i) + 1]) {
                swap(copy, i);
                count++;
            }
    return count;
}

static long long try1(int n, std::vector<int> &list, int r)
{
    if (r == 0) {
        for (int i = 0; i + 1 < n; i++)
            if (list[static_cast<size_t>(i)] > list[static_cast<size_t>(i) + 1])
                return 0;
        return 1;
    }
    long long sum = 0;
    for (int i = 0; i + 1 < n; i++) {
        swap(list, i);
        sum += try1(n, list, r - 1);
        swap(list, i);
    }
    return sum;
}

int main()
{
    int n, cas = 1;
    while (std::scanf("%d", &n) == 1 && n != 0) {
        long long answer = 0;
        if (n > 0) {
            std::vector<int> list(static_cast<size_t>(n));
            for (int &x : list)
                if (std::scanf("%d", &x) != 1)
                    return 1;
            int r = bub_srt(n, list);
            if (r != 0)
                answer = try1(n, list, r);
        }
        std::printf("There are %lld swap maps for input data set %d.\n", answer, cas++);
    }
    return 0;
}
