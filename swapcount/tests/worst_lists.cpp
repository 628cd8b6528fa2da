// Searches for swapcount's heaviest lists as a user meets them: each list is counted in a
// process of its own, forked for it, exactly as the program counts a case (the cheapest
// form, the trial transitions, the parts' arrangements, a count past 2^128 in full, a
// refusal by the budget), and scored by that process's processor time and peak memory
// against the goal of a quarter of a second and 128 MB: the larger of time / 0.25 s and
// memory / 128 MB. A fresh process pays for its memos' fresh pages as a user's run does,
// which work counted in one long-lived process never sees.
// Hill climbing from random orderings: a step exchanges two values or moves one; it is
// kept when the score does not fall; after a number of steps without gain the climb
// starts again from a new ordering. Run by hand, not by the suite (it takes minutes):
//   swapcount-worst-lists SEED MINN MAXN SECONDS
// writes each new heaviest list as "heaviest score seconds MB outcome n v1 .. vn" and the
// top of each climb as "climbed ..."; the heaviest go into the heavy fixture (heavy/lists-of-16.in), which the suite
// answers in one run.
#define main swapcount_main
#include "../swapcount.cpp"
#undef main
#include <chrono>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

struct Weight {
    double score = 0, seconds = 0, megabytes = 0;
    int outcome = -1; // 0 answered, 1 answered in full past 2^128, 2 refused, 100 + a signal: cut short
};

// The whole count of the list (values 1 .. n in some order) in a child process.
static Weight weigh(const std::vector<int32_t> &list)
{
    Weight weight;
    const pid_t child = fork();
    if (child < 0)
        return weight;
    if (child == 0) {
        // A list past any sensible weight is cut short (then scored by what it took), and
        // no list may take the machine's memory.
        const struct rlimit cpu = {30, 30}, memory = {rlim_t{4} << 30, rlim_t{4} << 30};
        setrlimit(RLIMIT_CPU, &cpu);
        setrlimit(RLIMIT_AS, &memory);
        Case c;
        const Outcome outcome = try1(c, list);
        _exit(outcome.refusal == Refusal::none ? (outcome.is_big ? 1 : 0) : 2);
    }
    int status = 0;
    struct rusage usage {};
    if (wait4(child, &status, 0, &usage) != child)
        return weight;
    weight.seconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    weight.megabytes = static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
    weight.outcome = WIFEXITED(status) ? WEXITSTATUS(status) : 100 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    weight.score = std::max(weight.seconds / 0.25, weight.megabytes / 128.0);
    return weight;
}

static void print(const char *what, const Weight &weight, const std::vector<int32_t> &list)
{
    std::printf("%s %.3f %.3f %.1f %d %zu", what, weight.score, weight.seconds, weight.megabytes, weight.outcome, list.size());
    for (int32_t x : list)
        std::printf(" %d", x);
    std::printf("\n");
    std::fflush(stdout);
}

int main(int argc, char **argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: swapcount-worst-lists SEED MINN MAXN SECONDS\n");
        return 2;
    }
    std::mt19937_64 rng(std::strtoull(argv[1], nullptr, 10));
    size_t minn = std::strtoul(argv[2], nullptr, 10), maxn = std::strtoul(argv[3], nullptr, 10);
    double seconds = std::strtod(argv[4], nullptr);
    if (minn < 2 || maxn < minn) {
        std::fprintf(stderr, "swapcount-worst-lists: MINN must be at least 2 and at most MAXN\n");
        return 2;
    }
    auto begin = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    };
    double heaviest = 0;
    while (elapsed() < seconds) {
        size_t n = minn + static_cast<size_t>(rng() % (maxn - minn + 1));
        std::vector<int32_t> list(n);
        std::iota(list.begin(), list.end(), 1);
        std::shuffle(list.begin(), list.end(), rng);
        Weight weight = weigh(list);
        for (int stale = 0; stale < 150 && elapsed() < seconds; stale++) {
            std::vector<int32_t> step = list;
            size_t i = static_cast<size_t>(rng() % n), j = static_cast<size_t>(rng() % n);
            if (rng() % 2 == 0) {
                std::swap(step[i], step[j]);
            } else {
                int32_t x = step[i];
                step.erase(step.begin() + static_cast<std::ptrdiff_t>(i));
                step.insert(step.begin() + static_cast<std::ptrdiff_t>(j), x);
            }
            const Weight w = weigh(step);
            if (w.score < weight.score)
                continue;
            if (w.score > weight.score * 1.02) // more than the noise of a timing
                stale = 0;
            list = step;
            weight = w;
            if (weight.score > heaviest) {
                heaviest = weight.score;
                print("heaviest", weight, list);
            }
        }
        print("climbed", weight, list);
    }
    return 0;
}
