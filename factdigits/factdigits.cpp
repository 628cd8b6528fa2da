// factdigits: reads numbers n until it reads 0 and writes, for each, how often each of the
// digits 0 to 9 occurs in the decimal digits of n! (trailing zeros included).
//
// Input is any white-space separated sequence of decimal integers from -2147483648 to
// max_n; a negative n, like 1, has the census of the single digit 1. The end of the input
// where a number would begin ends the run as a 0 does. A token that is not a decimal
// integer, a number above max_n, or a failed read or write ends the run with a one-line
// message on standard error and exit status 1, after the answers before it.
//
// Method: n! is kept in decimal, nine digits to a 32-bit limb (base 10^9, least
// significant limb first), so the digits counted are read straight off the limbs. Up to
// table_n the factorials are built once, incrementally, and the census of every k! is
// kept; beyond it n! is a product tree whose large products go through a number-theoretic
// transform. The column lines of every census are kept as text, so a repeated n costs a
// look-up and two writes.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

__extension__ typedef unsigned __int128 u128;
typedef std::vector<uint32_t> Limbs; // base 10^9, least significant first, no zero on top

static const int32_t max_n = 100000;  // 100000! has 456574 digits
static const int32_t table_n = 3000;  // built incrementally up to here: ~20 ms for all of it
static const uint32_t base = 1000000000;

constexpr const char *program_name = "factdigits";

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
[[noreturn]] static void fail_with(const char *name, const char *format, va_list args)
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
static inline char *put_text(char *at, const char *text)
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

// v < 10^8 without leading zeros; writes 8 bytes, those past the digits being junk.
static inline char *put_short(char *at, uint32_t v)
{
    const uint64_t digits = eight_digits(v);
    const int zeros = std::countr_zero(digits | (uint64_t{1} << 56)) / 8; // at most 7
    const uint64_t text = (digits + ascii_zeros) >> (8 * zeros);
    std::memcpy(at, &text, 8);
    return at + 8 - zeros;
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

// Reads the next token as a decimal integer from lo to hi (lo <= 0 <= hi): an optional sign
// and at least one digit, leading zeros allowed. Returns false when the input ends before
// a token begins; any other token ends the run with a message naming it, as soon as it can
// no longer be such a number (a byte that is no digit, or one digit too many).
// A valid token that ends inside the buffer is parsed in place; anything else is read
// again from its first byte by read_number_bytewise.
[[maybe_unused]] static inline bool read_number(Number &number, int64_t lo, uint64_t hi)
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
    const unsigned digits = leading_digits(q);
    if (digits > 0) {
        magnitude = eight_digits_value(q, digits);
        q += digits;
    }
    if (digits == 8) {
        while (is_digit(*q)) {
            magnitude = magnitude * 10 + static_cast<uint64_t>(*q - '0');
            q++;
        }
    }
    // 19 digits cannot pass 2^64 - 1; a longer number is left to the bytewise reader.
    const uint64_t limit = negative ? uint64_t{0} - static_cast<uint64_t>(lo) : hi;
    if (q == input_end || !is_space(*q) || q == first_digit || q - significant > 19 ||
        magnitude > limit)
        return read_number_bytewise(number, lo, hi);
    last_token_line = input_line;
    last_token_name = input_name;
    if (*q == '\n')
        input_line++;
    input_next = q + 1;
    number.negative = negative && magnitude != 0;
    number.magnitude = magnitude;
    return true;
}

// read_number for a 32-bit value from lo to hi (lo <= 0 <= hi).
[[maybe_unused]] static inline bool read_int(int32_t &value, int32_t lo = INT32_MIN,
                                            int32_t hi = INT32_MAX)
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

// Multiplies x by a factor below 10^9 in place. Exact: a limb times the factor plus the
// carry stays below 10^18 + 10^9 < 2^64.
static void mul_small(Limbs &x, uint32_t factor)
{
    uint64_t carry = 0;
    for (uint32_t &limb : x) {
        uint64_t value = uint64_t(limb) * factor + carry;
        limb = static_cast<uint32_t>(value % base);
        carry = value / base;
    }
    while (carry != 0) {
        x.push_back(static_cast<uint32_t>(carry % base));
        carry /= base;
    }
}

// Schoolbook product, for operands where one side is short. Time: O(|a| |b|).
// Exact: a cell plus a limb product plus the carry stays below 10^9 + 10^18 + 2*10^9.
static Limbs mul_school(const Limbs &a, const Limbs &b)
{
    Limbs r(a.size() + b.size(), 0);
    for (size_t i = 0; i < a.size(); i++) {
        uint64_t carry = 0;
        for (size_t j = 0; j < b.size(); j++) {
            uint64_t value = r[i + j] + uint64_t(a[i]) * b[j] + carry;
            r[i + j] = static_cast<uint32_t>(value % base);
            carry = value / base;
        }
        for (size_t k = i + b.size(); carry != 0; k++) {
            uint64_t value = r[k] + carry;
            r[k] = static_cast<uint32_t>(value % base);
            carry = value / base;
        }
    }
    while (r.size() > 1 && r.back() == 0)
        r.pop_back();
    return r;
}

template <uint32_t P> static uint32_t power_mod(uint32_t x, uint64_t e)
{
    uint64_t result = 1, square = x;
    for (; e != 0; e >>= 1, square = square * square % P)
        if (e & 1)
            result = result * square % P;
    return static_cast<uint32_t>(result);
}

// In-place number-theoretic transform modulo the prime P (3 generates its multiplicative
// group; 2^23 divides P - 1 for the three primes used). Inverse when invert is set,
// scaled by 1/size. Time: O(size log size).
template <uint32_t P> static void ntt(std::vector<uint32_t> &a, bool invert)
{
    const size_t size = a.size();
    for (size_t i = 1, j = 0; i < size; i++) {
        size_t bit = size >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= size; len <<= 1) {
        uint32_t root = power_mod<P>(3, (P - 1) / len);
        if (invert)
            root = power_mod<P>(root, P - 2);
        std::vector<uint32_t> w(len / 2);
        w[0] = 1;
        for (size_t k = 1; k < len / 2; k++)
            w[k] = static_cast<uint32_t>(uint64_t(w[k - 1]) * root % P);
        for (size_t i = 0; i < size; i += len)
            for (size_t k = 0; k < len / 2; k++) {
                uint32_t u = a[i + k];
                uint32_t v = static_cast<uint32_t>(uint64_t(a[i + k + len / 2]) * w[k] % P);
                a[i + k] = u + v >= P ? u + v - P : u + v;
                a[i + k + len / 2] = u >= v ? u - v : u + P - v;
            }
    }
    if (invert) {
        uint64_t scale = power_mod<P>(static_cast<uint32_t>(size % P), P - 2);
        for (uint32_t &x : a)
            x = static_cast<uint32_t>(x * scale % P);
    }
}

// The cyclic convolution of a and b modulo P, in a transform of the given size.
template <uint32_t P>
static std::vector<uint32_t> convolve(const Limbs &a, const Limbs &b, size_t size)
{
    std::vector<uint32_t> fa(size, 0), fb(size, 0);
    for (size_t i = 0; i < a.size(); i++)
        fa[i] = a[i] % P;
    for (size_t i = 0; i < b.size(); i++)
        fb[i] = b[i] % P;
    ntt<P>(fa, false);
    ntt<P>(fb, false);
    for (size_t i = 0; i < size; i++)
        fa[i] = static_cast<uint32_t>(uint64_t(fa[i]) * fb[i] % P);
    ntt<P>(fa, true);
    return fa;
}

// Product by convolution modulo three primes, joined by the Chinese remainder theorem.
// Exact: a coefficient of the limb convolution is below min(|a|, |b|) * 10^18, under
// 2^17 * 10^18 < 2^78 for every product of max_n!, far below p1 p2 p3 > 2^86, so the
// residues determine it. Time: O(m log m), m = |a| + |b|.
static Limbs mul_ntt(const Limbs &a, const Limbs &b)
{
    const uint32_t p1 = 998244353, p2 = 167772161, p3 = 469762049;
    size_t size = 1;
    while (size < a.size() + b.size())
        size <<= 1;
    std::vector<uint32_t> r1 = convolve<p1>(a, b, size);
    std::vector<uint32_t> r2 = convolve<p2>(a, b, size);
    std::vector<uint32_t> r3 = convolve<p3>(a, b, size);
    const uint64_t inv_p1_mod_p2 = power_mod<p2>(p1 % p2, p2 - 2);
    const uint64_t inv_p1p2_mod_p3 = power_mod<p3>(static_cast<uint32_t>(uint64_t(p1) * p2 % p3), p3 - 2);
    const uint64_t p1p2 = uint64_t(p1) * p2;
    Limbs r(a.size() + b.size(), 0);
    u128 carry = 0;
    for (size_t i = 0; i < r.size(); i++) {
        // Garner: x = r1 + p1 t2 + p1 p2 t3 with t2 < p2, t3 < p3.
        uint64_t t2 = (r2[i] + p2 - r1[i] % p2) % p2 * inv_p1_mod_p2 % p2;
        uint64_t x12 = r1[i] + p1 * t2; // below p1 p2 < 2^58
        uint64_t t3 = (r3[i] + p3 - x12 % p3) % p3 * inv_p1p2_mod_p3 % p3;
        u128 value = u128(x12) + u128(p1p2) * t3 + carry;
        r[i] = static_cast<uint32_t>(value % base);
        carry = value / base;
    }
    while (r.size() > 1 && r.back() == 0)
        r.pop_back();
    return r;
}

// The product a b: schoolbook while one side is short, where it is the faster.
static Limbs mul(const Limbs &a, const Limbs &b)
{
    if (a.size() < 48 || b.size() < 48)
        return a.size() < b.size() ? mul_school(b, a) : mul_school(a, b);
    return mul_ntt(a, b);
}

// The product lo * (lo+1) * ... * hi (1 when lo > hi), halves multiplied together so
// that the operands of each product have about the same length.
// Time: O(d log^2 d) for d limbs of the result; 100000! in about 0.3 s.
static Limbs product(uint32_t lo, uint32_t hi)
{
    if (lo > hi || hi - lo < 32) {
        Limbs x{1};
        for (uint32_t k = lo; k <= hi; k++)
            mul_small(x, k);
        return x;
    }
    uint32_t mid = lo + (hi - lo) / 2;
    return mul(product(lo, mid), product(mid + 1, hi));
}

// Adds the decimal digits of x to the census: nine per limb, leading zeros included,
// except the top limb, whose leading zeros are not digits of the number.
static void count_digits(const Limbs &x, int32_t census[10])
{
    for (size_t i = 0; i + 1 < x.size(); i++) {
        uint32_t limb = x[i];
        for (int k = 0; k < 9; k++, limb /= 10)
            census[limb % 10]++;
    }
    uint32_t top = x.back();
    do
        census[top % 10]++;
    while ((top /= 10) != 0);
}

// The two column lines of a census, digits 0 to 4 and 5 to 9; a count wider than three
// characters widens its field.
static std::string format_census(const int32_t c[10])
{
    char lines[256]; // counts stay below 10^6 at max_n: each line is under 80 bytes
    std::snprintf(lines, sizeof lines,
                  "   (0)  %3d    (1)  %3d    (2)  %3d    (3)  %3d    (4)  %3d\n"
                  "   (5)  %3d    (6)  %3d    (7)  %3d    (8)  %3d    (9)  %3d\n",
                  c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9]);
    return lines;
}

static std::string census_text[max_n + 1]; // the column lines of k!, once computed (<16 MB)
static Limbs running{1};                   // built_to!, the top of the incremental table
static int32_t built_to = 0;

// The column lines of n! for 1 <= n <= max_n, computed once and then looked up.
static const std::string &census_lines(int32_t n)
{
    if (!census_text[n].empty())
        return census_text[n];
    if (n <= table_n) {
        while (built_to < n) {
            built_to++;
            mul_small(running, static_cast<uint32_t>(built_to));
            int32_t census[10] = {0};
            count_digits(running, census);
            census_text[built_to] = format_census(census);
        }
    } else {
        int32_t census[10] = {0};
        count_digits(product(2, static_cast<uint32_t>(n)), census);
        census_text[n] = format_census(census);
    }
    return census_text[n];
}

static void write_about()
{
    out_format("Reads numbers n (each from %" PRId32 " to %" PRId32 ") until a 0 and writes,\n"
               "for each, how often each digit 0 to 9 occurs in n! (a negative n counts as 1).\n"
               "\n"
               "Example: echo 10 0 | %s   writes\n"
               "10! --\n"
               "   (0)    2    (1)    0    (2)    1    (3)    1    (4)    0\n"
               "   (5)    0    (6)    1    (7)    0    (8)    2    (9)    0\n",
               INT32_MIN, max_n, program_name);
}

// Writes the three lines of one case, "%d! --\n" and the column lines of the census; a
// negative n has the census of 1! = 1.
static void write_case(int32_t n)
{
    out_i64(n);
    out_str("! --\n");
    const std::string &lines = census_lines(n < 1 ? 1 : n);
    out_bytes(lines.data(), lines.size());
}

int main(int argc, char **argv)
{
    start(argc, argv);
    int32_t n;
    while (read_int(n, INT32_MIN, max_n) && n != 0) {
        write_case(n);
        end_case();
    }
    return finish();
}
