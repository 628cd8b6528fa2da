// romancount: reads numbers n until a 0 and writes, for each, how many of the letters i, v,
// x, l and c it takes to write every number from 1 to n in roman numerals
// ("10: 14 i, 5 v, 2 x, 0 l, 0 c"). A negative n counts nothing.
//
// The counts are those of the numerals of the units digit, of the tens digit and of the
// hundreds digit of the number taken modulo 500 (d and m, the letters of the 500s and 1000s,
// are not counted). Instead of walking 1 to n, each digit value's occurrences in each of
// those three places are counted over 1 to n in constant time and weighed by the digit's
// letters. Time: O(1) per case. Exact: a count grows by at most 1.5 per number on
// average, so it stays below 2^32 (3221225472 x for n = 2^31 - 1), held in 64 bits.
//
// Input is any white-space separated sequence of decimal integers in the 32-bit range. The
// end of the input where a number would begin ends the run as a 0 does. A token that is not
// a decimal integer, or a failed read or write, ends the run with a one-line message on
// standard error and exit status 1, after the lines of the numbers before it.
#include <cerrno>
#include <cinttypes>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

static int64_t input_line = 1; // line of the input that the next byte read belongs to

// Writes "romancount: <message>" on standard error after what has been written so far,
// and ends the run with exit status 1.
[[noreturn]] __attribute__((format(printf, 1, 2))) static void fail(const char *format, ...)
{
    std::fflush(stdout);
    std::fputs("romancount: ", stderr);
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

// The letter counters of the current case.
static int64_t ni, nv, nx, nl, nc;

// The numeral of a digit 0 to 9 in the letters one, five and ten of its place (i, v, x for
// the units; x, l, c for the tens): -, i, ii, iii, iv, v, vi, vii, viii, ix.
static const int64_t ones_in[10] = {0, 1, 2, 3, 1, 0, 1, 2, 3, 1};
static const int64_t fives_in[10] = {0, 0, 0, 0, 1, 1, 1, 1, 1, 0};
static const int64_t tens_in[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1};

// Adds `times` copies of the letters of the units digit `digit`, 0 to 9.
static void units(int digit, int64_t times)
{
    ni += ones_in[digit] * times;
    nv += fives_in[digit] * times;
    nx += tens_in[digit] * times;
}

// Adds `times` copies of the letters of the tens digit `digit`, 0 to 9.
static void tens(int digit, int64_t times)
{
    nx += ones_in[digit] * times;
    nl += fives_in[digit] * times;
    nc += tens_in[digit] * times;
}

// Adds `times` copies of the c's of the hundreds digit `digit` of a number taken modulo
// 500, 0 to 4: c, cc, ccc, and one c for 4 (cd) as for 9 (cm), whose d and m are not
// counted; 5 to 8 (d, dc, dcc, dccc) have the c's of 0 to 3.
static void hund(int digit, int64_t times)
{
    nc += ones_in[digit] * times;
}

// How many of the numbers 0 to n (n >= 0) have the digit `digit` at `place` (1, 10 or 100)
// of the number taken modulo `cycle` (10 * place, or 500 for the hundreds): the digit runs
// through its values in blocks of `place` numbers, a whole round every `cycle` numbers.
static int64_t occurrences(int64_t n, int64_t place, int64_t cycle, int digit)
{
    int64_t rounds = (n + 1) / cycle, rest = (n + 1) % cycle;
    int64_t partial = rest - digit * place;
    return rounds * place + (partial < 0 ? 0 : partial > place ? place : partial);
}

// Sets the counters to the letters of the numerals 1 to n; n below 1 counts nothing.
// The number 0, counted in by `occurrences`, has only the digit 0, which adds no letter.
static void roman_freq(int32_t n)
{
    ni = nv = nx = nl = nc = 0;
    if (n < 1)
        return;
    for (int digit = 1; digit <= 9; digit++) {
        units(digit, occurrences(n, 1, 10, digit));
        tens(digit, occurrences(n, 10, 100, digit));
    }
    for (int digit = 1; digit <= 4; digit++)
        hund(digit, occurrences(n, 100, 500, digit));
}

int main()
{
    int32_t n;
    while (read_int(n) && n != 0) {
        roman_freq(n);
        std::printf("%d: %" PRId64 " i, %" PRId64 " v, %" PRId64 " x, %" PRId64 " l, %" PRId64 " c\n",
                    n, ni, nv, nx, nl, nc);
        check_output();
    }
    if (std::fflush(stdout) != 0)
        check_output();
    return 0;
}
