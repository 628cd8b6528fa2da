// matchain: for each chain of matrices read, the order of multiplication that needs the
// fewest scalar multiplications, written fully parenthesised over the names A1 to An
// ("Case 1: ((A1 x A2) x A3)").
//
// A chain is a count n (1 to max_chain), then n pairs of row and column counts. Matrix i
// is taken to be d[i-1] by d[i]: the row count of matrix i+1 stands for the column count
// of matrix i, so only the last column count is used. A count of 0, or the end of the
// input where a count would begin, ends the run.
//
// Costs are those of the classic dynamic programme, in 32-bit unsigned arithmetic: the
// product of three signed dimensions and the sums are taken modulo 2^32, and candidates
// are compared as unsigned values, the smallest split winning a tie. When every candidate
// of a sub-chain is 4294967295, none undercuts the starting value; the first split is
// taken then, so that every chain gets a complete parenthesisation.
//
// Input is any white-space separated sequence of decimal integers in the 32-bit range. A
// count below 0 or above max_chain, a chain cut short by the end of the input, a token
// that is not a decimal integer, or a failed read or write ends the run with a one-line
// message on standard error and exit status 1, after the answers of the chains before it.
#include <cerrno>
#include <cinttypes>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

// The longest chain answered: the programme is cubic, and a chain of this length takes
// under a second and 2 x 4 x 2001^2 bytes (32 MB) of tables.
static const int32_t max_chain = 2000;

static int32_t num;     // number of the next matrix name written
static int64_t cas = 0; // number of the last case answered (only matco changes it)

static int64_t input_line = 1; // line of the input that the next byte read belongs to

// Writes "matchain: <message>" on standard error after what has been written so far,
// and ends the run with exit status 1.
[[noreturn]] __attribute__((format(printf, 1, 2))) static void fail(const char *format, ...)
{
    std::fflush(stdout);
    std::fputs("matchain: ", stderr);
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
    std::exit(1);
}

// A write to standard output that failed loses answers: never end with status 0 then.
// A reader that went away (a broken pipe) needs no message.
static void check_output()
{
    if (!std::ferror(stdout))
        return;
    if (errno == EPIPE)
        std::exit(1);
    fail("write error: %s", std::strerror(errno));
}

static bool is_space(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Shows a token in a message: printable ASCII as it is, other bytes as \xHH, and at most
// the first 40 bytes, so that a message stays one short line whatever the input holds.
static void quote_token(const char *token, size_t length, bool cut, char *shown)
{
    char *out = shown;
    for (size_t i = 0; i < length; i++) {
        unsigned char c = static_cast<unsigned char>(token[i]);
        if (c > 0x20 && c < 0x7f && c != '\\')
            *out++ = static_cast<char>(c);
        else
            out += std::snprintf(out, 5, "\\x%02X", c);
    }
    std::strcpy(out, cut ? "..." : "");
}

// Reads the next token as a decimal integer: an optional sign and at least one digit,
// with a value from low to high (both within the 32-bit signed range). Returns false
// when the input ends before a token begins; any other token ends the run with a message
// naming it.
static bool read_int(int32_t &value, int32_t low, int32_t high)
{
    int c = std::getchar();
    while (is_space(c)) {
        if (c == '\n')
            input_line++;
        c = std::getchar();
    }
    if (c == EOF) {
        if (std::ferror(stdin))
            fail("read error: %s", std::strerror(errno));
        return false;
    }

    const size_t keep = 40;
    char token[keep];
    size_t length = 0;
    bool cut = false, negative = false, well_formed = true;
    size_t digits = 0;
    uint64_t magnitude = 0; // stops growing past 2^31 + 1, so it cannot wrap
    for (; c != EOF && !is_space(c); c = std::getchar()) {
        if (length < keep)
            token[length++] = static_cast<char>(c);
        else
            cut = true;
        if (c >= '0' && c <= '9') {
            digits++;
            if (magnitude <= 2147483648u)
                magnitude = magnitude * 10 + static_cast<uint64_t>(c - '0');
        } else if ((c == '-' || c == '+') && length == 1) {
            negative = c == '-';
        } else {
            well_formed = false;
        }
    }
    int64_t token_line = input_line;
    if (c == '\n')
        input_line++;
    if (c == EOF && std::ferror(stdin))
        fail("read error: %s", std::strerror(errno));

    const int64_t signed_value = negative ? -static_cast<int64_t>(magnitude)
                                          : static_cast<int64_t>(magnitude);
    const bool is_number = well_formed && digits > 0;
    if (is_number && signed_value >= low && signed_value <= high) {
        value = static_cast<int32_t>(signed_value);
        return true;
    }
    char shown[keep * 4 + 4];
    quote_token(token, length, cut, shown);
    if (!is_number)
        fail("line %lld: '%s' is not a decimal integer", static_cast<long long>(token_line), shown);
    fail("line %lld: '%s' is out of range (%d to %d)", static_cast<long long>(token_line), shown,
         low, high);
}

// Reads the next chain into d[0..n]: d[i-1] is the row count of matrix i, d[n] the column
// count of matrix n. Returns false at a count of 0 or the end of the input before a count.
// d grows as the pairs arrive, so a large count followed by little data costs little.
static bool read_chain(std::vector<int32_t> &d, int32_t &n)
{
    if (!read_int(n, 0, max_chain) || n == 0)
        return false;
    d.clear();
    for (int32_t m = 1; m <= n; m++) {
        int32_t rows, columns;
        if (!read_int(rows, INT32_MIN, INT32_MAX) || !read_int(columns, INT32_MIN, INT32_MAX))
            fail("input ends inside case %" PRId64 " (%d of %d matrices read)", cas + 1, m - 1, n);
        if (d.empty())
            d.push_back(rows);
        else
            d.back() = rows; // the row count of matrix m replaces the column count of m-1
        d.push_back(columns);
    }
    return true;
}

// Writes the parenthesisation of matrices i to j, split at split[i][j] (rows of `width`
// cells). The recursion is at most j - i + 1 calls deep.
static void print(const uint32_t *split, size_t width, int32_t i, int32_t j)
{
    if (i == j) {
        std::printf("A%d", num++);
        return;
    }
    const int32_t k = static_cast<int32_t>(split[static_cast<size_t>(i) * width +
                                                 static_cast<size_t>(j)]);
    std::fputs("(", stdout);
    print(split, width, i, k);
    std::fputs(" x ", stdout);
    print(split, width, k + 1, j);
    std::fputs(")", stdout);
}

static uint32_t u(int32_t x) { return static_cast<uint32_t>(x); } // the value modulo 2^32

// Fills the cost and split tables of the chain d[0..n] and writes "Case %d: " and its
// parenthesisation (no line break).
// cost(i, j) = min over i <= k < j of cost(i, k) + cost(k+1, j) + d[i-1] d[k] d[j], all
// modulo 2^32 (unsigned arithmetic, so the wrap is defined and the low 32 bits are those
// of the signed product), compared unsigned, the smallest such k kept as split(i, j).
// Rows are filled from i = n-1 down to 1; within a row, split k is tried for every j > k
// at once, k ascending: row i then depends only on the finished rows below it and on
// cost(i, k), final once every split below k has been tried, and each cell still sees its
// candidates in ascending k, so ties and results are those of the loop over chain lengths.
// The inner loop runs along rows, contiguous in memory, without branches.
// Time: O(n^3), about n^3/6 candidates; memory 8 (n+1)^2 bytes.
static void matco(const int32_t *d, int32_t n)
{
    static std::vector<uint32_t> cost, split;
    const size_t width = static_cast<size_t>(n) + 1;
    cost.assign(width * width, 0);
    split.assign(width * width, 0);
    for (int32_t i = n - 1; i >= 1; i--) {
        uint32_t *cost_i = &cost[static_cast<size_t>(i) * width];
        uint32_t *split_i = &split[static_cast<size_t>(i) * width];
        for (int32_t j = i + 1; j <= n; j++) {
            cost_i[j] = UINT32_MAX;
            split_i[j] = u(i); // kept when every candidate is UINT32_MAX
        }
        for (int32_t k = i; k < n; k++) {
            const uint32_t left = cost_i[k], outer = u(d[i - 1]) * u(d[k]);
            const uint32_t *right = &cost[static_cast<size_t>(k + 1) * width];
            for (int32_t j = k + 1; j <= n; j++) {
                const uint32_t q = left + right[j] + outer * u(d[j]);
                const bool better = q < cost_i[j];
                cost_i[j] = better ? q : cost_i[j];
                split_i[j] = better ? u(k) : split_i[j];
            }
        }
    }
    num = 1;
    cas++;
    std::printf("Case %" PRId64 ": ", cas);
    print(split.data(), width, 1, n);
}

int main()
{
    std::vector<int32_t> d;
    int32_t n;
    while (read_chain(d, n)) {
        matco(d.data(), n);
        std::fputs("\n", stdout);
        check_output();
    }
    if (std::fflush(stdout) != 0)
        check_output();
    return 0;
}
