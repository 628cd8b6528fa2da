// binomial: for each pair n m read, the number of ways to choose m things out of n, the
// binomial coefficient C(n, m), written as an exact decimal integer in the sentence
// "n things taken m at a time is C exactly."; the pair 0 0 ends the input. A pair with m
// outside 1 to n - 1 (m = 0, m = n, m > n, a negative n or m) writes 1.
//
// Three methods, the cheapest that is exact:
//  - n < 68: a table of Pascal's triangle in 64 bits (C(67, 33) < 2^64), built at start-up;
//  - counts below 2^97 (and some above): the multiplicative formula C(a + i, i) =
//    C(a + i - 1, i - 1) * (a + i) / i in unsigned 128-bit integers (each division is exact);
//  - anything longer: the prime factorisation of C(n, k), multiplied out with a product
//    tree of decimal big integers (Karatsuba multiplication), up to MAX_DIGITS digits. The
//    length is estimated with log-gamma before any work, and a longer count is refused.
//
// Input is any white-space separated sequence of decimal integers in the 32-bit range. The
// end of the input before a pair counts as 0 0; the end of the input inside a pair, a bad
// token, a count longer than MAX_DIGITS, or a failed read or write ends the run with a
// one-line message on standard error and exit status 1, after the answers before it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

__extension__ typedef unsigned __int128 u128;

static const int32_t MAX_DIGITS = 100000; // longest count written
static const int32_t PASCAL_ROWS = 68;     // rows 0 to 67 of Pascal's triangle fit 64 bits

static uint64_t pascal[PASCAL_ROWS][PASCAL_ROWS]; // pascal[n][k] = C(n, k) for k <= n

constexpr const char *program_name = "binomial";

// ==== edge: begin — identical in all nine programs; edit one copy, then run tests/edge_block.py --sync FILE ====
// The edge of the program: its command line, the reading of numbers, the buffered writing
// of answers and the messages. What differs between programs is defined before this block
// (program_name) or after it (write_about: what the program reads and writes, its limits,
// an example), and the accepted range is a parameter of each read.
//
// Input: the FILE operands in order, joined as one stream (as cat joins them), "-" or no
// operand meaning standard input, read by read(2) in blocks of input_block bytes; at a
// terminal a read returns what has been typed, so a case is answered once its line is.
// Output: buffered, written by write(2) when the buffer is full, after every case when
// standard output is a terminal, and at the end. A failed write ends the run at once with
// "write error: REASON", except a reader that went away (EPIPE), which ends it silently.
#include <bit>
#include <cerrno>
#include <cinttypes>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#ifndef BATCHCALC_VERSION
#define BATCHCALC_VERSION "unknown" // the build defines it from the project's version
#endif

__extension__ typedef unsigned __int128 u128;

// 64 KiB blocks: larger ones measured no faster on the batch workloads (bench/run.py), and
// a block stays in the first-level cache's neighbourhood.
constexpr size_t input_block = size_t{1} << 16;
constexpr size_t output_block = size_t{1} << 16;
constexpr size_t shown_bytes = 40; // a bad token is shown by its first bytes

static void write_about(); // the program's own part of --help, defined after this block

static char output_buffer[output_block];
static size_t output_used = 0;
static bool output_is_terminal = false;

// The byte after the last one read is always a 0, which is neither space nor digit: the
// scans of read_number stop there without a bounds check.
static unsigned char input_buffer[input_block + 1];
static const unsigned char *input_next = input_buffer;
static const unsigned char *input_end = input_buffer;
static char **operands = nullptr;  // the FILE operands still to read; "-" is standard input
static int operands_left = 0;
static int input_fd = -1;          // open input, or -1 between operands
static const char *input_name = nullptr; // the FILE being read; nullptr for standard input
static int64_t input_line = 1;     // line of input_name that the next byte read belongs to
static int64_t last_token_line = 1; // line of the last number read

// Writes n bytes to fd. Returns false, with errno set, when a write fails.
static bool write_all(int fd, const char *bytes, size_t n)
{
    while (n > 0) {
        const ssize_t written = write(fd, bytes, n);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes += written;
        n -= static_cast<size_t>(written);
    }
    return true;
}

// Writes "PROGRAM: <message>" on standard error after the answers written so far (their
// own write failure is left unsaid: a failure seen earlier has ended the run already), and
// ends the run with exit status 1.
[[noreturn]] __attribute__((format(printf, 1, 2))) static void fail(const char *format, ...)
{
    write_all(STDOUT_FILENO, output_buffer, output_used);
    output_used = 0;
    std::fputs(program_name, stderr);
    std::fputs(": ", stderr);
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
    std::exit(1);
}

// Writes out the buffered output. Answers that cannot be written end the run: silently
// when the reader went away, with a message otherwise.
static void flush_output()
{
    const size_t n = output_used;
    output_used = 0;
    if (write_all(STDOUT_FILENO, output_buffer, n))
        return;
    if (errno == EPIPE)
        std::exit(1);
    fail("write error: %s", std::strerror(errno));
}

// out_bytes for text that does not fit in what is left of the buffer.
static void out_long(const char *bytes, size_t n)
{
    while (n > output_block - output_used) {
        const size_t room = output_block - output_used;
        std::memcpy(output_buffer + output_used, bytes, room);
        output_used = output_block;
        bytes += room;
        n -= room;
        flush_output();
    }
    std::memcpy(output_buffer + output_used, bytes, n);
    output_used += n;
}

static inline void out_bytes(const char *bytes, size_t n)
{
    if (n > output_block - output_used)
        return out_long(bytes, n);
    std::memcpy(output_buffer + output_used, bytes, n);
    output_used += n;
}

static inline void out_str(const char *text) { out_bytes(text, std::strlen(text)); }

// The end of the buffered output, with room for n more bytes (n <= output_block).
static inline char *out_room(size_t n)
{
    if (n > output_block - output_used)
        flush_output();
    return output_buffer + output_used;
}

constexpr char digit_pairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839404142434445464748495051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";

// The number of decimal digits of v: t = floor(bit_width * log10(2)) (1233 / 4096 is
// log10(2) to within 1e-4, exact for widths up to 64) is the count or one more.
static inline size_t digit_count(uint64_t v)
{
    constexpr uint64_t power_of_ten[20] = {0, 10, 100, 1000, 10000, 100000, 1000000, 10000000,
                                           100000000, 1000000000, 10000000000, 100000000000,
                                           1000000000000, 10000000000000, 100000000000000,
                                           1000000000000000, 10000000000000000,
                                           100000000000000000, 1000000000000000000,
                                           10000000000000000000u};
    const size_t t = (static_cast<size_t>(std::bit_width(v | 1)) * 1233) >> 12;
    return t + 1 - (v < power_of_ten[t] ? 1 : 0);
}

// Writes the decimal digits of v backwards, two at a time, ending at end.
static inline void put_digits(uint64_t v, char *end)
{
    while (v >= 100) {
        const uint64_t rest = v / 100;
        end -= 2;
        std::memcpy(end, digit_pairs + 2 * (v - 100 * rest), 2);
        v = rest;
    }
    if (v >= 10) {
        end -= 2;
        std::memcpy(end, digit_pairs + 2 * v, 2);
    } else {
        *--end = static_cast<char>('0' + v);
    }
}

// "%" PRIu64, "%" PRId64 and the 128-bit equivalent.
[[maybe_unused]] static inline void out_u64(uint64_t v)
{
    const size_t n = digit_count(v);
    put_digits(v, out_room(n) + n);
    output_used += n;
}

[[maybe_unused]] static inline void out_i64(int64_t v)
{
    if (v >= 0)
        return out_u64(static_cast<uint64_t>(v));
    const uint64_t magnitude = uint64_t{0} - static_cast<uint64_t>(v);
    const size_t n = digit_count(magnitude) + 1;
    char *at = out_room(n);
    *at = '-';
    put_digits(magnitude, at + n);
    output_used += n;
}

[[maybe_unused]] static void out_u128(u128 v)
{
    if (v <= UINT64_MAX)
        return out_u64(static_cast<uint64_t>(v));
    char text[39];
    char *begin = text + sizeof text;
    do {
        *--begin = static_cast<char>('0' + static_cast<int>(v % 10));
        v /= 10;
    } while (v != 0);
    out_bytes(begin, static_cast<size_t>(text + sizeof text - begin));
}

// printf into the output, for text that is not on the path of the answers (--help).
__attribute__((format(printf, 1, 2))) static void out_format(const char *format, ...)
{
    char text[1024];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (n > 0)
        out_bytes(text, static_cast<size_t>(n) < sizeof text ? static_cast<size_t>(n) : sizeof text - 1);
}

// After each answered case: at a terminal the answer is shown at once.
static void end_case()
{
    if (output_is_terminal)
        flush_output();
}

// At the end of the run: the rest of the output, checked. Returns the exit status.
static int finish()
{
    flush_output();
    return 0;
}

// Opens the next FILE operand. Returns false when none is left.
static bool open_next_operand()
{
    if (operands_left == 0)
        return false;
    const char *name = *operands++;
    operands_left--;
    input_line = 1;
    if (std::strcmp(name, "-") == 0) {
        input_fd = STDIN_FILENO;
        input_name = nullptr;
        return true;
    }
    input_name = name;
    do
        input_fd = open(name, O_RDONLY);
    while (input_fd < 0 && errno == EINTR);
    if (input_fd < 0)
        fail("%s: %s", name, std::strerror(errno));
    return true;
}

// Refills the input buffer from the current operand, moving on to the next one at its
// end. Returns false at the end of the last one. A failed read ends the run.
static bool refill()
{
    for (;;) {
        if (input_fd < 0 && !open_next_operand())
            return false;
        const ssize_t got = read(input_fd, input_buffer, input_block);
        if (got > 0) {
            input_next = input_buffer;
            input_end = input_buffer + got;
            input_buffer[got] = 0;
            return true;
        }
        if (got < 0) {
            if (errno == EINTR)
                continue;
            if (input_name == nullptr)
                fail("read error: %s", std::strerror(errno));
            fail("%s: %s", input_name, std::strerror(errno));
        }
        if (input_fd != STDIN_FILENO)
            close(input_fd);
        input_fd = -1;
    }
}

// The next input byte, or -1 at the end of the input.
static inline int next_byte()
{
    if (input_next == input_end && !refill())
        return -1;
    return *input_next++;
}

// Space, or one of \t \n \v \f \r (9 to 13).
static inline bool is_space(int c) { return c == ' ' || static_cast<unsigned>(c - '\t') < 5; }

static inline bool is_digit(int c) { return static_cast<unsigned>(c - '0') < 10; }

// A number as read: its sign and magnitude (negative only when the magnitude is not 0).
struct Number {
    bool negative;
    uint64_t magnitude;
};

// The first bytes of a token, kept for a message about it.
struct Token {
    unsigned char bytes[shown_bytes];
    size_t length; // bytes of the token read so far (may pass shown_bytes)
    int64_t line;
    const char *name;
};

static void keep(Token &token, int c)
{
    if (token.length < shown_bytes)
        token.bytes[token.length] = static_cast<unsigned char>(c);
    token.length++;
}

// Ends the run on a bad token: "line L: 'TOKEN' is not a decimal integer" or "... is out of
// range (LO to HI)", after "FILE: " when it comes from a FILE. The token is shown by its
// first shown_bytes bytes, printable ASCII as it is and other bytes as \xHH, with "..."
// when it is longer; it is read only that far, so an endless token ends the run at once.
// A token out of range is "not a decimal integer" when a byte that is no digit follows
// within those bytes. `ended`: the byte after the token has been read already.
[[noreturn]] static void bad_token(Token &token, bool out_of_range, bool ended, int64_t lo,
                                  uint64_t hi)
{
    for (int c = ended ? -1 : next_byte(); token.length <= shown_bytes && c >= 0 && !is_space(c);
         c = next_byte()) {
        keep(token, c);
        if (!is_digit(c))
            out_of_range = false;
    }
    char shown[shown_bytes * 4 + 4];
    char *out = shown;
    const size_t kept = token.length < shown_bytes ? token.length : shown_bytes;
    for (size_t i = 0; i < kept; i++) {
        const unsigned char c = token.bytes[i];
        if (c > 0x20 && c < 0x7f && c != '\\')
            *out++ = static_cast<char>(c);
        else
            out += std::snprintf(out, 5, "\\x%02X", c);
    }
    std::strcpy(out, token.length > shown_bytes ? "..." : "");
    const char *name = token.name != nullptr ? token.name : "";
    const char *colon = token.name != nullptr ? ": " : "";
    if (!out_of_range)
        fail("%s%sline %" PRId64 ": '%s' is not a decimal integer", name, colon, token.line, shown);
    fail("%s%sline %" PRId64 ": '%s' is out of range (%" PRId64 " to %" PRIu64 ")", name, colon,
         token.line, shown, lo, hi);
}

// read_number a byte at a time: for a token that runs past the end of the buffer, and
// for every bad one.
static bool read_number_bytewise(Number &number, int64_t lo, uint64_t hi)
{
    int c = next_byte();
    while (is_space(c)) {
        if (c == '\n')
            input_line++;
        c = next_byte();
    }
    if (c < 0)
        return false;
    Token token;
    token.length = 0;
    token.line = input_line;
    token.name = input_name;
    bool negative = false;
    if (c == '-' || c == '+') {
        keep(token, c);
        negative = c == '-';
        c = next_byte();
    }
    const uint64_t limit = negative ? uint64_t{0} - static_cast<uint64_t>(lo) : hi;
    uint64_t magnitude = 0;
    bool any_digit = false;
    for (; is_digit(c); c = next_byte()) {
        keep(token, c);
        any_digit = true;
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        if (magnitude > limit / 10 || (magnitude == limit / 10 && digit > limit % 10))
            bad_token(token, true, false, lo, hi);
        magnitude = magnitude * 10 + digit;
    }
    if (c >= 0 && !is_space(c)) {
        keep(token, c);
        bad_token(token, false, false, lo, hi);
    }
    if (!any_digit)
        bad_token(token, false, true, lo, hi);
    last_token_line = token.line;
    if (c == '\n')
        input_line++;
    number.negative = negative && magnitude != 0;
    number.magnitude = magnitude;
    return true;
}

// Reads the next token as a decimal integer from lo to hi (lo <= 0 <= hi): an optional sign
// and at least one digit, leading zeros allowed. Returns false when the input ends before
// a token begins; any other token ends the run with a message naming it, as soon as it can
// no longer be such a number (a byte that is no digit, or one digit too many).
// A valid token that ends inside the buffer is parsed in place; anything else is read
// again from its first byte by read_number_bytewise.
[[maybe_unused]] static bool read_number(Number &number, int64_t lo, uint64_t hi)
{
    const unsigned char *p = input_next;
    for (;;) {
        while (is_space(*p)) {
            if (*p == '\n')
                input_line++;
            p++;
        }
        if (p != input_end)
            break;
        input_next = p;
        if (!refill())
            return false;
        p = input_next;
    }
    input_next = p;
    const bool negative = *p == '-';
    const unsigned char *q = p + (negative || *p == '+' ? 1 : 0);
    const unsigned char *first_digit = q;
    while (*q == '0')
        q++;
    const unsigned char *significant = q;
    uint64_t magnitude = 0; // wraps modulo 2^64 past 19 digits, and is then not used
    while (is_digit(*q)) {
        magnitude = magnitude * 10 + static_cast<uint64_t>(*q - '0');
        q++;
    }
    // 19 digits cannot pass 2^64 - 1; a longer number is left to the bytewise reader.
    const uint64_t limit = negative ? uint64_t{0} - static_cast<uint64_t>(lo) : hi;
    if (q == input_end || !is_space(*q) || q == first_digit || q - significant > 19 ||
        magnitude > limit)
        return read_number_bytewise(number, lo, hi);
    last_token_line = input_line;
    if (*q == '\n')
        input_line++;
    input_next = q + 1;
    number.negative = negative && magnitude != 0;
    number.magnitude = magnitude;
    return true;
}

// read_number for a 32-bit value from lo to hi (lo <= 0 <= hi).
[[maybe_unused]] static bool read_int(int32_t &value, int32_t lo = INT32_MIN, int32_t hi = INT32_MAX)
{
    Number number;
    if (!read_number(number, lo, static_cast<uint64_t>(hi)))
        return false;
    const int64_t magnitude = static_cast<int64_t>(number.magnitude);
    value = static_cast<int32_t>(number.negative ? -magnitude : magnitude);
    return true;
}

// "--help": the usage, what the program reads and writes, and the exit status.
static void write_help()
{
    out_format("Usage: %s [OPTION]... [FILE]...\n", program_name);
    write_about();
    out_str("\n"
            "Reads the FILEs in order as one stream; with no FILE, or when FILE is -, reads\n"
            "standard input. Numbers are separated by any white space; a number is an optional\n"
            "+ or - and decimal digits.\n"
            "\n"
            "      --help     display this help and exit\n"
            "      --version  output version information and exit\n"
            "\n"
            "Exit status: 0 when every case is answered; 1 on bad input, an unreadable FILE\n"
            "or a write error, after the answers before it (one line on standard error says\n"
            "what and where); 2 for a wrong option.\n");
}

// Reads the command line: --help and --version answer and end the run, "--" ends the
// options, "-" and every other argument not starting with "-" is a FILE operand; any other
// option ends the run with exit status 2 before anything is read.
static void start(int argc, char **argv)
{
    output_is_terminal = isatty(STDOUT_FILENO) == 1;
    int files = 0;
    bool options = true;
    for (int i = 1; i < argc; i++) {
        char *arg = argv[i];
        if (options && std::strcmp(arg, "--") == 0) {
            options = false;
        } else if (!options || arg[0] != '-' || arg[1] == '\0') {
            argv[1 + files++] = arg; // operands keep their order, ahead of what is left
        } else if (std::strcmp(arg, "--help") == 0) {
            write_help();
            std::exit(finish());
        } else if (std::strcmp(arg, "--version") == 0) {
            out_format("%s (batchcalc) %s\n", program_name, BATCHCALC_VERSION);
            std::exit(finish());
        } else {
            std::fprintf(stderr, "%s: unrecognized option '%s'\nTry '%s --help' for more information.\n",
                         program_name, arg, program_name);
            std::exit(2);
        }
    }
    static char standard_input[] = "-";
    static char *no_operand[] = {standard_input};
    operands = files > 0 ? argv + 1 : no_operand;
    operands_left = files > 0 ? files : 1;
}
// ==== edge: end ====

static int64_t token_line = 1; // line of the last token of the pair being answered

// Reads the next pair. Returns false at the pair 0 0 or at the end of the input before a
// pair; the end of the input after n ends the run.
static bool read_pair(int32_t &n, int32_t &m)
{
    if (!read_int(n))
        return false;
    if (!read_int(m))
        fail("input ends inside a pair: n = %d read, m missing", n);
    token_line = last_token_line;
    return n != 0 || m != 0;
}

static void build_pascal()
{
    for (int32_t n = 0; n < PASCAL_ROWS; n++) {
        pascal[n][0] = pascal[n][n] = 1;
        for (int32_t k = 1; k < n; k++)
            pascal[n][k] = pascal[n - 1][k - 1] + pascal[n - 1][k];
    }
}

// Writes the decimal digits of v into text (at least 40 bytes); returns text.
static char *u128_text(u128 v, char *text)
{
    char digits[40];
    size_t length = 0;
    do {
        // 19 digits at a time in 64 bits: one 128-bit division per 19 digits
        uint64_t low = static_cast<uint64_t>(v % 10000000000000000000u);
        v /= 10000000000000000000u;
        for (int i = 0; i < 19 && (low != 0 || v != 0); i++, low /= 10)
            digits[length++] = static_cast<char>('0' + low % 10);
    } while (v != 0);
    for (size_t i = 0; i < length; i++)
        text[i] = digits[length - 1 - i];
    text[length] = '\0';
    return text;
}

// C(n, k) for 0 < k <= n / 2 by the multiplicative formula: after step i, r = C(n - k + i,
// i), and r * (n - k + i) = i * C(n - k + i, i) is exactly divisible by i. Returns false
// when r reaches 2^97, where r * (n - k + i) (below 2^31) could leave 128 bits; r only grows
// (n - k >= k), so the count is then at least 2^97, and that happens within 97 steps
// (r >= C(2i, i) >= 2^i).
// Time: O(min(k, 97)) 128-bit divisions.
static bool small_count(int32_t n, int32_t k, u128 &r)
{
    const u128 limit = static_cast<u128>(1) << 97;
    const uint64_t a = static_cast<uint64_t>(n - k);
    r = 1;
    for (uint64_t i = 1; i <= static_cast<uint64_t>(k); i++) {
        if (r >= limit)
            return false;
        r = r * (a + i) / i;
    }
    return true;
}

// ---- Decimal big integers: base 10^4 limbs, least significant first, no leading zero
// limb. Karatsuba works on raw coefficient sums in 64 bits before carrying: at recursion
// depth d the operands' entries are below 10^4 * 2^d, so the coefficients of a product of
// two N-limb operands stay below N^2 * 10^8, far below 2^64 for the at most 25,000 limbs of
// a MAX_DIGITS-digit count.

typedef std::vector<uint64_t> Big;
static const uint64_t BASE = 10000;

// r[0 .. 2n) += a * b, as raw coefficients (no carries); a and b have n entries each.
// Time: O(n^1.585).
static void karatsuba(const uint64_t *a, const uint64_t *b, size_t n, uint64_t *r)
{
    if (n <= 32) {
        for (size_t i = 0; i < n; i++)
            for (size_t j = 0; j < n; j++)
                r[i + j] += a[i] * b[j];
        return;
    }
    // a = a0 + a1 x^h with a0 of h entries, a1 of l <= h entries; likewise b.
    const size_t h = (n + 1) / 2, l = n - h;
    std::vector<uint64_t> sa(a, a + h), sb(b, b + h);
    for (size_t i = 0; i < l; i++) {
        sa[i] += a[h + i];
        sb[i] += b[h + i];
    }
    std::vector<uint64_t> z0(2 * h), z1(2 * h), z2(2 * l);
    karatsuba(a, b, h, z0.data());
    karatsuba(a + h, b + h, l, z2.data());
    karatsuba(sa.data(), sb.data(), h, z1.data());
    // z1 - z0 - z2 = a0 b1 + a1 b0 has no negative coefficient.
    for (size_t i = 0; i < 2 * h; i++) {
        r[i] += z0[i];
        z1[i] -= z0[i];
    }
    for (size_t i = 0; i < 2 * l; i++) {
        r[2 * h + i] += z2[i];
        z1[i] -= z2[i];
    }
    for (size_t i = 0; i + 1 < 2 * h; i++) // z1's last entry is 0; 3h - 2 < 2n for n > 2
        r[h + i] += z1[i];
}

// Carries raw coefficients into limbs and drops leading zero limbs.
static void normalize(Big &x)
{
    uint64_t carry = 0;
    for (uint64_t &limb : x) {
        uint64_t v = limb + carry;
        limb = v % BASE;
        carry = v / BASE;
    }
    while (carry != 0) {
        x.push_back(carry % BASE);
        carry /= BASE;
    }
    while (x.size() > 1 && x.back() == 0)
        x.pop_back();
}

// x *= f for f < 2^32: limb * f + carry stays below 2^46.
static void multiply_small(Big &x, uint64_t f)
{
    uint64_t carry = 0;
    for (uint64_t &limb : x) {
        uint64_t v = limb * f + carry;
        limb = v % BASE;
        carry = v / BASE;
    }
    for (; carry != 0; carry /= BASE)
        x.push_back(carry % BASE);
}

static Big multiply(const Big &x, const Big &y)
{
    const size_t shorter = std::min(x.size(), y.size()), longer = std::max(x.size(), y.size());
    Big r;
    if (shorter <= 32) {
        r.assign(x.size() + y.size(), 0);
        for (size_t i = 0; i < x.size(); i++)
            for (size_t j = 0; j < y.size(); j++)
                r[i + j] += x[i] * y[j];
    } else {
        Big a(x), b(y);
        a.resize(longer, 0);
        b.resize(longer, 0);
        r.assign(2 * longer, 0);
        karatsuba(a.data(), b.data(), longer, r.data());
    }
    normalize(r);
    return r;
}

// The product of factors[lo, hi) (each below 2^32), multiplied as a balanced tree so that
// the large multiplications are few and of equal halves.
static Big product(const std::vector<uint32_t> &factors, size_t lo, size_t hi)
{
    if (hi - lo <= 16) {
        Big x{1};
        for (size_t i = lo; i < hi; i++)
            multiply_small(x, factors[i]);
        return x;
    }
    const size_t mid = lo + (hi - lo) / 2;
    return multiply(product(factors, lo, mid), product(factors, mid, hi));
}

static size_t digit_count(const Big &x)
{
    size_t digits = 4 * (x.size() - 1);
    for (uint64_t top = x.back(); top != 0; top /= 10)
        digits++;
    return digits;
}

static void big_text(const Big &x, std::string &text)
{
    text.clear();
    char limb[8];
    std::snprintf(limb, sizeof limb, "%u", static_cast<unsigned>(x.back()));
    text += limb;
    for (size_t i = x.size() - 1; i-- > 0;) {
        const unsigned v = static_cast<unsigned>(x[i]);
        const char four[4] = {static_cast<char>('0' + v / 1000), static_cast<char>('0' + v / 100 % 10),
                              static_cast<char>('0' + v / 10 % 10), static_cast<char>('0' + v % 10)};
        text.append(four, 4);
    }
}

// log10 C(n, k) within far less than 0.01: lgamma of arguments up to 2^31 carries an
// absolute error of a few 1e-5.
static double log10_count(int32_t n, int32_t k)
{
    const double nn = n, kk = k;
    return (std::lgamma(nn + 1) - std::lgamma(kk + 1) - std::lgamma(nn - kk + 1)) / std::log(10.0);
}

// The factors of C(n, k), 0 < k <= n / 2, all below 2^31: for every prime p <= k its power
// p^e with e = v_p(n!) - v_p(k!) - v_p((n-k)!) (Legendre), which is at most n since e is the
// number of carries when k and n - k are added in base p (Kummer); and for every term of
// n - k + 1, ..., n what is left of it once the primes up to k are divided out, the primes
// above k that the denominator k! cannot cancel.
// Time: O(k log log k) for the sieve and the divisions.
static std::vector<uint32_t> count_factors(int32_t n, int32_t k)
{
    const uint32_t top = static_cast<uint32_t>(n), kk = static_cast<uint32_t>(k);
    const uint32_t low = top - kk + 1; // first term
    std::vector<uint32_t> term(kk);
    for (uint32_t i = 0; i < kk; i++)
        term[i] = low + i;

    std::vector<uint32_t> factors;
    std::vector<bool> composite(kk + 1, false);
    for (uint32_t p = 2; p <= kk; p++) {
        if (composite[p])
            continue;
        for (uint64_t q = static_cast<uint64_t>(p) * p; q <= kk; q += p)
            composite[q] = true;
        for (uint64_t t = (static_cast<uint64_t>(low) + p - 1) / p * p; t <= top; t += p) {
            uint32_t &rest = term[t - low];
            while (rest % p == 0)
                rest /= p;
        }
        uint64_t e = 0;
        for (uint64_t q = p; q <= top; q *= p)
            e += top / q - kk / q - (top - kk) / q;
        uint32_t power = 1;
        for (uint64_t i = 0; i < e; i++)
            power *= p;
        if (power > 1)
            factors.push_back(power);
    }
    for (uint32_t rest : term)
        if (rest > 1)
            factors.push_back(rest);
    return factors;
}

// C(n, k) in decimal for 0 < k <= n / 2 and a count longer than 128 bits, or the end of
// the run for a count longer than MAX_DIGITS digits.
// Time: O(k log log k) to factor plus O(D^1.585) to multiply out D digits.
static void big_count(int32_t n, int32_t m, int32_t k, std::string &text)
{
    const double estimate = log10_count(n, k); // the count has floor(log10) + 1 digits
    if (estimate > MAX_DIGITS + 0.5)
        fail("line %lld: %d things taken %d at a time is a count of about %.0f digits, more than "
             "the %d written exactly",
             static_cast<long long>(token_line), n, m, std::floor(estimate) + 1, MAX_DIGITS);
    const std::vector<uint32_t> factors = count_factors(n, k);
    const Big count = product(factors, 0, factors.size());
    const size_t digits = digit_count(count);
    if (digits > static_cast<size_t>(MAX_DIGITS))
        fail("line %lld: %d things taken %d at a time is a count of %zu digits, more than "
             "the %d written exactly",
             static_cast<long long>(token_line), n, m, digits, MAX_DIGITS);
    big_text(count, text);
}

// The decimal text of C(n, m), by the cheapest exact method.
static const char *count_text(int32_t n, int32_t m)
{
    static std::string text;
    static char small[40];
    if (m <= 0 || m >= n)
        return "1";
    const int32_t k = std::min(m, n - m);
    if (n < PASCAL_ROWS)
        return u128_text(pascal[n][k], small);
    u128 r;
    if (small_count(n, k, r))
        return u128_text(r, small);
    big_count(n, m, k, text);
    return text.c_str();
}

static void write_about()
{
    out_format("Reads pairs n m (each from %" PRId32 " to %" PRId32 ") until the pair 0 0 and writes,\n"
               "for each, the number of ways to choose m things out of n, exactly (counts of up\n"
               "to %" PRId32 " digits).\n"
               "\n"
               "Example: echo 5 3 0 0 | %s   writes   5 things taken 3 at a time is 10 exactly.\n",
               INT32_MIN, INT32_MAX, MAX_DIGITS, program_name);
}

// "%d things taken %d at a time is %s exactly.\n"
static void write_count(int32_t n, int32_t m, const char *count)
{
    out_i64(n);
    out_str(" things taken ");
    out_i64(m);
    out_str(" at a time is ");
    out_str(count);
    out_str(" exactly.\n");
}

int main(int argc, char **argv)
{
    start(argc, argv);
    build_pascal();
    int32_t n, m;
    while (read_pair(n, m)) {
        write_count(n, m, count_text(n, m));
        end_case();
    }
    return finish();
}
