// swapcount: reads lists, each a count n and n values, until the count 0, and writes for
// each list its number of swap maps: the sequences of exactly as many neighbour exchanges
// as a bubble sort makes that leave the list in non-decreasing order, sequences told apart
// by the positions they exchange.
//
// Every exchange of such a sequence removes one out-of-order pair, so equal values never
// cross: the list counts like the permutation that numbers its values in order, equal
// values left to right, and a permutation's swap maps are its reduced words. They are
// counted exactly in unsigned 128 bits:
// - independent blocks (no out-of-order pair crosses a boundary) interleave freely, so
//   their counts combine with the multinomial of their exchange counts;
// - a short block is counted by the plain layer-by-layer sum over the arrangements it
//   passes through (`count_layers`);
// - a longer one by the Lascoux-Schützenberger transition (`count_transition`), which
//   rewrites a permutation's count as a sum of counts of other permutations of the same
//   length, down to leaves with one descent (Grassmannian, or whose inverse is) or a
//   weakly decreasing code (dominant); a leaf's reduced words correspond one to one to
//   the standard Young tableaux of the shape given by its sorted code, counted by the
//   hook length formula (`count_tableaux`).
//
// Every partial count is a term or a factor (the others at least 1) of the answer, so the
// first partial count that passes 2^128 - 1 proves the answer does too.
//
// Budgets, per case: a list of at most 2^22 values (about 130 MiB with its working copies);
// at most 2^22 arrangements in a layer of the plain sum; at most 2^18 remembered
// transition results holding at most 2^24 list entries (about 100 MiB); at most 2^20
// steps of transition work (about a tenth of a second; every list of 12 values needs
// under 2^18); chains of at most 1000 transitions, which keeps the recursion's stack
// small (the recursive functions keep their helpers out of line for that). A case beyond one of
// them, or whose count passes 2^128 - 1, ends the run with a message naming the case,
// after the answers before it.
//
// Bad input (a token that is not a decimal integer in the 32-bit range, the end of the
// input inside a list), or a failed read or write ends the run with a one-line message
// on standard error and exit status 1, after the answers of the complete cases before it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <unordered_map>
#include <vector>

__extension__ typedef unsigned __int128 u128;
typedef std::vector<uint32_t> perm; // a permutation of 0 .. size-1

static const u128 U128_MAX = ~static_cast<u128>(0);
static const size_t MAX_LIST = size_t{1} << 22;
static const size_t MAX_LAYER = size_t{1} << 22;
static const size_t MAX_MEMO_ENTRIES = size_t{1} << 18;
static const size_t MAX_MEMO_VALUES = size_t{1} << 24;
static const uint64_t MAX_WORK = uint64_t{1} << 20;
static const size_t MAX_DEPTH = 1000;

static int64_t cas = 1;        // number of the case being read or answered
static size_t layer_max_size = 6;    // blocks up to this size use the plain layer sum

static std::map<perm, u128> memo; // transition results of the current case
static size_t memo_values = 0;
static uint64_t work = 0;
static size_t depth = 0; // transitions under way, one inside another

constexpr const char *program_name = "swapcount";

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

// Reads the n values of a list, storing them as they arrive: a count far beyond the
// values that follow allocates only for the values read.
static std::vector<int32_t> read_list(int32_t n)
{
    std::vector<int32_t> list;
    for (int32_t k = 0; k < n; k++) {
        if (list.size() == MAX_LIST)
            fail("case %lld: a list of %d values is longer than the %zu values this program keeps",
                 static_cast<long long>(cas), n, MAX_LIST);
        int32_t value;
        if (!read_int(value))
            fail("input ends inside a list of %d values (%d read)", n, k);
        list.push_back(value);
    }
    return list;
}

[[noreturn]] static void too_large()
{
    fail("case %lld: the number of swap maps passes 2^128 - 1", static_cast<long long>(cas));
}

[[noreturn]] static void over_budget(const char *what)
{
    fail("case %lld: counting the swap maps needs more than %s", static_cast<long long>(cas), what);
}

static u128 add(u128 a, u128 b)
{
    if (b > U128_MAX - a)
        too_large();
    return a + b;
}

static u128 mul(u128 a, u128 b)
{
    if (a != 0 && b > U128_MAX / a)
        too_large();
    return a * b;
}

static u128 gcd(u128 a, u128 b)
{
    while (b != 0) {
        u128 t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// C(a, b). Time: O(min(b, a - b)) steps, fewer than 200 before a growing partial result
// passes 2^128. Exact: after dividing out g = gcd(c, i), i / g divides a - b + i because
// c * (a - b + i) / i is the integer C(a - b + i, i); every partial result is at most the
// final one.
__attribute__((noinline)) static u128 binomial(uint64_t a, uint64_t b)
{
    b = std::min(b, a - b);
    u128 c = 1;
    for (uint64_t i = 1; i <= b; i++) {
        if (c >> 64 == 0) { // the product fits: divide it as it is
            c = c * (a - b + i) / i;
            continue;
        }
        u128 g = gcd(c, i);
        c = mul(c / g, (a - b + i) / (i / g));
    }
    return c;
}

// Exchanges the values at positions i and i + 1 of an arrangement packed 4 bits a value.
static uint64_t swap(uint64_t arrangement, size_t i)
{
    uint64_t flip = ((arrangement >> (4 * i)) ^ (arrangement >> (4 * i + 4))) & 15;
    return arrangement ^ (flip << (4 * i)) ^ (flip << (4 * i + 4));
}

// Counts the pairs p < q with list[p] > list[q] (signed), which is the number of
// exchanges a bubble sort makes, by a merge sort of a working copy. Time: O(n log n).
static uint64_t bub_srt(size_t n, const int32_t *list)
{
    if (n <= 16) { // short lists: count the pairs directly, without allocating
        uint64_t pairs = 0;
        for (size_t p = 0; p < n; p++)
            for (size_t q = p + 1; q < n; q++)
                pairs += list[p] > list[q];
        return pairs;
    }
    std::vector<int32_t> copy(list, list + n), merged(n);
    uint64_t count = 0;
    for (size_t width = 1; width < n; width *= 2) {
        for (size_t lo = 0; lo + width < n; lo += 2 * width) {
            size_t mid = lo + width, hi = std::min(n, lo + 2 * width);
            size_t i = lo, j = mid, out = lo;
            while (i < mid && j < hi) {
                if (copy[j] < copy[i]) { // every value left in the left half is greater
                    count += mid - i;
                    merged[out++] = copy[j++];
                } else {
                    merged[out++] = copy[i++];
                }
            }
            while (i < mid)
                merged[out++] = copy[i++];
            while (j < hi)
                merged[out++] = copy[j++];
            std::copy(merged.begin() + static_cast<std::ptrdiff_t>(lo),
                      merged.begin() + static_cast<std::ptrdiff_t>(hi),
                      copy.begin() + static_cast<std::ptrdiff_t>(lo));
        }
    }
    return count;
}

// Numbers the values in order, equal values left to right.
static perm relabel(const std::vector<int32_t> &list)
{
    perm w(list.size());
    if (list.size() <= 16) { // short lists: rank each value by counting
        for (size_t i = 0; i < list.size(); i++)
            for (size_t j = 0; j < list.size(); j++)
                w[i] += list[j] < list[i] || (list[j] == list[i] && j < i);
        return w;
    }
    std::vector<uint32_t> order(list.size());
    for (size_t i = 0; i < order.size(); i++)
        order[i] = static_cast<uint32_t>(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](uint32_t a, uint32_t b) { return list[a] < list[b]; });
    for (size_t r = 0; r < order.size(); r++)
        w[order[r]] = static_cast<uint32_t>(r);
    return w;
}

// The Lehmer code: code[i] = number of j > i with w[j] < w[i]. Time: O(k log k) with a
// Fenwick tree over the values already passed.
__attribute__((noinline)) static std::vector<uint64_t> lehmer_code(const perm &w)
{
    size_t k = w.size();
    std::vector<uint32_t> tree(k + 1, 0);
    std::vector<uint64_t> code(k);
    for (size_t i = k; i-- > 0;) {
        uint64_t below = 0;
        for (size_t x = w[i]; x > 0; x -= x & (~x + 1))
            below += tree[x];
        code[i] = below;
        for (size_t x = w[i] + 1; x <= k; x += x & (~x + 1))
            tree[x]++;
    }
    return code;
}

// Number of standard Young tableaux of the shape with the given rows (any order, zeros
// allowed), by the hook length formula f = N! / (product of the hooks).
// With the rows as the longer side (f is the same for the transposed shape), the first
// row's cells right of the second row's end have hooks 1 .. lambda1 - lambda2, which
// cancel from N!; what remains is fewer than 2m + 2 * lambda2 numbers, m being the cells
// below the first row. A shape of r >= 130 rows holds the hook (lambda1, 1^(r-1)) with
// at least C(2r - 2, r - 1) >= 2^128 tableaux, and a second row of more than 140 cells
// holds (lambda2, lambda2) with Catalan(lambda2) > 2^128 tableaux: both are too large
// before anything is computed, so the rest is at most 129 * 140 cells.
__attribute__((noinline)) static u128 count_tableaux(std::vector<uint64_t> rows)
{
    std::sort(rows.begin(), rows.end(), std::greater<uint64_t>());
    while (!rows.empty() && rows.back() == 0)
        rows.pop_back();
    if (rows.size() <= 1)
        return 1;
    if (std::min<uint64_t>(rows.size(), rows[0]) >= 130)
        too_large();
    if (rows.size() > rows[0]) { // transpose: fewer than 130 columns, each found by bisection
        std::vector<uint64_t> columns(rows[0]);
        for (uint64_t j = 0; j < columns.size(); j++)
            columns[j] = static_cast<uint64_t>(
                std::partition_point(rows.begin(), rows.end(), [j](uint64_t len) { return len > j; }) -
                rows.begin());
        rows = columns;
    }
    if (rows[1] > 140)
        too_large();
    uint64_t total = 0;
    for (uint64_t len : rows)
        total += len;
    uint64_t width = rows[1]; // columns that reach below the first row
    std::vector<uint64_t> height(width, 0);
    for (uint64_t j = 0; j < width; j++)
        for (uint64_t len : rows)
            if (len > j)
                height[j]++;
    std::vector<u128> numer, denom;
    for (uint64_t t = rows[0] - width + 1; t <= total; t++)
        numer.push_back(t);
    for (size_t i = 0; i < rows.size(); i++)
        for (uint64_t j = 0; j < std::min<uint64_t>(rows[i], width); j++)
            denom.push_back((rows[i] - j - 1) + (height[j] - i - 1) + 1);
    double log2f = 0; // an estimate to refuse hopeless shapes before the exact division
    for (u128 x : numer)
        log2f += std::log2(static_cast<double>(x));
    for (u128 x : denom)
        log2f -= std::log2(static_cast<double>(x));
    if (log2f > 130)
        too_large();
    // Each prime power of a hook is taken from the numbers it divides; after d /= gcd(d, x)
    // and x /= gcd, the two share no prime, so one pass clears d since f is an integer.
    for (u128 d : denom)
        for (size_t i = 0; d > 1 && i < numer.size(); i++) {
            u128 g = gcd(d, numer[i]);
            d /= g;
            numer[i] /= g;
        }
    u128 f = 1;
    for (u128 x : numer)
        f = mul(f, x);
    return f;
}

static u128 count_perm(const perm &w);

// The plain count: the arrangements between the block and the sorted order are counted
// layer by layer from the block down, each arrangement's count being the number of
// exchange sequences reaching it; every exchange of an out-of-order neighbour pair lowers
// the out-of-order pairs by one, so layers never meet. A block of at most 16 values packs
// into 64 bits, 4 bits a value; a layer is a sorted array of (arrangement, count).
// Time: O(states * k * log states).
__attribute__((noinline)) static u128 count_layers(const perm &w)
{
    size_t k = w.size();
    uint64_t start = 0;
    for (size_t i = 0; i < k; i++)
        start |= uint64_t{w[i]} << (4 * i);
    static std::vector<std::pair<uint64_t, u128>> layer, next; // kept for their capacity
    layer.assign(1, {start, 1});
    for (;;) {
        next.clear();
        for (const auto &[code, ways] : layer)
            for (size_t i = 0; i + 1 < k; i++) {
                uint64_t left = (code >> (4 * i)) & 15, right = (code >> (4 * i + 4)) & 15;
                if (left < right)
                    continue;
                next.emplace_back(swap(code, i), ways);
            }
        if (next.empty())
            return layer[0].second; // the sorted arrangement, the only one left
        if (next.size() > MAX_LAYER)
            over_budget("the 4194304 arrangements a layer may hold");
        std::sort(next.begin(), next.end(),
                  [](const auto &a, const auto &b) { return a.first < b.first; });
        layer.clear();
        for (const auto &[code, ways] : next) {
            if (!layer.empty() && layer.back().first == code)
                layer.back().second = add(layer.back().second, ways);
            else
                layer.emplace_back(code, ways);
        }
    }
}

// A leaf of the transition: w has at most one descent, or w^-1 has (Grassmannian), or its
// code is weakly decreasing (dominant). Then its reduced words match the standard Young
// tableaux of the sorted code's shape, the same shape for w and w^-1 up to transposing.
__attribute__((noinline)) static bool is_leaf(const perm &w, const std::vector<uint64_t> &code)
{
    size_t k = w.size(), descents = 0, inverse_descents = 0;
    std::vector<uint32_t> where(k);
    for (size_t i = 0; i < k; i++)
        where[w[i]] = static_cast<uint32_t>(i);
    bool dominant = true;
    for (size_t i = 0; i + 1 < k; i++) {
        descents += w[i] > w[i + 1];
        inverse_descents += where[i] > where[i + 1];
        dominant = dominant && code[i] >= code[i + 1];
    }
    return descents <= 1 || inverse_descents <= 1 || dominant;
}

// The transition (Lascoux-Schützenberger): with r the last descent of w, s the last
// position after r holding a value below w[r], and v = w with r and s exchanged,
// the reduced words of w correspond one to one to those of the permutations v t(i, r),
// i < r, v[i] < v[r] and no value of v between them at a position between them (these
// have w's length). Where there is no such i, w is first written as 1 x w (a fixed value
// in front, which changes no count). Time: O(k) a step, plus the children.
static u128 count_transition(perm w)
{
    size_t k = w.size();
    work += k;
    if (work > MAX_WORK)
        over_budget("the 1048576 steps of work a case may take");
    size_t r = k - 1;
    while (w[r - 1] < w[r])
        r--;
    r--;
    size_t s = k - 1;
    while (w[s] > w[r])
        s--;
    std::swap(w[r], w[s]);
    bool any = false;
    for (size_t i = 0; i < r && !any; i++)
        any = w[i] < w[r];
    if (!any) {
        w.insert(w.begin(), 0);
        for (size_t i = 1; i <= k; i++)
            w[i]++;
        r++;
    }
    u128 sum = 0;
    int64_t between = -1; // the largest value below v[r] seen between i and r
    for (size_t i = r; i-- > 0;) {
        if (w[i] > w[r] || static_cast<int64_t>(w[i]) < between)
            continue;
        between = w[i];
        std::swap(w[i], w[r]);
        sum = add(sum, count_perm(w));
        std::swap(w[i], w[r]);
    }
    return sum;
}

// The count of a block: a permutation with no split point, at least 2 values, and its
// code. The tableaux of its code's shape are at most its count (the Schur expansion of
// its Stanley symmetric function holds that shape once), so for a block of the list
// itself a shape with more than 2^128 - 1 tableaux ends the case before any transition.
static u128 count_block(const perm &w, const std::vector<uint64_t> &code)
{
    if (w.size() <= layer_max_size && w.size() <= 16)
        return count_layers(w);
    auto known = memo.find(w);
    if (known != memo.end())
        return known->second;
    bool leaf = is_leaf(w, code);
    u128 count = leaf || depth == 0 ? count_tableaux(code) : 0;
    if (!leaf) {
        if (++depth > MAX_DEPTH)
            over_budget("a chain of 1000 transitions");
        count = count_transition(w);
        depth--;
    }
    memo_values += w.size();
    if (memo.size() >= MAX_MEMO_ENTRIES || memo_values > MAX_MEMO_VALUES)
        over_budget("the 262144 results or 16777216 values it may remember");
    memo.emplace(w, count);
    return count;
}

// The count of a permutation: its blocks (where the first j values are 0 .. j-1, no
// out-of-order pair crosses) counted apart, their exchange sequences interleaved freely:
// the product of the block counts times the multinomial of their lengths.
static u128 count_perm(const perm &w)
{
    u128 count = 1;
    uint64_t length = 0;
    size_t start = 0;
    uint32_t top = 0;
    for (size_t j = 0; j < w.size(); j++) {
        top = std::max(top, w[j]);
        if (top != j)
            continue;
        if (j > start) {
            perm block(w.begin() + static_cast<std::ptrdiff_t>(start),
                       w.begin() + static_cast<std::ptrdiff_t>(j + 1));
            for (uint32_t &x : block)
                x -= static_cast<uint32_t>(start);
            std::vector<uint64_t> code = lehmer_code(block);
            uint64_t pairs = 0;
            for (uint64_t c : code)
                pairs += c;
            length += pairs;
            count = mul(count, binomial(length, pairs));
            count = mul(count, count_block(block, code));
        }
        start = j + 1;
    }
    return count;
}

// The number of swap maps of the list with r exchanges still to make, r being the
// list's exchange count: the blocks' own exchange counts, which count_perm finds as it
// splits the list, add up to r.
static u128 try1(const std::vector<int32_t> &list, uint64_t r)
{
    memo.clear();
    memo_values = 0;
    work = 0;
    depth = 0;
    (void)r;
    return count_perm(relabel(list));
}

static void write_about()
{
    out_format("Reads lists, each a count n and n values (each from %" PRId32 " to %" PRId32 "),\n"
               "until the count 0, and writes, for each, the number of shortest sequences of\n"
               "neighbour exchanges that sort it (lists of up to %zu values, counts below\n"
               "2^128).\n"
               "\n"
               "Example: echo 3 3 2 1 0 | %s   writes\n"
               "There are 2 swap maps for input data set 1.\n",
               INT32_MIN, INT32_MAX, MAX_LIST, program_name);
}

// "There are %s swap maps for input data set %d.\n"
static void write_answer(u128 answer)
{
    out_str("There are ");
    out_u128(answer);
    out_str(" swap maps for input data set ");
    out_i64(cas);
    out_str(".\n");
}

int main(int argc, char **argv)
{
    start(argc, argv);
    int32_t n;
    while (read_int(n) && n != 0) {
        u128 answer = 0;
        if (n > 0) {
            std::vector<int32_t> list = read_list(n);
            uint64_t exchanges = bub_srt(list.size(), list.data());
            if (exchanges != 0)
                answer = try1(list, exchanges);
        }
        write_answer(answer);
        end_case();
        cas++;
    }
    return finish();
}
