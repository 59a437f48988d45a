// Exceptions and the string, number and file-name routines of the library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vcl {

// The base of every error the library raises; Message() is the text a user sees.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : FMessage(std::move(message)) {}
    const std::string& Message() const { return FMessage; }
    const char* what() const noexcept override { return FMessage.c_str(); }
    // The class name as the IDE reports it ("EReadError").
    virtual const char* ClassName() const { return "Exception"; }

private:
    std::string FMessage;
};

#define VCL_EXCEPTION(Name, Base)                                                                  \
    class Name : public Base {                                                                     \
    public:                                                                                        \
        using Base::Base;                                                                          \
        const char* ClassName() const override { return #Name; }                                   \
    };

VCL_EXCEPTION(EConvertError, Exception)
VCL_EXCEPTION(EIniFileException, Exception)
VCL_EXCEPTION(EPropertyError, Exception)
VCL_EXCEPTION(EClassNotFound, Exception)
VCL_EXCEPTION(EFilerError, Exception)
VCL_EXCEPTION(EReadError, EFilerError)
VCL_EXCEPTION(EInvalidOperation, Exception)
VCL_EXCEPTION(EListError, Exception)
VCL_EXCEPTION(EComponentError, Exception)
VCL_EXCEPTION(EInvalidGraphic, Exception)
VCL_EXCEPTION(EIntfCastError, Exception)
VCL_EXCEPTION(EOutOfResources, Exception)
VCL_EXCEPTION(EInOutError, Exception)

// A failed Assert: "Assertion failure (UNIT, line N)".
class EAssertionFailed : public Exception {
public:
    EAssertionFailed(std::string unit, int line);
    const std::string& UnitName() const { return FUnit; }
    int Line() const { return FLine; }
    const char* ClassName() const override { return "EAssertionFailed"; }

private:
    std::string FUnit;
    int FLine;
};

// Raises EAssertionFailed naming the unit and line unless `condition` holds.
void Assert(bool condition, const char* unit, int line);

// Text. "Without regard to case" folds ASCII letters only; blanks are the bytes up to ' '.
bool SameText(std::string_view a, std::string_view b);
// Below zero, zero or above zero as `a` sorts before, with or after `b`, ignoring case.
int CompareText(std::string_view a, std::string_view b);
std::string UpperCase(std::string_view s);
// A letter or underscore, then letters, digits and underscores.
bool IsValidIdent(std::string_view s);
std::string LowerCase(std::string_view s);
// Without leading and trailing blanks and control characters.
std::string Trim(std::string_view s);
std::string_view TrimView(std::string_view s);
// Removes the accelerator ampersands of a caption; "&&" stands for one ampersand.
std::string StripHotkey(std::string_view caption);
// The access key a caption marks: the character after its first single ampersand, in upper case
// (0 for none).
char HotkeyOf(std::string_view caption);

// Numbers. Accepted: an optional sign, then decimal digits or hexadecimal digits after "$"
// or "0x", nothing else around them; out of the 64-bit range is no number.
std::string IntToStr(int64_t value);
bool TryStrToInt(const std::string& s, int64_t& value);
int64_t StrToIntDef(const std::string& s, int64_t def);

// Files. '/' separates the parts of a path.
constexpr char PathDelim = '/';
// True for an existing regular file (or a link to one); folders and devices are no files.
bool FileExists(const std::string& fileName);
// Settings and description files are read whole, and none is larger than this.
constexpr size_t MaxTextFileSize = size_t{64} << 20;
// The bytes of the file; nothing when no file is at the path (nor the folder it names).
// EReadError "Cannot read FILE: REASON" for anything but a regular file (a link to one counts;
// a folder, device, FIFO or socket does not, and none is opened for long or read), for a file
// larger than `limit` bytes, and for a failing read.
std::optional<std::string> ReadFileBytes(const std::string& fileName,
                                         size_t limit = MaxTextFileSize);
// The folder part with its trailing separator ("/a/b.txt" -> "/a/").
std::string ExtractFilePath(const std::string& fileName);
// The folder part without the trailing separator, except for the root ("/a/b" -> "/a").
std::string ExtractFileDir(const std::string& fileName);
std::string ExtractFileName(const std::string& fileName);
// The extension with its dot, or "" ("/a.b/c" has none).
std::string ExtractFileExt(const std::string& fileName);
// Replaces or adds the extension; `ext` carries its dot (or is "" to remove it).
std::string ChangeFileExt(const std::string& fileName, const std::string& ext);
std::string IncludeTrailingPathDelimiter(const std::string& path);

} // namespace vcl
