// polyprint: reads polynomials of degree at most 8, each as nine coefficients from
// x^8 down to the constant, and writes each one on a line of its own in conventional
// notation ("x^8 + 2x^7 - x - 1").
//
// Input is any white-space separated sequence of decimal integers in the 32-bit range,
// read until the end of the input. A group cut short by the end of the input, a token
// that is not a decimal integer, or a failed read or write ends the run with a one-line
// message on standard error and exit status 1, after the lines of the complete groups.
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

static int64_t input_line = 1; // line of the input that the next byte read belongs to

// Writes "polyprint: <message>" on standard error after what has been written so far,
// and ends the run with exit status 1.
[[noreturn]] __attribute__((format(printf, 1, 2))) static void fail(const char *format, ...)
{
    std::fflush(stdout);
    std::fputs("polyprint: ", stderr);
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

// Reads the nine coefficients of the next polynomial into slots 0 to 8, slot k holding
// the coefficient of x^(8-k). Returns false at the end of the input before a group.
static bool read_group(int32_t slot[9])
{
    if (!read_int(slot[0]))
        return false;
    for (int k = 1; k < 9; k++)
        if (!read_int(slot[k]))
            fail("input ends inside a group of nine coefficients (%d read)", k);
    return true;
}

// Writes one term. A later term carries its sign in the separator and is written with
// its magnitude, kept in 64 bits so that -2147483648 is written as 2147483648.
static void write_term(int32_t coefficient, int power, bool first)
{
    int64_t shown = coefficient;
    if (!first) {
        std::fputs(shown > 0 ? " + " : " - ", stdout);
        if (shown < 0)
            shown = -shown;
    }
    if (power == 0)
        std::printf("%lld", static_cast<long long>(shown));
    else if (shown == 1)
        std::fputs("x", stdout);
    else if (shown == -1)
        std::fputs("-x", stdout);
    else
        std::printf("%lldx", static_cast<long long>(shown));
    if (power > 1)
        std::printf("^%d", power);
}

static void write_polynomial(const int32_t slot[9])
{
    bool first = true;
    for (int k = 0; k < 9; k++) {
        if (slot[k] == 0)
            continue;
        write_term(slot[k], 8 - k, first);
        first = false;
    }
    std::fputs(first ? "0\n" : "\n", stdout);
}

int main()
{
    int32_t slot[9];
    while (read_group(slot)) {
        write_polynomial(slot);
        check_output();
    }
    if (std::fflush(stdout) != 0)
        check_output();
    return 0;
}
