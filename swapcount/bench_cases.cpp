// Times swapcount's computing per case: built by swapcount/bench_cases.py around a
// source of the program (PROGRAM_SOURCE), reads lists "n v1 .. vn" until the count 0 and
// writes one line per case: the nanoseconds spent in bub_srt and try1, and the answer's
// low 64 bits. A refusal ends the process as it ends the program, with its message on
// standard error; the script then starts it again after that case.
// usage: swapcount-cases SKIP < lists
#define main program_main
#include PROGRAM_SOURCE
#undef main
#include <chrono>

int main(int argc, char **argv)
{
    long skip = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 0;
#ifndef OLD_INTERFACE
    Case memory;
#endif
    int n;
    for (long index = 0; std::scanf("%d", &n) == 1 && n > 0; index++) {
        std::vector<int32_t> list(static_cast<size_t>(n));
        for (int32_t &x : list)
            if (std::scanf("%d", &x) != 1)
                return 2;
        if (index < skip)
            continue;
        auto start = std::chrono::steady_clock::now();
        uint64_t exchanges = bub_srt(list.size(), list.data());
#ifdef OLD_INTERFACE // the program before the count kept its memory from case to case
        cas = index + 1;
        u128 answer = exchanges != 0 ? try1(list, exchanges) : 0;
#else
        Outcome outcome;
        if (exchanges != 0)
            outcome = try1(memory, list);
        if (outcome.refusal != Refusal::none) {
            edge::case_number = index + 1;
            refuse(outcome.refusal);
        }
        u128 answer = outcome.count;
#endif
        auto stop = std::chrono::steady_clock::now();
        std::printf("%lld %llu\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(stop - start).count()),
                    static_cast<unsigned long long>(answer));
        std::fflush(stdout);
    }
    return 0;
}
