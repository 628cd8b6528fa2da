// The work budget pinned by the work counted, apart from the answers the golden tests
// compare: the lists of a fixture (count, values, ..., 0; sorted lists skipped) counted
// as the program counts them, their values examined in transitions set against max_work.
//   swapcount-work-budget within FILE   each list answered within max_work, the heaviest
//                                       past max_work / 2 (half the budget refuses it)
//   swapcount-work-budget past FILE     the last list refused by the budget as soon as
//                                       its work passes max_work (by less than one more
//                                       block, at most a list's length)
//   swapcount-work-budget forms FILE FORMS [FILE FORMS]...   the form cheapest_form
//                                       picks for each list of each FILE, FORMS naming
//                                       them in order, "F,F,...", each F one of as-given,
//                                       inverse, reflected and reflected-inverse
// A fault could move a list across the budget by the work's count and back by the form
// chosen, and pass the golden tests; these tell the two apart.
#define main swapcount_main
#include "../swapcount.cpp"
#undef main
#include <fstream>
#include <string>

static std::vector<std::vector<int32_t>> unsorted_lists(const char *path)
{
    std::ifstream in(path);
    std::vector<std::vector<int32_t>> lists;
    for (int64_t n; in >> n && n > 0;) {
        std::vector<int32_t> list(static_cast<size_t>(n));
        for (int32_t &x : list)
            in >> x;
        if (bub_srt(list.size(), list.data()) != 0)
            lists.push_back(list);
    }
    return lists;
}

// The name of the form f of w (see cheapest_form), or "none".
static const char *form_name(const perm &w, const perm &f)
{
    const size_t n = w.size();
    perm forms[4] = {w, perm(n), perm(n), perm(n)};
    for (size_t i = 0; i < n; i++) {
        forms[1][w[i]] = static_cast<uint32_t>(i);
        forms[2][n - 1 - i] = static_cast<uint32_t>(n - 1 - w[i]);
        forms[3][n - 1 - w[i]] = static_cast<uint32_t>(n - 1 - i);
    }
    const char *names[4] = {"as-given", "inverse", "reflected", "reflected-inverse"};
    for (size_t k = 0; k < 4; k++)
        if (forms[k] == f)
            return names[k];
    return "none";
}

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: swapcount-work-budget within|past FILE | forms FILE FORMS...\n");
        return 2;
    }
    const std::string mode = argv[1];
    std::vector<std::vector<int32_t>> lists;
    std::vector<std::string> forms; // forms: pairs of a fixture and its lists' forms, "F,F,..."
    for (int i = 2; i < argc; i += mode == "forms" ? 2 : argc) {
        for (std::vector<int32_t> &list : unsorted_lists(argv[i]))
            lists.push_back(std::move(list));
        for (const char *f = i + 1 < argc ? argv[i + 1] : ""; *f != 0; f += *f == ',') {
            forms.emplace_back(f, std::strcspn(f, ","));
            f += forms.back().size();
        }
    }
    int failed = 0;
    uint64_t heaviest = 0;
    Case c;
    for (size_t k = 0; k < lists.size(); k++) {
        const std::vector<int32_t> &list = lists[k];
        bool ok = true;
        if (mode == "within") {
            const Outcome outcome = try1(c, list);
            ok = outcome.refusal == Refusal::none && c.work <= max_work;
            heaviest = std::max(heaviest, c.work);
        } else if (mode == "past") {
            if (k + 1 < lists.size())
                continue;
            const Outcome outcome = try1(c, list);
            ok = outcome.refusal == Refusal::over_budget && c.work > max_work && c.work <= max_work + list.size();
        } else if (mode == "forms" && forms.size() == lists.size()) {
            c.start_case();
            const perm w = relabel(list);
            ok = form_name(w, cheapest_form(c, w)) == forms[k];
        } else {
            std::fprintf(stderr, "swapcount-work-budget: no such mode, or not one form for each list\n");
            return 2;
        }
        const perm w = relabel(list);
        std::printf("%s list %zu of %zu values: %" PRIu64 " values examined of %" PRIu64 ", %s form\n",
                    ok ? "ok" : "FAIL", k + 1, list.size(), c.work, max_work, form_name(w, cheapest_form(c, w)));
        failed += !ok;
    }
    if (mode == "within" && heaviest <= max_work / 2) {
        std::printf("FAIL the heaviest list examines %" PRIu64 " values, half the budget or less\n", heaviest);
        failed++;
    }
    std::printf("swapcount-work-budget %s: %zu lists, %d failed\n", mode.c_str(), lists.size(), failed);
    return failed != 0 || lists.empty();
}
