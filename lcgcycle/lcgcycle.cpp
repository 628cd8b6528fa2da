// lcgcycle: reads groups of four numbers, multiplier a, increment c, modulus m and seed,
// until 0 0 0 0, and writes for each the length of the cycle that the sequence
// x -> (a*x + c) rem m falls into, the remainder truncated toward zero (sign of the
// dividend), values before the cycle not counted: "Case 1: 6".
//
// Any 32-bit a, c, seed and m != 0 are answered exactly in constant memory. With M = |m|
// (x rem m = x rem M) the residue r = x mod M in [0, M) follows the plain affine map
// r -> (a*r + c) mod M whatever the signs, since x' = a*x + c - q*M. Its eventual period L
// comes from number theory (`residue_period`). After the first step every value lies in
// (-M, M) and is r or r - M: the residue and a sign bit. One lap of the residue cycle maps
// the sign bit by a function S of one bit, so the cycle of values is L or 2L long, 2L
// exactly when S is the negation (`sign_flips`), which needs a < 0, L odd, and no residue
// of the cycle outside a range: the only case that walks (at most L steps, about 2 ns
// each), or, when few residues lie outside, looks each one up on the cycle.
//
// Input is any white-space separated sequence of decimal integers in the 32-bit range.
// The end of the input where a group would begin ends the run as 0 0 0 0 does. A group cut
// short, a token that is not a decimal integer, a modulus of 0, or a failed read or write
// ends the run with a one-line message on standard error and exit status 1, after the
// answers of the complete cases before it.
#include <cinttypes>
#include <cstdint>

__extension__ typedef unsigned __int128 u128;

constexpr const char *program_name = "lcgcycle";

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

// Reads multiplier, increment, modulus and seed into slots 0 to 3. Returns false at the
// end of the input before a group.
static bool read_group(int32_t slot[4])
{
    if (!read_int(slot[0]))
        return false;
    for (int k = 1; k < 4; k++)
        if (!read_int(slot[k]))
            fail("input ends inside a group of four numbers (%d read)", k);
    return true;
}

// Primes below 46341 > sqrt(2^31): enough to factor every modulus and every p - 1.
static uint32_t small_prime[4800];
static int small_primes;

static void sieve()
{
    static bool composite[46341];
    for (uint32_t i = 2; i < 46341; i++) {
        if (composite[i])
            continue;
        small_prime[small_primes++] = i;
        for (uint32_t j = i * i; j < 46341; j += i)
            composite[j] = true;
    }
}

// Splits n <= 2^31 into at most 10 distinct primes (their product passes 2^31 at 11).
// Time: O(sqrt(n) / log n) divisions.
static int factor(uint64_t n, uint64_t prime[10], int power[10])
{
    int count = 0;
    for (int i = 0; i < small_primes && uint64_t{small_prime[i]} * small_prime[i] <= n; i++) {
        uint64_t p = small_prime[i];
        if (n % p)
            continue;
        prime[count] = p;
        power[count] = 0;
        while (n % p == 0) {
            n /= p;
            power[count]++;
        }
        count++;
    }
    if (n > 1) {
        prime[count] = n;
        power[count++] = 1;
    }
    return count;
}

// x * y mod q for x, y < q <= 2^31: exact, the product stays below 2^62.
static uint64_t mul_mod(uint64_t x, uint64_t y, uint64_t q)
{
    if (q <= 65536)
        return static_cast<uint32_t>(x * y) % static_cast<uint32_t>(q);
    return x * y % q;
}

// The affine map y -> mul*y + add modulo q.
struct Affine {
    uint64_t mul, add;
};

// f after g.
static Affine compose(Affine f, Affine g, uint64_t q)
{
    return {mul_mod(f.mul, g.mul, q), (mul_mod(f.mul, g.add, q) + f.add) % q};
}

// f applied n times, by repeated squaring. Time: O(log n).
static Affine power_of(Affine f, uint64_t n, uint64_t q)
{
    Affine result = {1 % q, 0};
    for (; n; n >>= 1) {
        if (n & 1)
            result = compose(f, result, q);
        f = compose(f, f, q);
    }
    return result;
}

static uint64_t apply(Affine f, uint64_t y, uint64_t q)
{
    return (mul_mod(f.mul, y, q) + f.add) % q;
}

static uint64_t gcd(uint64_t x, uint64_t y)
{
    while (y) {
        uint64_t t = x % y;
        x = y;
        y = t;
    }
    return x;
}

// Period of y under f modulo q = p^e, p not dividing f.mul: f is then a bijection of the
// p^e residues, an element of the affine group of order p^(2e-1) (p-1), so the period
// divides that order; strip from it each prime factor that still leaves y in place.
// Time: O(log q) compositions per prime factor of p^(2e-1) (p-1).
static uint64_t orbit_period(Affine f, uint64_t y, uint64_t p, int e, uint64_t q)
{
    uint64_t prime[12];
    int power[12];
    int count = factor(p - 1, prime, power);
    prime[count] = p;
    power[count++] = 2 * e - 1;
    uint64_t order = p - 1;
    for (int k = 1; k < 2 * e; k++)
        order *= p; // p^(2e-1) (p-1) < q^2 <= 2^62
    for (int i = 0; i < count; i++)
        for (int k = 0; k < power[i] && apply(power_of(f, order / prime[i], q), y, q) == y; k++)
            order /= prime[i];
    return order;
}

// Eventual period of r under the affine map f modulo M: r reaches its cycle within 31
// steps (modulo p^e, a multiplier divisible by p makes the map constant after e steps;
// otherwise it is a bijection), and the period modulo M is the least common multiple of
// the periods modulo its prime powers (the sequence modulo M is the tuple of those).
// Sets `on_cycle` to the residue 31 steps on, which lies on the cycle. The result is at
// most M.
static uint64_t residue_period(Affine f, uint64_t r, uint64_t modulus, uint64_t &on_cycle)
{
    r = apply(power_of(f, 31, modulus), r, modulus);
    on_cycle = r;
    uint64_t prime[10];
    int power[10];
    int count = factor(modulus, prime, power);
    uint64_t period = 1;
    for (int i = 0; i < count; i++) {
        uint64_t q = 1;
        for (int k = 0; k < power[i]; k++)
            q *= prime[i];
        Affine g = {f.mul % q, f.add % q};
        if (g.mul % prime[i] == 0)
            continue; // constant modulo q from here on: period 1
        uint64_t part = orbit_period(g, r % q, prime[i], power[i], q);
        period = period / gcd(period, part) * part;
    }
    return period;
}

// One step of the affine map f modulo M <= 2^31 by Shoup's multiplication: the quotient
// of mul*y by M from a reciprocal of mul/M precomputed to 64 bits is short by at most 1,
// so one correction makes the product exact; no division per step.
struct Stepper {
    uint64_t mul, add, modulus, shoup;
};

static Stepper stepper(Affine f, uint64_t modulus)
{
    return {f.mul, f.add, modulus,
            static_cast<uint64_t>((static_cast<u128>(f.mul) << 64) / modulus)};
}

static uint64_t step(const Stepper &g, uint64_t y)
{
    uint64_t q = static_cast<uint64_t>((static_cast<u128>(y) * g.shoup) >> 64);
    uint64_t t = g.mul * y - q * g.modulus; // in [0, 2M)
    t -= t >= g.modulus ? g.modulus : 0;
    t += g.add;
    return t - (t >= g.modulus ? g.modulus : 0);
}

// Steps for `cycle_meets` with B baby steps for W residues outside, or 0 to walk instead:
// B is the power of 2 nearest above sqrt(W length), at most 2^16, and the search must
// cost under a quarter of one lap.
static uint64_t baby_steps(uint64_t outside, uint64_t length)
{
    uint64_t baby = 256;
    const u128 product = static_cast<u128>(outside) * length;
    while (baby < (uint64_t{1} << 16) && static_cast<u128>(baby) * baby < product)
        baby *= 2;
    if (baby >= length || static_cast<u128>(outside) * (length / baby + 2) + baby >= length / 4)
        return 0;
    return baby;
}

// Whether a residue outside [lo, hi] lies on the cycle of `length` residues through
// `start`, by baby steps and giant steps: the first B residues of the cycle go into a
// hash set; a residue v outside lies on the cycle exactly when it returns after `length`
// steps (so that it lies on some cycle) and one of v, f^B(v), f^2B(v), ... up to one lap
// meets the set (then v lies on the same cycle). Time: O(B + W length / B) steps for the W
// residues outside; memory fixed (512 KiB).
static bool cycle_meets(Affine f, uint64_t modulus, uint64_t start, uint64_t length,
                        uint64_t lo, uint64_t hi, uint64_t baby)
{
    static uint32_t slot[uint64_t{1} << 17]; // a residue plus 1; 0 marks an empty slot
    const uint64_t mask = 2 * baby - 1;
    auto home = [mask](uint64_t v) { return ((v * 0x9E3779B97F4A7C15u) >> 40) & mask; };
    std::memset(slot, 0, (mask + 1) * sizeof slot[0]);
    const Stepper next = stepper(f, modulus);
    for (uint64_t i = 0, y = start; i < baby; i++, y = step(next, y)) {
        uint64_t k = home(y);
        while (slot[k] != 0 && slot[k] != y + 1)
            k = (k + 1) & mask;
        slot[k] = static_cast<uint32_t>(y + 1);
    }
    const Stepper giant = stepper(power_of(f, baby, modulus), modulus);
    const Affine lap = power_of(f, length, modulus);
    auto on_cycle = [&](uint64_t v) {
        if (apply(lap, v, modulus) != v)
            return false;
        for (uint64_t j = 0; j <= length / baby + 1; j++, v = step(giant, v))
            for (uint64_t k = home(v); slot[k] != 0; k = (k + 1) & mask)
                if (slot[k] == v + 1)
                    return true;
        return false;
    };
    for (uint64_t v = 0; v < lo; v++)
        if (on_cycle(v))
            return true;
    for (uint64_t v = hi + 1; v < modulus; v++)
        if (on_cycle(v))
            return true;
    return false;
}

static int64_t floor_div(int64_t x, int64_t y) // y > 0
{
    return x >= 0 ? x / y : -((-x + y - 1) / y);
}

// Whether one lap of the residue cycle (`length` residues from `start`) turns every sign
// into the other. For a value r or r - M, the next value is negative when a*r + c < 0,
// resp. a*(r - M) + c < 0, and its residue is not 0. Over one step the sign bit is thus
// mapped by a constant (one of the two ways gives 0 or both the same sign) or, for a < 0
// only, by the negation (r - M gives a*(r-M) + c > a*r + c). Any constant step makes the
// lap constant; otherwise the lap is length negations, a negation when length is odd.
// The step is a negation exactly for lo <= r <= hi below. Walks the cycle in eight
// interleaved chains. Time: O(length), stops soon after the first residue outside
// [lo, hi] (checked after blocks of 16 steps of each chain, growing to 2^16); when few lie
// outside, `cycle_meets` looks for them on the cycle instead, in far fewer steps.
static bool sign_flips(int64_t a, int64_t c, Affine f, uint64_t modulus, uint64_t start,
                       uint64_t length)
{
    if (a >= 0 || length % 2 == 0)
        return false;
    const int64_t m = static_cast<int64_t>(modulus), shift = floor_div(c, -a);
    const int64_t lo = shift + 1 > 1 ? shift + 1 : 1; // a*r + c < 0, and r != 0
    const int64_t hi = m + shift < m - 1 ? m + shift : m - 1; // a*(r - M) + c >= 0
    if (lo > hi)
        return false;
    const uint64_t low = static_cast<uint64_t>(lo), span = static_cast<uint64_t>(hi - lo);
    if (uint64_t baby = baby_steps(modulus - span - 1, length))
        return !cycle_meets(f, modulus, start, length, low, low + span, baby);

    const int chains = 8;
    const Stepper next = stepper(f, modulus);
    uint64_t r[chains];
    const uint64_t stride = length / chains;
    Affine jump = power_of(f, stride, modulus);
    r[0] = start;
    for (int k = 1; k < chains; k++)
        r[k] = apply(jump, r[k - 1], modulus);
    for (uint64_t done = 0, most = 16; done < stride; most = most < 65536 ? 2 * most : most) {
        uint64_t block = stride - done < most ? stride - done : most, outside = 0;
        for (uint64_t s = 0; s < block; s++)
            for (int k = 0; k < chains; k++) {
                outside |= static_cast<uint64_t>(r[k] - low > span);
                r[k] = step(next, r[k]);
            }
        if (outside)
            return false;
        done += block;
    }
    uint64_t y = r[chains - 1];
    for (uint64_t s = chains * stride; s < length; s++) {
        if (y - low > span)
            return false;
        y = apply(f, y, modulus);
    }
    return true;
}

// Length of the cycle that the sequence from seed falls into; modulus != 0. The result
// is at most 2|modulus| - 1 < 2^32.
static uint64_t func(int32_t multiplier, int32_t increment, int32_t modulus, int32_t seed)
{
    const int64_t m = modulus < 0 ? -int64_t{modulus} : modulus;
    const uint64_t um = static_cast<uint64_t>(m);
    auto residue = [m](int64_t v) { return static_cast<uint64_t>((v % m + m) % m); };
    Affine f = {residue(multiplier), residue(increment)};
    uint64_t start;
    uint64_t period = residue_period(f, residue(seed), um, start);
    return sign_flips(multiplier, increment, f, um, start, period) ? 2 * period : period;
}

static void write_about()
{
    out_format("Reads groups of four numbers (each from %" PRId32 " to %" PRId32 "),\n"
               "multiplier a, increment c, modulus m and seed, until 0 0 0 0, and writes, for\n"
               "each, the length of the cycle that x -> (a x + c) rem m falls into (m must not\n"
               "be 0).\n"
               "\n"
               "Example: echo 7 5 12 4 0 0 0 0 | %s   writes   Case 1: 6\n",
               INT32_MIN, INT32_MAX, program_name);
}

// "Case %" PRId64 ": %" PRIu64 "\n"
static void write_case(int64_t cas, uint64_t length)
{
    out_str("Case ");
    out_i64(cas);
    out_str(": ");
    out_u64(length);
    out_str("\n");
}

int main(int argc, char **argv)
{
    start(argc, argv);
    sieve();
    int32_t slot[4];
    for (int64_t cas = 1; read_group(slot); cas++) {
        if (slot[0] == 0 && slot[1] == 0 && slot[2] == 0 && slot[3] == 0)
            break;
        if (slot[2] == 0)
            fail("case %" PRId64 ": the modulus is 0, which leaves the remainder undefined", cas);
        write_case(cas, func(slot[0], slot[1], slot[2], slot[3]));
        end_case();
    }
    return finish();
}
