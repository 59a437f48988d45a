/*
 * Routines for text, integers, file names and whole-file reads that keep no state between calls.
 * Comparing and trimming go byte by byte over views, and the case-blind equality test rests on the
 * ordering routine. Integer parsing takes off the sign and the base prefix first, then hands the
 * bare digits to one range-checked parser. The file-name routines are plain string work built on
 * two helpers that find the last separator and the extension's dot; only the existence test and
 * the reader touch the file system.
 */
#include "SysUtils.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vcl {

namespace {

char FoldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Digits of `base` only, the whole of `digits`, within the 64-bit range once signed.
bool ParseDigits(std::string_view digits, int base, bool negative, int64_t& value) {
    if (digits.empty()) return false;
    // Unsigned, so from_chars accepts no sign of its own: "+-5" fails once the caller has taken
    // the plus.
    uint64_t magnitude = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
    // from_chars stops quietly at the first foreign character, so the end is compared too; "12x"
    // would otherwise read as 12.
    if (ec != std::errc() || end != digits.data() + digits.size()) return false;
    constexpr uint64_t maxPositive = static_cast<uint64_t>(INT64_MAX);
    // The negative range reaches one further: 9223372036854775808 passes with a minus and fails
    // without.
    if (magnitude > maxPositive + (negative ? 1 : 0)) return false;
    // Negating while still unsigned wraps instead of overflowing, which lets 2^63 become
    // INT64_MIN.
    value = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
    return true;
}

size_t NameStart(const std::string& fileName) {
    size_t slash = fileName.rfind(PathDelim);
    return slash == std::string::npos ? 0 : slash + 1;
}

// The position of the extension's dot, or npos when the file name has none.
size_t ExtStart(const std::string& fileName) {
    size_t dot = fileName.rfind('.');
    // A dot left of the name belongs to a folder. One that opens the name counts, so ".profile" is
    // all extension.
    return (dot == std::string::npos || dot < NameStart(fileName)) ? std::string::npos : dot;
}

} // namespace

bool SameText(std::string_view a, std::string_view b) { return CompareText(a, b) == 0; }

bool IsValidIdent(std::string_view s) {
    const auto letter = [](char c) {
        // The cast matters: isalpha is undefined for a negative char, which bytes above 127 can
        // be.
        return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
    };
    return !s.empty() && letter(s[0]) && std::all_of(s.begin(), s.end(), [&](char c) {
        return letter(c) || std::isdigit(static_cast<unsigned char>(c));
    });
}

int CompareText(std::string_view a, std::string_view b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Compared as unsigned, bytes above 127 sort after ASCII whether or not char is signed.
        // Folding to lower case puts '_' (95) before the letters (from 97).
        auto ca = static_cast<unsigned char>(FoldCase(a[i]));
        auto cb = static_cast<unsigned char>(FoldCase(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    // With the common part equal, the shorter text sorts first: "Tab" before "TabRow".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::string UpperCase(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

std::string LowerCase(std::string_view s) {
    std::string r(s);
    std::transform(r.begin(), r.end(), r.begin(), FoldCase);
    return r;
}

// The result points into the caller's characters, so it must not outlive them; Trim makes a copy.
std::string_view TrimView(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::string Trim(std::string_view s) { return std::string(TrimView(s)); }

char HotkeyOf(std::string_view caption) {
    // The bound leaves room for the inner ++i, so a final ampersand marks nothing. That step also
    // skips the second half of a pair: "A&&B&c" passes over "&&" and gives 'C'.
    for (size_t i = 0; i + 1 < caption.size(); ++i)
        if (caption[i] == '&' && caption[++i] != '&')
            return static_cast<char>(std::toupper(static_cast<unsigned char>(caption[i])));
    return 0;
}

std::string StripHotkey(std::string_view caption) {
    std::string r;
    r.reserve(caption.size());
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&') {
            r += caption[i];
        } else if (i + 1 < caption.size() && caption[i + 1] == '&') {
            // "Save && E&xit" becomes "Save & Exit"; a single ampersand is dropped even at the
            // very end.
            r += '&';
            ++i;
        }
    }
    return r;
}

std::string IntToStr(int64_t value) { return std::to_string(value); }

bool TryStrToInt(const std::string& s, int64_t& value) {
    std::string_view v(s);
    bool negative = false;
    if (!v.empty() && (v.front() == '-' || v.front() == '+')) {
        negative = v.front() == '-';
        v.remove_prefix(1);
    }
    // The sign comes before the prefix, so "-$10" gives -16. A bare "$" leaves no digits and fails
    // in ParseDigits.
    if (!v.empty() && v.front() == '$') return ParseDigits(v.substr(1), 16, negative, value);
    if (v.size() > 1 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X'))
        return ParseDigits(v.substr(2), 16, negative, value);
    return ParseDigits(v, 10, negative, value);
}

int64_t StrToIntDef(const std::string& s, int64_t def) {
    int64_t value = 0;
    return TryStrToInt(s, value) ? value : def;
}

bool FileExists(const std::string& fileName) {
    struct stat st {};
    return !fileName.empty() && stat(fileName.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::string> ReadFileBytes(const std::string& fileName, size_t limit) {
    auto fail = [&](const std::string& reason) {
        return EReadError("Cannot read " + fileName + ": " + reason);
    };
    // Without blocking, so that a FIFO is refused instead of waited on.
    const int fd = open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    // ENOTDIR means that a part of the path used as a folder is something else, so nothing can
    // exist there. Other failures, such as a denied permission, are raised.
    if (fd < 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    if (fd < 0) throw fail(std::strerror(errno));
    // Closes the descriptor on every way out, including the throws below.
    struct TClose {
        int Fd;
        ~TClose() { close(Fd); }
    } closer{fd};
    struct stat st {};
    // Asks the open descriptor rather than the path, so the checks hold for the very file that is
    // read even if the path is replaced meanwhile.
    if (fstat(fd, &st) != 0) throw fail(std::strerror(errno));
    if (!S_ISREG(st.st_mode)) throw fail("not a regular file");
    const std::string tooLarge = "larger than " + std::to_string(limit) + " bytes";
    if (static_cast<uint64_t>(st.st_size) > limit) throw fail(tooLarge);
    std::string bytes;
    // Reserved only after the limit check, so a huge file cannot ask for huge memory. The size is
    // just a hint; the loop reads to the real end.
    bytes.reserve(static_cast<size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        // A signal interrupted the read before it delivered anything, so it is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw fail(std::strerror(errno));
        if (n == 0) return bytes;
        // The file may have grown since fstat.
        if (bytes.size() + static_cast<size_t>(n) > limit) throw fail(tooLarge);
        bytes.append(buffer, static_cast<size_t>(n));
    }
}

std::string ExtractFilePath(const std::string& fileName) {
    return fileName.substr(0, NameStart(fileName));
}

std::string ExtractFileDir(const std::string& fileName) {
    size_t start = NameStart(fileName);
    // "/a/b" has its name at 3 and yields "/a"; "/b" has it at 1 and keeps the slash; a bare "b"
    // yields "".
    return fileName.substr(0, start > 1 ? start - 1 : start);
}

std::string ExtractFileName(const std::string& fileName) {
    return fileName.substr(NameStart(fileName));
}

std::string ExtractFileExt(const std::string& fileName) {
    size_t dot = ExtStart(fileName);
    return dot == std::string::npos ? std::string() : fileName.substr(dot);
}

std::string ChangeFileExt(const std::string& fileName, const std::string& ext) {
    // The minimum turns npos into the full length, so a name without an extension is kept whole:
    // "/a.b/c" with ".txt" gives "/a.b/c.txt". Only the last extension goes: "a.tar.gz" with
    // ".zip" gives "a.tar.zip".
    return fileName.substr(0, std::min(ExtStart(fileName), fileName.size())) + ext;
}

std::string IncludeTrailingPathDelimiter(const std::string& path) {
    return (!path.empty() && path.back() == PathDelim) ? path : path + PathDelim;
}

} // namespace vcl
