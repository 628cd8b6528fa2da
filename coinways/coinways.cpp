// coinways: for each amount in cents read, the number of ways to pay it with coins of
// 1, 5, 10, 25 and 50 cents (a way is a collection of coins; order does not matter).
//
// The amounts 0 to 249 are counted at start-up by recursive enumeration into `cng`. Every
// larger amount up to 2147483647 is answered in constant time from a polynomial: for a
// fixed remainder r of the amount modulo 50, the count is a polynomial of degree 4 in
// q = amount / 50 (the coins divide 50, so every coin count but the 1-cent one ranges over
// a set that grows linearly with q), and its five values at q = 0..4 (amounts below 250)
// fix it exactly. A negative amount has no way to be paid.
//
// Input is any white-space separated sequence of decimal integers in the 32-bit range,
// read until the end of the input; a bad token or a failed read or write ends the run with
// a one-line message on standard error and exit status 1, after the answers before it.
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

__extension__ typedef __int128 i128;
__extension__ typedef unsigned __int128 u128;

static const int32_t pen[5] = {1, 5, 10, 25, 50}; // coin values, ascending
static int32_t cng[250];                          // ways per amount 0 to 249
static i128 newton[50][5]; // per remainder mod 50: forward differences of the count in q

static int64_t input_line = 1; // line of the input that the next byte read belongs to

// Writes "coinways: <message>" on standard error after what has been written so far, and
// ends the run with exit status 1.
[[noreturn]] __attribute__((format(printf, 1, 2))) static void fail(const char *format, ...)
{
    std::fflush(stdout);
    std::fputs("coinways: ", stderr);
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
// with a value in the 32-bit signed range. Returns false when the input ends before a
// token begins; any other token ends the run with a message naming it.
static bool read_int(int32_t &value)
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

    char shown[keep * 4 + 4];
    quote_token(token, length, cut, shown);
    if (!well_formed || digits == 0)
        fail("line %lld: '%s' is not a decimal integer", static_cast<long long>(token_line), shown);
    if (magnitude > (negative ? 2147483648u : 2147483647u))
        fail("line %lld: '%s' is out of range (-2147483648 to 2147483647)",
             static_cast<long long>(token_line), shown);
    value = static_cast<int32_t>(negative ? -static_cast<int64_t>(magnitude)
                                          : static_cast<int64_t>(magnitude));
    return true;
}

// Adds to cng[target] the number of ways to pay `rest` with coins from pen[coin] upward
// and 1-cent coins: coins are added in ascending order, so each collection arises once,
// and whatever is left when no further coin is added is paid in 1-cent coins.
static void test(int32_t target, int32_t rest, int32_t coin)
{
    if (rest < 0)
        return;
    for (; coin <= 4; coin++) {
        int32_t d = rest - pen[coin];
        if (d < 0)
            break;
        test(target, d, coin);
    }
    cng[target]++;
}

// Fills cng for the amounts 0 to 249 (at most 4785 ways each), and from them the
// forward differences of the count in q = amount / 50 for each remainder modulo 50.
static void gen()
{
    for (int32_t i = 0; i < 250; i++)
        test(i, i, 1);
    for (int32_t r = 0; r < 50; r++) {
        i128 value[5];
        for (int32_t k = 0; k < 5; k++)
            value[k] = cng[r + 50 * k];
        for (int32_t k = 0; k < 5; k++) {
            newton[r][k] = value[0];
            for (int32_t i = 0; i + 1 < 5 - k; i++)
                value[i] = value[i + 1] - value[i];
        }
    }
}

// The number of ways to pay `amount`, exactly: Newton's form of the degree-4 polynomial,
// the sum of difference k times C(q, k). With q below 2^26, C(q, 4) stays below 2^101 and
// each difference below 2^11, so every term and partial sum stays below 2^113.
static u128 ways(int32_t amount)
{
    if (amount < 0)
        return 0;
    if (amount < 250)
        return static_cast<u128>(cng[amount]);
    const i128 q = amount / 50;
    const int32_t r = amount % 50;
    i128 total = 0, binom = 1; // binom = C(q, k)
    for (int32_t k = 0; k < 5; k++) {
        total += newton[r][k] * binom;
        binom = binom * (q - k) / (k + 1); // exact: C(q, k) (q - k) = C(q, k+1) (k + 1)
    }
    return static_cast<u128>(total);
}

// Decimal digits of a 128-bit count, for "%s".
static const char *decimal(u128 value, char text[40])
{
    char *p = text + 39;
    *p = '\0';
    do {
        *--p = static_cast<char>('0' + static_cast<int>(value % 10));
        value /= 10;
    } while (value != 0);
    return p;
}

int main()
{
    gen();
    int32_t amount;
    while (read_int(amount)) {
        u128 count = ways(amount);
        char text[40];
        if (count == 1)
            std::printf("There is only 1 way to produce %d cents change.\n", amount);
        else
            std::printf("There are %s ways to produce %d cents change.\n", decimal(count, text),
                        amount);
        check_output();
    }
    if (std::fflush(stdout) != 0)
        check_output();
    return 0;
}
