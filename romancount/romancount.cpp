// romancount: reads numbers n until a 0 and writes, for each, how many of the letters i, v,
// x, l and c it takes to write every number from 1 to n in roman numerals
// ("10: 14 i, 5 v, 2 x, 0 l, 0 c"). A negative n counts nothing.
//
// The counts are those of the numerals of the units digit, of the tens digit and of the
// hundreds digit of the number taken modulo 500 (d and m, the letters of the 500s and 1000s,
// are not counted). Instead of walking 1 to n, each digit value's occurrences in each of
// those three places are counted over 0 to n in constant time (whole rounds of the
// digits, then the partial round) and weighed by the digits' letters. Time: O(1) per
// case. Exact: a count grows by at most 1.5 per number on average, so it stays below 2^32
// (3221225472 x for n = 2^31 - 1), held in 64 bits.
//
// Input is any white-space separated sequence of decimal integers in the 32-bit range. The
// end of the input where a number would begin ends the run as a 0 does. A token that is not
// a decimal integer, or a failed read or write, ends the run with a one-line message on
// standard error and exit status 1, after the lines of the numbers before it.
constexpr const char *program_name = "romancount";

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

// 64 KiB blocks, the capacity of a pipe: measured on polyprint's 500,000 groups (perf stat,
// 10 runs each), 4 KiB and 16 KiB blocks took 1.6 and 1.2 times as long through a pipe,
// 256 KiB and 1 MiB no less than 64 KiB.
constexpr size_t input_block = size_t{1} << 16;
constexpr size_t output_block = size_t{1} << 16;
constexpr size_t shown_bytes = 40; // a bad token is shown by its first bytes

static void write_about(); // the program's own part of --help, defined after this block

// The buffer holds output_block bytes of output and output_slack bytes beyond them, into
// which put_u64 may write up to 7 bytes past the end of what it was given room for.
constexpr size_t output_slack = 8;
static char output_buffer[output_block + output_slack];
static size_t output_used = 0;
static bool output_is_terminal = false;

// The byte after the last one read is always a 0, which is neither space nor digit: the
// scans of read_number stop there without a bounds check. read_number reads the digits 8
// bytes at a time, up to 7 bytes past that 0: input_slack bytes that are never read into.
constexpr size_t input_slack = 8;
static unsigned char input_buffer[input_block + input_slack];
static const unsigned char *input_next = input_buffer;
static const unsigned char *input_end = input_buffer;
static char **operands = nullptr;  // the FILE operands still to read; "-" is standard input
static int operands_left = 0;
static int input_fd = -1;          // open input, or -1 between operands
static const char *input_name = nullptr; // the FILE being read; nullptr for standard input
static int64_t input_line = 1;     // line of input_name that the next byte read belongs to
static int64_t last_token_line = 1; // line of the last number read
static const char *last_token_name = nullptr; // and its FILE; nullptr for standard input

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

// Writes "PROGRAM: <message>" on standard error after the answers before it, and ends the
// run with exit status 1. When those answers cannot be written, that is the message
// instead ("write error: REASON"): what was lost comes first. A reader that went away
// (EPIPE) needs no word, so the message stays then. With a FILE name, "PROGRAM: FILE:
// <message>": bytes of the name below 0x20, 0x7F and the backslash are shown as \xHH, so
// that the message is one line whatever the name.
[[noreturn]] __attribute__((format(printf, 2, 0))) static void fail_with(const char *name,
                                                                         const char *format,
                                                                         va_list args)
{
    const size_t pending = output_used;
    output_used = 0;
    const bool lost = !write_all(STDOUT_FILENO, output_buffer, pending) && errno != EPIPE;
    const int write_errno = errno;
    std::fputs(program_name, stderr);
    std::fputs(": ", stderr);
    if (lost) {
        std::fputs("write error: ", stderr);
        std::fputs(std::strerror(write_errno), stderr);
    } else {
        if (name != nullptr) {
            for (; *name != '\0'; name++) {
                const unsigned char c = static_cast<unsigned char>(*name);
                if (c < 0x20 || c == 0x7f || c == '\\')
                    std::fprintf(stderr, "\\x%02X", c);
                else
                    std::fputc(c, stderr);
            }
            std::fputs(": ", stderr);
        }
        std::vfprintf(stderr, format, args);
    }
    std::fputc('\n', stderr);
    std::exit(1);
}

[[noreturn]] __attribute__((format(printf, 1, 2))) static void fail(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    fail_with(nullptr, format, args);
}

// fail for a message about FILE `name` (nullptr: standard input, named by nothing).
[[noreturn]] __attribute__((format(printf, 2, 3))) static void fail_in(const char *name,
                                                                        const char *format, ...)
{
    va_list args;
    va_start(args, format);
    fail_with(name, format, args);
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

// Writing at a place in the buffer that out_room made room for: each returns the end of
// what it wrote, and out_done then takes the buffer's end there.
[[maybe_unused]] static inline char *put_text(char *at, const char *text)
{
    const size_t n = std::strlen(text);
    std::memcpy(at, text, n);
    return at + n;
}

static_assert(std::endian::native == std::endian::little, "put_u64 writes digits as words");

// The eight decimal digits of v < 10^8, one a byte, the first in the lowest byte (SWAR:
// the halves of four digits split into pairs and the pairs into digits by multiplying by
// 2^20 / 100 and 2^10 / 10 rounded up, which is exact below 10^4 and 10^2 respectively).
static inline uint64_t eight_digits(uint32_t v)
{
    const uint64_t halves = (v / 10000) | (static_cast<uint64_t>(v % 10000) << 32);
    const uint64_t high = ((halves * 10486) >> 20) & 0x0000007F0000007Fu;
    const uint64_t pairs = ((halves - high * 100) << 16) + high;
    const uint64_t tens = ((pairs * 103) >> 10) & 0x000F000F000F000Fu;
    return ((pairs - tens * 10) << 8) + tens;
}

constexpr uint64_t ascii_zeros = 0x3030303030303030u; // '0' in each byte

// The number of decimal digits of v < 10^8 (1 to 8): that of the smallest value of its
// bit width, plus 1 when v reaches the next power of ten. Known before the digits are.
static inline int short_length(uint32_t v)
{
    struct Lengths {
        uint8_t guess[32];
        uint32_t power[9];
    };
    static constexpr Lengths t = [] {
        Lengths made{};
        made.power[0] = 1;
        for (int d = 1; d < 9; d++)
            made.power[d] = made.power[d - 1] * 10;
        for (int width = 0; width < 32; width++) {
            const uint32_t smallest = width == 0 ? 0 : uint32_t{1} << (width - 1);
            uint8_t digits = 1;
            while (digits < 8 && smallest >= made.power[digits])
                digits++;
            made.guess[width] = digits;
        }
        return made;
    }();
    // v | 1: the width of 0 is 0, a branch before the bsr instruction of the baseline
    const int guess = t.guess[std::bit_width(v | 1)];
    return guess + (v >= t.power[guess]);
}

// v < 10^8 without leading zeros; writes 8 bytes, those past the digits being junk.
// Plain equivalent: at + std::snprintf(at, 9, "%" PRIu32, v).
static inline char *put_short(char *at, uint32_t v)
{
    const int length = short_length(v);
    const uint64_t text = (eight_digits(v) + ascii_zeros) >> (8 * (8 - length));
    std::memcpy(at, &text, 8);
    return at + length;
}

// v < 10^8 as exactly eight digits.
static inline char *put_eight(char *at, uint32_t v)
{
    const uint64_t text = eight_digits(v) + ascii_zeros;
    std::memcpy(at, &text, 8);
    return at + 8;
}

// Up to 7 bytes past the digits may be written over (output_slack).
static inline char *put_u64(char *at, uint64_t v) // "%" PRIu64
{
    constexpr uint64_t e8 = 100000000, e16 = e8 * e8;
    if (v < e8)
        return put_short(at, static_cast<uint32_t>(v));
    if (v < e16)
        return put_eight(put_short(at, static_cast<uint32_t>(v / e8)),
                         static_cast<uint32_t>(v % e8));
    at = put_short(at, static_cast<uint32_t>(v / e16));
    at = put_eight(at, static_cast<uint32_t>(v / e8 % e8));
    return put_eight(at, static_cast<uint32_t>(v % e8));
}

static inline char *put_i64(char *at, int64_t v) // "%" PRId64
{
    if (v >= 0)
        return put_u64(at, static_cast<uint64_t>(v));
    *at = '-';
    return put_u64(at + 1, uint64_t{0} - static_cast<uint64_t>(v));
}

static inline void out_done(char *at) { output_used = static_cast<size_t>(at - output_buffer); }

// The longest text of put_u64 and put_i64.
constexpr size_t max_decimal = 20;

[[maybe_unused]] static inline void out_u64(uint64_t v)
{
    out_done(put_u64(out_room(max_decimal), v));
}

[[maybe_unused]] static inline void out_i64(int64_t v)
{
    out_done(put_i64(out_room(max_decimal), v));
}

// The 128-bit value in pieces of 16 digits, so that only the split divides 128 bits.
[[maybe_unused]] static void out_u128(u128 v)
{
    if (v <= UINT64_MAX)
        return out_u64(static_cast<uint64_t>(v));
    constexpr uint64_t e8 = 100000000, e16 = e8 * e8;
    out_u128(v / e16);
    const uint64_t low = static_cast<uint64_t>(v % e16);
    out_done(put_eight(put_eight(out_room(16), static_cast<uint32_t>(low / e8)),
                       static_cast<uint32_t>(low % e8)));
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
        out_bytes(text, static_cast<size_t>(n) < sizeof text ? static_cast<size_t>(n)
                                                             : sizeof text - 1);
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
        fail_in(name, "%s", std::strerror(errno));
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
            fail_in(input_name, "%s", std::strerror(errno));
        }
        // Closed by name, not by descriptor: with standard input closed a FILE is opened
        // as descriptor 0, and a later "-" must then find standard input closed.
        if (input_name != nullptr)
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

// The bytes at p, up to 8, as a word: the first in the lowest byte.
static inline uint64_t load_word(const unsigned char *p)
{
    uint64_t word;
    std::memcpy(&word, p, 8);
    return word;
}

constexpr uint64_t byte_ones = 0x0101010101010101u; // 1 in each byte

// How many of the 8 bytes at p are digits before the first one that is not (0 to 8); SWAR:
// a byte is a digit when its high half is 3 and adding 6 leaves it 3. A carry or borrow
// between bytes only runs towards later bytes, past the first that is no digit.
static inline unsigned leading_digits(const unsigned char *p)
{
    const uint64_t word = load_word(p);
    const uint64_t high = 0xF0 * byte_ones, three = 0x30 * byte_ones;
    const uint64_t not_digit = ((word & high) ^ three) | (((word + 6 * byte_ones) & high) ^ three);
    return static_cast<unsigned>(std::countr_zero(not_digit)) / 8;
}

// The value of the first `digits` (1 to 8) bytes at p, all digits: the digits moved to the
// top of the word (the first ahead of zeros), then joined in pairs, fours and eights.
static inline uint64_t eight_digits_value(const unsigned char *p, unsigned digits)
{
    uint64_t word = (load_word(p) - '0' * byte_ones) << (8 * (8 - digits));
    word = (word * 10 + (word >> 8)) & 0x00FF00FF00FF00FFu;
    word = (word * 100 + (word >> 16)) & 0x0000FFFF0000FFFFu;
    return (word * 10000 + (word >> 32)) & 0xFFFFFFFFu;
}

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
        if (!is_digit(c) && token.length <= shown_bytes)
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
    if (!out_of_range)
        fail_in(token.name, "line %" PRId64 ": '%s' is not a decimal integer", token.line, shown);
    fail_in(token.name, "line %" PRId64 ": '%s' is out of range (%" PRId64 " to %" PRIu64 ")",
            token.line, shown, lo, hi);
}

// read_number a byte at a time: for a token that runs past the end of the buffer, and
// for every bad one.
[[gnu::noinline]] static bool read_number_bytewise(Number &number, int64_t lo, uint64_t hi)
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
    last_token_name = token.name;
    if (c == '\n')
        input_line++;
    number.negative = negative && magnitude != 0;
    number.magnitude = magnitude;
    return true;
}

// The end of read_number for a valid token whose last digit is before `end`, a white space.
static inline bool number_read(Number &number, bool negative, uint64_t magnitude,
                               const unsigned char *end)
{
    last_token_line = input_line;
    last_token_name = input_name;
    input_line += *end == '\n';
    input_next = end + 1;
    number.negative = negative && magnitude != 0;
    number.magnitude = magnitude;
    return true;
}

// Reads the next token as a decimal integer from lo to hi (lo <= 0 <= hi): an optional sign
// and at least one digit, leading zeros allowed. Returns false when the input ends before
// a token begins; any other token ends the run with a message naming it, as soon as it can
// no longer be such a number (a byte that is no digit, or one digit too many).
// A valid token that ends inside the buffer is parsed in place; anything else is read
// again from its first byte by read_number_bytewise, which is also the plain equivalent.
[[maybe_unused]] static inline bool read_number(Number &number, int64_t lo, uint64_t hi)
{
    const unsigned char *p = input_next;
    for (;;) {
        while (is_space(*p)) {
            input_line += *p == '\n'; // no branch on which white space it is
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
    const uint64_t limit = negative ? uint64_t{0} - static_cast<uint64_t>(lo) : hi;
    const unsigned digits = leading_digits(q);
    // 1 to 7 digits, leading zeros among them (they add nothing): no branch on them.
    if (digits - 1 < 7) {
        const uint64_t magnitude = eight_digits_value(q, digits);
        q += digits;
        if (q == input_end || !is_space(*q) || magnitude > limit)
            return read_number_bytewise(number, lo, hi);
        return number_read(number, negative, magnitude, q);
    }
    const unsigned char *first_digit = q;
    while (*q == '0')
        q++;
    const unsigned char *significant = q;
    uint64_t magnitude = 0; // wraps modulo 2^64 past 19 digits, and is then not used
    const unsigned long_digits = q == first_digit ? digits : leading_digits(q);
    if (long_digits > 0) {
        magnitude = eight_digits_value(q, long_digits);
        q += long_digits;
    }
    if (long_digits == 8) {
        while (is_digit(*q)) {
            magnitude = magnitude * 10 + static_cast<uint64_t>(*q - '0');
            q++;
        }
    }
    // 19 digits cannot pass 2^64 - 1; a longer number is left to the bytewise reader.
    if (q == input_end || !is_space(*q) || q == first_digit || q - significant > 19 ||
        magnitude > limit)
        return read_number_bytewise(number, lo, hi);
    return number_read(number, negative, magnitude, q);
}

// read_number for a 32-bit value from lo to hi (lo <= 0 <= hi).
[[maybe_unused]] static inline bool read_int(int32_t &value, int32_t lo = INT32_MIN,
                                            int32_t hi = INT32_MAX)
{
    Number number;
    if (!read_number(number, lo, static_cast<uint64_t>(hi)))
        return false;
    // -magnitude when negative, as (magnitude ^ -1) + 1: no branch on a random sign
    const uint32_t sign = number.negative ? UINT32_MAX : 0;
    value = static_cast<int32_t>((static_cast<uint32_t>(number.magnitude) ^ sign) - sign);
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
            std::fprintf(stderr,
                         "%s: unrecognized option '%s'\n"
                         "Try '%s --help' for more information.\n",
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

// The letter counts of a case.
struct Letters {
    int64_t i, v, x, l, c;
};

// The numeral of a digit 0 to 9 in the letters one, five and ten of its place (i, v, x for
// the units; x, l, c for the tens): -, i, ii, iii, iv, v, vi, vii, viii, ix.
constexpr int64_t ones_in[10] = {0, 1, 2, 3, 1, 0, 1, 2, 3, 1};
constexpr int64_t fives_in[10] = {0, 0, 0, 0, 1, 1, 1, 1, 1, 0};
constexpr int64_t tens_in[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1};

// Prefix sums of a letter table: below(in)[d] is in[0] + ... + in[d - 1], d from 0 to 10.
struct Below {
    int64_t of[11];
};

constexpr Below below(const int64_t (&in)[10])
{
    Below sums{};
    for (int32_t d = 0; d < 10; d++)
        sums.of[d + 1] = sums.of[d] + in[d];
    return sums;
}

constexpr Below ones_below = below(ones_in), fives_below = below(fives_in),
                tens_below = below(tens_in);

// The letters that the units digits of the numbers 0 to count - 1 take: count / 10 rounds
// of the ten digits, then each digit below count % 10 once.
static void units(Letters &n, int64_t count)
{
    const int64_t rounds = count / 10;
    const int32_t rest = static_cast<int32_t>(count % 10);
    n.i += ones_below.of[10] * rounds + ones_below.of[rest];
    n.v += fives_below.of[10] * rounds + fives_below.of[rest];
    n.x += tens_below.of[10] * rounds + tens_below.of[rest];
}

// The letters that the tens digits of the numbers 0 to count - 1 take: count / 100 rounds
// of the ten digits 10 times each, then of the r = count % 100 numbers left, each digit
// below r / 10 10 times and the digit r / 10 r % 10 times.
static void tens(Letters &n, int64_t count)
{
    const int64_t rounds = count / 100;
    const int32_t rest = static_cast<int32_t>(count % 100);
    const int32_t digit = rest / 10, part = rest % 10;
    n.x += ones_below.of[10] * 10 * rounds + ones_below.of[digit] * 10 + ones_in[digit] * part;
    n.l += fives_below.of[10] * 10 * rounds + fives_below.of[digit] * 10 + fives_in[digit] * part;
    n.c += tens_below.of[10] * 10 * rounds + tens_below.of[digit] * 10 + tens_in[digit] * part;
}

// The c's that the hundreds digits of the numbers 0 to count - 1 taken modulo 500 take:
// c, cc, ccc, and one c for 4 (cd) as for 9 (cm), whose d and m are not counted; 5 to 8
// (d, dc, dcc, dccc) have the c's of 0 to 3. As for the tens, with rounds of 500 numbers
// through the digits 0 to 4, 100 numbers each.
static void hund(Letters &n, int64_t count)
{
    const int64_t rounds = count / 500;
    const int32_t rest = static_cast<int32_t>(count % 500);
    const int32_t digit = rest / 100, part = rest % 100;
    n.c += ones_below.of[5] * 100 * rounds + ones_below.of[digit] * 100 + ones_in[digit] * part;
}

// The letters of the numerals 1 to n; n below 1 counts nothing. The number 0, counted in
// by units, tens and hund, has only the digit 0, which adds no letter.
// Time: O(1), a handful of divisions by constants.
static Letters roman_freq(int32_t n)
{
    Letters letters{0, 0, 0, 0, 0};
    if (n < 1)
        return letters;
    const int64_t count = static_cast<int64_t>(n) + 1;
    units(letters, count);
    tens(letters, count);
    hund(letters, count);
    return letters;
}

static void write_about()
{
    out_format("Reads numbers n (each from %" PRId32 " to %" PRId32 ") until a 0 and writes,\n"
               "for each, how many of the letters i, v, x, l and c it takes to write 1 to n in\n"
               "roman numerals; a negative n counts nothing.\n"
               "\n"
               "Example: echo 4 0 | %s   writes   4: 7 i, 1 v, 0 x, 0 l, 0 c\n",
               INT32_MIN, INT32_MAX, program_name);
}

constexpr size_t max_line = 6 * max_decimal + 21; // six numbers and 21 bytes of text

// "%d: %" PRId64 " i, %" PRId64 " v, %" PRId64 " x, %" PRId64 " l, %" PRId64 " c\n"
static void write_counts(int32_t n, const Letters &letters)
{
    char *at = out_room(max_line);
    at = put_i64(at, n);
    at = put_text(at, ": ");
    at = put_i64(at, letters.i);
    at = put_text(at, " i, ");
    at = put_i64(at, letters.v);
    at = put_text(at, " v, ");
    at = put_i64(at, letters.x);
    at = put_text(at, " x, ");
    at = put_i64(at, letters.l);
    at = put_text(at, " l, ");
    at = put_i64(at, letters.c);
    out_done(put_text(at, " c\n"));
}

// The lines of n from 1 to cached_numbers - 1, each kept once it has been written: where
// numbers repeat (the classic range is 1 to 1000), one copy of a line replaces counting and
// formatting, and a line is copied as a whole width, whatever its length. The longest are
// of 45 bytes ("4095: 5733 i, 2047 v, 6145 x, 2050 l, 6006 c\n"): no count passes 6145.
constexpr int32_t cached_numbers = 4096;
constexpr size_t line_width = 64;
alignas(line_width) static char cached_line[cached_numbers][line_width];
static uint8_t cached_length[cached_numbers]; // 0: not written yet

static bool cacheable(int32_t n)
{
    return static_cast<uint32_t>(n) < static_cast<uint32_t>(cached_numbers);
}

// Copies the line of n when it has been kept. The line is written and kept by the loop in
// main, write_counts called from there alone: with a second call in the cache's code, the
// compiler left write_counts and roman_freq out of line, 8% slower on n over the whole
// 32-bit range, where no number comes again.
static inline bool copy_line(int32_t n)
{
    const size_t slot = static_cast<size_t>(n);
    if (cached_length[slot] == 0)
        return false;
    char *at = out_room(line_width);
    std::memcpy(at, cached_line[slot], line_width);
    out_done(at + cached_length[slot]);
    return true;
}

// Keeps the line of n just written, which began at output_used = `before` unless the
// buffer was flushed first (one out_room: the line is in one piece), and then at 0. Out
// of line: the loop stays small.
[[gnu::noinline]] static void keep_line(int32_t n, size_t before)
{
    const size_t slot = static_cast<size_t>(n);
    const size_t begin = output_used >= before ? before : 0;
    const size_t length = output_used - begin;
    std::memcpy(cached_line[slot], output_buffer + begin, length);
    cached_length[slot] = static_cast<uint8_t>(length);
}

int main(int argc, char **argv)
{
    start(argc, argv);
    int32_t n;
    while (read_int(n) && n != 0) {
        if (!cacheable(n) || !copy_line(n)) {
            const size_t before = output_used;
            write_counts(n, roman_freq(n));
            if (cacheable(n))
                keep_line(n, before);
        }
        end_case();
    }
    return finish();
}
