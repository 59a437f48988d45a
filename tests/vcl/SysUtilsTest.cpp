/*
 * Runs the number, path, file and text routines of SysUtils.h mostly through tables of input and
 * expected result. The path and text tests work on plain strings, while the two file tests build a
 * real directory under the test temp directory, probe it and delete it at the end. A new case
 * usually needs just another table row.
 */
#include "SysUtils.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vcl;

namespace {

TEST(StrToIntDef, DecimalWithSignOrHexadecimal) {
    struct Case {
        const char* text;
        int64_t value;
    };
    // The default passed below is -1, so a row with -1 means the text was refused. A sign goes
    // before the prefix: -$10 is -16, but $-5 fails. Leading zeros stay decimal, and the magnitude
    // 9223372036854775808 fits only with a minus.
    const Case cases[] = {
        {"0", 0},
        {"42", 42},
        {"-17", -17},
        {"+5", 5},
        {"$1F", 31},
        {"$ff", 255},
        {"0x10", 16},
        {"0X10", 16},
        {"-$10", -16},
        {"-0x10", -16},
        {"007", 7},
        {"9223372036854775807", INT64_MAX},
        {"", -1},
        {"-", -1},
        {"$", -1},
        {"0x", -1},
        {" 5", -1},
        {"5 ", -1},
        {"12a", -1},
        {"yes", -1},
        {"$-5", -1},
        {"0x0x1", -1},
        {"1.5", -1},
        {"9223372036854775808", -1},
        {"-9223372036854775808", INT64_MIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StrToIntDef(c.text, -1), c.value) << "\"" << c.text << "\"";
    int64_t v = 0;
    EXPECT_FALSE(TryStrToInt("x", v));
    EXPECT_TRUE(TryStrToInt("$7fffffff", v));
    EXPECT_EQ(v, 0x7fffffff);
}

TEST(PathRoutines, SplitAtTheLastSeparator) {
    struct Case {
        const char* path;
        const char* filePath;
        const char* dir;
        const char* name;
        const char* ext;
    };
    // An extension starts at the last dot of the name, so the dot in a/b.c/readme doesn't count
    // and archive.tar.gz gives .gz. The directory loses its trailing slash except for the root,
    // where / stays /.
    const Case cases[] = {
        {"/opt/ide/bin/vorn.ini", "/opt/ide/bin/", "/opt/ide/bin", "vorn.ini", ".ini"},
        {"/vorn.ini", "/", "/", "vorn.ini", ".ini"},
        {"vorn.ini", "", "", "vorn.ini", ".ini"},
        {"a/b.c/readme", "a/b.c/", "a/b.c", "readme", ""},
        {"a/archive.tar.gz", "a/", "a", "archive.tar.gz", ".gz"},
        {"a/dir/", "a/dir/", "a/dir", "", ""},
        {"", "", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExtractFilePath(c.path), c.filePath) << c.path;
        EXPECT_EQ(ExtractFileDir(c.path), c.dir) << c.path;
        EXPECT_EQ(ExtractFileName(c.path), c.name) << c.path;
        EXPECT_EQ(ExtractFileExt(c.path), c.ext) << c.path;
    }
    EXPECT_EQ(ChangeFileExt("a/b.txt", ".ini"), "a/b.ini");
    // With no dot in the name, the extension is appended and the directory a.d is left alone.
    EXPECT_EQ(ChangeFileExt("a.d/b", ".ini"), "a.d/b.ini");
    EXPECT_EQ(ChangeFileExt("a/b.txt", ""), "a/b");
    EXPECT_EQ(IncludeTrailingPathDelimiter("/a"), "/a/");
    EXPECT_EQ(IncludeTrailingPathDelimiter("/a/"), "/a/");
}

TEST(FileExists, OnlyForRegularFiles) {
    auto dir = std::filesystem::path(testing::TempDir()) /
               ("vorn_fileexists_" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left behind.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "file") << "x";
    std::filesystem::create_symlink(dir / "file", dir / "link");
    EXPECT_TRUE(FileExists((dir / "file").string()));
    EXPECT_TRUE(FileExists((dir / "link").string()));
    EXPECT_FALSE(FileExists(dir.string()));
    EXPECT_FALSE(FileExists((dir / "none").string()));
    EXPECT_FALSE(FileExists(""));
    std::filesystem::remove_all(dir);
}

TEST(ReadFileBytes, OnlyRegularFilesUpToTheLimit) {
    std::string pattern = std::filesystem::path(testing::TempDir()) / "vorn_readfilebytes_XXXXXX";
    // mkdtemp overwrites the XXXXXX in place, so pattern names the real directory only after this
    // call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path dir = pattern;
    std::ofstream(dir / "file") << "0123456789";
    std::filesystem::create_symlink(dir / "file", dir / "link");
    std::filesystem::create_symlink("/dev/zero", dir / "endless");
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    // The limit is inclusive: ten bytes pass with 10, and the same file is refused below with 9.
    EXPECT_EQ(ReadFileBytes((dir / "link").string(), 10), "0123456789");
    // A missing path yields nullopt rather than an exception, even when its parent is a regular
    // file.
    EXPECT_EQ(ReadFileBytes((dir / "none").string()), std::nullopt);
    EXPECT_EQ(ReadFileBytes((dir / "file" / "none").string()), std::nullopt);
    const std::pair<std::string, std::string> refused[] = {
        {(dir / "file").string(), "larger than 9 bytes"},
        {(dir / "endless").string(), "not a regular file"},
        {(dir / "fifo").string(), "not a regular file"}, // not waited on for a writer
        {dir.string(), "not a regular file"},
    };
    for (const auto& [path, reason] : refused) {
        try {
            ReadFileBytes(path, 9);
            ADD_FAILURE() << path;
        } catch (const EReadError& e) {
            EXPECT_EQ(e.Message(), "Cannot read " + path + ": " + reason);
        }
    }
    std::filesystem::remove_all(dir);
}

TEST(TextRoutines, CaseTrimAndHotkeys) {
    EXPECT_TRUE(SameText("Vorn Palette", "vORN pALETTE"));
    EXPECT_FALSE(SameText("abc", "abcd"));
    // By raw bytes, a (97) would sort after B (66), so a negative result needs case folding.
    EXPECT_LT(CompareText("apple", "Banana"), 0);
    EXPECT_GT(CompareText("b", "A"), 0);
    EXPECT_LT(CompareText("ab", "ABC"), 0);
    EXPECT_EQ(UpperCase("aZ\xE4"), "AZ\xE4");
    EXPECT_EQ(LowerCase("aZ\xC4"), "az\xC4");
    EXPECT_EQ(Trim(" \t\r\n x y \x01"), "x y");
    EXPECT_EQ(Trim("   "), "");
    // Pairs are read from the left: in &&&X the first two become one &, and the third is dropped
    // as a hotkey mark.
    const std::pair<const char*, const char*> hotkeys[] = {
        {"&File", "File"}, {"Save &As", "Save As"}, {"A&&B", "A&B"},
        {"&&&X", "&X"},    {"end&", "end"},         {"none", "none"},
    };
    for (auto [caption, stripped] : hotkeys)
        EXPECT_EQ(StripHotkey(caption), stripped) << caption;
    EXPECT_EQ(IntToStr(-1234567890123), "-1234567890123");
}

} // namespace
