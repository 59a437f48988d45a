/*
 * Checks how INI files are read and edited, down to the exact bytes left on disk, through the two
 * kinds of file object, TIniFile and TMemIniFile. Most rules sit in one table: a row gives the
 * bytes before, a call, the text it returns and the bytes after, and a single test runs the rows
 * against both kinds. The later tests cover what a row cannot express: several objects on one
 * path, handlers that edit the file during a read, permissions, links, failed writes and very
 * large input. They share a fixture that gives the running test an empty folder of its own.
 */
#include "IniFiles.h"
#include "StringList.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vcl;

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives nullopt and an empty one gives "", so a comparison can tell a
// file that was never made from one made empty.
std::optional<std::string> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Binary mode keeps CR and LF as given. The stream is a temporary, closed at the end of the
// statement, so the bytes can be read from disk by the next one.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// An empty list and a list of one empty line both give "", so check Count() where that difference
// matters.
std::string Joined(const TStrings& list) {
    std::string s;
    for (int i = 0; i < list.Count(); ++i)
        s += (i ? "|" : "") + list[i];
    return s;
}

class IniFileTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders.
        FDir = fs::path(testing::TempDir()) /
               ("vorn_ini_" + std::to_string(::getpid()) + "_" +
                std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an earlier run may have left under the same name; removing a folder that is
        // not there is no error.
        fs::remove_all(FDir);
        fs::create_directories(FDir);
    }
    void TearDown() override { fs::remove_all(FDir); }
    std::string Path() const { return (FDir / "vorn.ini").string(); }
    // Nothing but the file itself is left in the folder (no temporary files).
    std::vector<std::string> FolderEntries() const {
        // The order of directory_iterator is unspecified, so compare the names themselves only
        // where one entry is expected, and otherwise just their number.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(FDir))
            names.push_back(entry.path().filename().string());
        return names;
    }

    fs::path FDir;
};

using Call = std::function<std::string(TCustomIniFile&)>;

// A row whose `after` equals its `before` says that the call must leave the file alone; the test
// also uses that difference to decide whether a memory file is saved.
struct Row {
    const char* rule;
    std::optional<std::string> before; // nothing: no file
    Call call;
    std::string result;
    std::optional<std::string> after;
};

Call Read(const char* section, const char* key) {
    // Captures the pointers, not the text: pass string literals or other storage that lives as
    // long as the table.
    return [=](TCustomIniFile& ini) { return ini.ReadString(section, key, "<default>"); };
}
Call Write(const char* section, const char* key, const char* value) {
    return [=](TCustomIniFile& ini) {
        ini.WriteString(section, key, value);
        // A write has nothing to report, so its rows expect "" as the result and are judged by the
        // bytes after.
        return std::string();
    };
}
Call Values(const char* section) {
    return [=](TCustomIniFile& ini) {
        TStringList list;
        ini.ReadSectionValues(section, &list);
        return Joined(list);
    };
}

// These two constants must stay above the table, which copies them at start-up: within one source
// file such objects are initialised in the order of their definition.
const std::optional<std::string> none;
const std::string eraseMe = "[a]\nx=1\n[b]\ny=2\n[A]\nz=3\n";

const Row rows[] = {
    {"missing file yields default", none, Read("s", "k"), "<default>", none},
    {"missing section", "[t]\nk=1\n", Read("s", "k"), "<default>", "[t]\nk=1\n"},
    {"missing key", "[s]\nj=1\n", Read("s", "k"), "<default>", "[s]\nj=1\n"},
    {"names without regard to case, blanks trimmed", "[Header]\r\n  hidecombo =  1 \r\n",
     Read("HEADER", "HideCombo"), "1", "[Header]\r\n  hidecombo =  1 \r\n"},
    {"quotes kept", "[s]\nk= \"a b\" \n", Read("s", "k"), "\"a b\"", "[s]\nk= \"a b\" \n"},
    {"value holds equals signs", "[s]\nk=a=b\n", Read("s", "k"), "a=b", "[s]\nk=a=b\n"},
    {"empty value is no default", "[s]\nk=\n", Read("s", "k"), "", "[s]\nk=\n"},
    {"first duplicate read", "[s]\nk=1\nk=2\n[S]\nk=3\n", Read("s", "k"), "1",
     "[s]\nk=1\nk=2\n[S]\nk=3\n"},
    {"entries in file order, lines without '=' and comments passed over",
     "[s]\nb = 2\njunk\n;c=1\n\na=1\n[t]\nz=9\n", Values("s"), "b=2|a=1",
     "[s]\nb = 2\njunk\n;c=1\n\na=1\n[t]\nz=9\n"},
    {"keys of a section", "[s]\nb=2\na=1\n",
     [](TCustomIniFile& ini) {
         TStringList list;
         // The entry already in the list must be gone from the result, "b|a": ReadSection replaces
         // the list's contents and does not append to them.
         list.Add("old");
         ini.ReadSection("S", &list);
         return Joined(list);
     },
     "b|a", "[s]\nb=2\na=1\n"},
    {"sections once each", "[a]\n[B]\nx=1\n[A]\n",
     [](TCustomIniFile& ini) {
         TStringList list;
         // [a] and [A] count as one section, listed under the spelling that comes first in the
         // file.
         ini.ReadSections(&list);
         return Joined(list);
     },
     "a|B", "[a]\n[B]\nx=1\n[A]\n"},
    {"exists", "[S]\nk=\n",
     [](TCustomIniFile& ini) {
         // Each bool becomes one digit, so "1100" reads: section found, key found although its
         // value is empty, key j missing, section t missing.
         return std::to_string(ini.SectionExists("s")) + std::to_string(ini.ValueExists("s", "K")) +
                std::to_string(ini.ValueExists("s", "j")) + std::to_string(ini.SectionExists("t"));
     },
     "1100", "[S]\nk=\n"},
    {"integers", "[s]\nh=$1F\nbig=99999999999\nw=x\n",
     [](TCustomIniFile& ini) {
         // "$1F" is hexadecimal for 31. 99999999999 does not fit a 32-bit integer and "x" is no
         // number, so both give the default, -1.
         return std::to_string(ini.ReadInteger("s", "h", -1)) + " " +
                std::to_string(ini.ReadInteger("s", "big", -1)) + " " +
                std::to_string(ini.ReadInteger("s", "w", -1));
     },
     "31 -1 -1", "[s]\nh=$1F\nbig=99999999999\nw=x\n"},
    {"BOM read past", "\xEF\xBB\xBF[s]\r\nk=1\r\n", Read("s", "k"), "1",
     "\xEF\xBB\xBF[s]\r\nk=1\r\n"},

    {"write replaces the value where it stands", "; top\r\n[s]\r\nk = old  \r\nz=1\r\n",
     Write("S", "K", "new"), "", "; top\r\n[s]\r\nk = new\r\nz=1\r\n"},
    {"write keeps an equal value's line", "[s]\nk = same ;note\n", Write("s", "k", "same ;note"),
     "", "[s]\nk = same ;note\n"},
    {"write appends after the section's last entry", "[s]\na=1\n\n; c\n[t]\nx=1\n",
     Write("s", "b", "2"), "", "[s]\na=1\nb=2\n\n; c\n[t]\nx=1\n"},
    {"write into an empty section", "[s]\n\n[t]\n", Write("s", "k", "v"), "", "[s]\nk=v\n\n[t]\n"},
    {"write appends the section at the end", "[t]\nx=1\n", Write("s", "k", "v"), "",
     "[t]\nx=1\n[s]\nk=v\n"},
    {"write after a last line without line end", "[t]\nx=1", Write("s", "k", "v"), "",
     "[t]\nx=1\n[s]\nk=v\n"},
    {"write keeps CR line ends", "[s]\rk=1\r", Write("s", "j", "2"), "", "[s]\rk=1\rj=2\r"},
    {"a new line after a lone CR leaves the blank line after it a line", "[s]\rk=1\n\n[t]\n",
     Write("s", "j", "2"), "", "[s]\rk=1\nj=2\r\n\n[t]\n"},
    {"a deleted line between a lone CR and a blank line leaves the blank line", "[s]\rk=1\n\nj=2\n",
     [](TCustomIniFile& ini) {
         // Taking out "k=1\n" alone would put the header's CR right before the blank line's LF,
         // and the two would read as one CRLF. The header therefore gets an LF of its own:
         // "[s]\r\n", then "\n", then "j=2\n".
         ini.DeleteKey("s", "k");
         return std::string();
     },
     "", "[s]\r\n\nj=2\n"},
    {"write creates the file with CRLF", none,
     [](TCustomIniFile& ini) {
         // The first call makes the file and its section, the next two append to that section.
         // False and true are stored as 0 and 1.
         ini.WriteBool("HEADER", "HideCombo", false);
         ini.WriteBool("HEADER", "HideHints", true);
         ini.WriteInteger("HEADER", "Count", -3);
         return std::string();
     },
     "", "[HEADER]\r\nHideCombo=0\r\nHideHints=1\r\nCount=-3\r\n"},
    {"write keeps the BOM", "\xEF\xBB\xBF[s]\r\nk=1\r\n", Write("s", "k", "2"), "",
     "\xEF\xBB\xBF[s]\r\nk=2\r\n"},
    {"write to the first duplicate", "[s]\nk=1\nk=2\n[s]\nk=3\n", Write("s", "k", "0"), "",
     "[s]\nk=0\nk=2\n[s]\nk=3\n"},
    {"value written verbatim", "[GROUP]\n", Write("GROUP", "First Page", "Data Tools"), "",
     "[GROUP]\nFirst Page=Data Tools\n"},
    {"erase every section of the name", eraseMe,
     [](TCustomIniFile& ini) {
         // Both [a] and [A] go, with their entries, and only [b] stays.
         ini.EraseSection("a");
         return std::string();
     },
     "", "[b]\ny=2\n"},
    {"delete a key", "[s]\n;c\nk=1\nj=2\nK=3\n[t]\nk=4\n",
     [](TCustomIniFile& ini) {
         // Both k=1 and K=3 go, as duplicates that differ in case only; the comment and the k of
         // section t stay.
         ini.DeleteKey("s", "k");
         return std::string();
     },
     "", "[s]\n;c\nj=2\n[t]\nk=4\n"},
    {"erase and delete leave a missing file missing", none,
     [](TCustomIniFile& ini) {
         ini.EraseSection("s");
         ini.DeleteKey("s", "k");
         return std::string();
     },
     "", none},
};

TEST_F(IniFileTest, RulesHoldForBothKindsOfFile) {
    for (bool inMemory : {false, true}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.rule) + (inMemory ? " (TMemIniFile)" : " (TIniFile)"));
            // The previous row's file must go, or a row that starts without a file would find it.
            fs::remove(Path());
            if (row.before) WriteBytes(Path(), *row.before);
            if (inMemory) {
                TMemIniFile ini(Path());
                EXPECT_EQ(row.call(ini), row.result);
                // A memory file reaches the disk only here. Rows that expect no change skip the
                // save, so for them the comparison below shows that the call itself wrote nothing.
                if (row.after != row.before) ini.UpdateFile();
            } else {
                TIniFile ini(Path());
                EXPECT_EQ(row.call(ini), row.result);
            }
            // Runs after the object's scope has ended, so anything its destructor wrote would show
            // up here too.
            EXPECT_EQ(ReadBytes(Path()), row.after);
        }
    }
}

TEST_F(IniFileTest, ReadBoolIsTrueForNonZeroIntegers) {
    const std::pair<const char*, bool> cases[] = {
        {"1", true},  {"2", true},    {"-1", true},   {"$10", true},   {"0x1", true},
        {"0", false}, {"0x0", false}, {"yes", false}, {"true", false}, {"", false},
    };
    for (auto [value, expected] : cases) {
        WriteBytes(Path(), std::string("[HEADER]\nDebugging=") + value + "\n");
        TIniFile ini(Path());
        // The default is the opposite of the expected value, so an answer that merely fell back on
        // it would fail. "yes" with the default true must give false, whereas ReadInteger gives
        // its default for text that is no number.
        EXPECT_EQ(ini.ReadBool("HEADER", "Debugging", !expected), expected) << value;
    }
    // The file of the last case is still there and holds no key "Missing", so here the default
    // does decide.
    TIniFile ini(Path());
    EXPECT_TRUE(ini.ReadBool("HEADER", "Missing", true));
    EXPECT_FALSE(ini.ReadBool("HEADER", "Missing", false));
}

TEST_F(IniFileTest, EveryCallOpensTheFileAnew) {
    TIniFile settings(Path()), dialog(Path());
    // Making the objects creates no file; the first write does.
    EXPECT_FALSE(fs::exists(Path()));
    dialog.WriteString("HEADER", "Groups", "Common,Tools");
    settings.WriteBool("HEADER", "HideCombo", true);
    dialog.WriteString("GROUP", "First Page", "Common");
    // Sees what the other object wrote after this one was made, and finds the key in another case.
    EXPECT_EQ(settings.ReadString("GROUP", "first page", ""), "Common");
    EXPECT_EQ(ReadBytes(Path()),
              "[HEADER]\r\nGroups=Common,Tools\r\nHideCombo=1\r\n[GROUP]\r\nFirst Page=Common\r\n");
}

TEST_F(IniFileTest, MemIniFileActsInMemoryUntilUpdateFile) {
    WriteBytes(Path(), "[s]\nk=1\n");
    TMemIniFile ini(Path());
    // Changes the file after the constructor has read it, so the next read shows which copy the
    // object uses.
    WriteBytes(Path(), "[s]\nk=changed on disk\n");
    EXPECT_EQ(ini.ReadString("s", "k", ""), "1");
    ini.WriteString("s", "j", "2");
    EXPECT_EQ(ReadBytes(Path()), "[s]\nk=changed on disk\n");
    // Writes the object's whole text, so the change made on disk in between is lost.
    ini.UpdateFile();
    EXPECT_EQ(ReadBytes(Path()), "[s]\nk=1\nj=2\n");

    TStringList lines;
    ini.GetStrings(&lines);
    EXPECT_EQ(Joined(lines), "[s]|k=1|j=2");
    lines.SetText("[t]\nx=y");
    ini.SetStrings(&lines);
    EXPECT_EQ(ini.ReadString("t", "x", ""), "y");
    EXPECT_FALSE(ini.SectionExists("s"));
}

// The list's own change handler may edit the file the section comes from: the list still
// gets the section as it was read.
TEST_F(IniFileTest, ASectionReadsWholeWhileTheListBeingFilledEditsTheFile) {
    WriteBytes(Path(), "[s]\nfirst key=first value\nsecond key=second value\n");
    TMemIniFile ini(Path());
    TStringList values;
    // The handler runs while ReadSectionValues is filling the list, and may run more than once.
    // The hundred long entries make the file's own storage grow as well, so a reader still
    // pointing into the old lines would give wrong text or crash.
    values.OnChanging = [&](TObject*) {
        ini.SetStrings(&values); // drops every line the section was read from
        for (int i = 0; i < 100; ++i)
            ini.WriteString("s", "key " + std::to_string(i), std::string(40, 'x'));
    };
    ini.ReadSectionValues("s", &values);
    EXPECT_EQ(Joined(values), "first key=first value|second key=second value");
    // Without the handler the second read is undisturbed. It finds the 100 keys the handler wrote
    // and neither of the first two, since the list it passed to SetStrings had no [s] header.
    values.OnChanging = nullptr;
    ini.ReadSection("s", &values);
    EXPECT_EQ(values.Count(), 100);
}

TEST_F(IniFileTest, WriteKeepsThePermissionsAndLeavesNoTemporaryFile) {
    WriteBytes(Path(), "[s]\nk=1\n");
    fs::permissions(Path(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // A replacement made through a new file would carry that file's own mode, so the old mode has
    // to be carried over.
    TIniFile(Path()).WriteString("s", "k", "2");
    EXPECT_EQ(fs::status(Path()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"vorn.ini"});
}

TEST_F(IniFileTest, FailedWriteRaisesAndLeavesTheOldFileWhole) {
    const std::string old = "[s]\nk=1\n";
    WriteBytes(Path(), old);
    // A file-size limit makes the write of the temporary file fail, whoever runs the test.
    struct rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    // The signal's default action ends the process; once it is ignored, the write fails with an
    // error code instead.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered, to 4 bytes. The hard limit stays, so an ordinary user can
    // raise the soft one again below.
    small.rlim_cur = 4;
    setrlimit(RLIMIT_FSIZE, &small);
    std::string message;
    // The message is kept and checked only after the limit is restored, because a failing check
    // prints, and output sent to a file would meet the same limit.
    try {
        TIniFile(Path()).WriteString("s", "k", "a longer value");
    } catch (const EIniFileException& e) {
        message = e.Message();
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_NE(message.find(Path()), std::string::npos) << message;
    EXPECT_NE(message.find("File too large"), std::string::npos) << message;
    EXPECT_EQ(ReadBytes(Path()), old);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"vorn.ini"});

    TIniFile nowhere((FDir / "no such folder" / "vorn.ini").string());
    EXPECT_THROW(nowhere.WriteBool("s", "k", true), EIniFileException);
}

TEST_F(IniFileTest, UnreadableFileRaises) {
    fs::create_directory(Path()); // exists, but cannot be read as a file
    // Succeeds although the path is a directory: a TIniFile reads on each call, while a
    // TMemIniFile reads in its constructor and so throws there.
    TIniFile ini(Path());
    try {
        ini.ReadString("s", "k", "");
        FAIL();
    } catch (const EIniFileException& e) {
        EXPECT_NE(e.Message().find(Path()), std::string::npos);
    }
    // The braces matter: as a statement, TMemIniFile(Path()) would declare a function named Path
    // and construct nothing.
    EXPECT_THROW(TMemIniFile{Path()}, EIniFileException);
}

TEST_F(IniFileTest, OnlyARegularFileIsReadOrReplaced) {
    fs::create_symlink("/dev/zero", Path()); // endless
    const fs::path fifo = FDir / "fifo.ini";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0); // would block a reader and a writer for ever
    for (const std::string& path : {Path(), fifo.string()}) {
        TIniFile ini(path);
        EXPECT_THROW(ini.ReadString("s", "k", ""), EIniFileException) << path;
        EXPECT_THROW(ini.WriteString("s", "k", "v"), EIniFileException) << path;
        EXPECT_THROW(TMemIniFile{path}, EIniFileException) << path;
    }
    EXPECT_TRUE(fs::is_symlink(Path()));
    EXPECT_TRUE(fs::is_fifo(fifo));

    // A file made while the object was open in memory is replaced only as a file.
    fs::remove(Path());
    // No file exists at this point, so the object starts empty; the directory then takes the path
    // before the save.
    TMemIniFile memory(Path());
    memory.WriteString("s", "k", "v");
    fs::create_directory(Path());
    EXPECT_THROW(memory.UpdateFile(), EIniFileException);
    EXPECT_TRUE(fs::is_directory(Path()));
}

TEST_F(IniFileTest, AReadOnlyFileIsNotReplaced) {
    const std::string old = "[s]\nk=1\n";
    WriteBytes(Path(), old);
    // Replacing a file by renaming another over it needs write permission on the folder only, so
    // the file's own mode has to be looked at separately.
    fs::permissions(Path(), fs::perms::owner_read | fs::perms::group_read);
    try {
        TIniFile(Path()).WriteString("s", "k", "2");
        FAIL();
    } catch (const EIniFileException& e) {
        EXPECT_EQ(e.Message(), "Unable to write to " + Path() + ": the file is read-only");
    }
    EXPECT_EQ(ReadBytes(Path()), old);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"vorn.ini"});
}

TEST_F(IniFileTest, ALinkIsWrittenThroughToItsTargetAndStaysALink) {
    fs::create_directory(FDir / "real");
    WriteBytes(FDir / "real" / "settings.ini", "[s]\nk=1\n");
    // A relative target counts from the link's own folder: vorn.ini leads to hop, and hop to
    // real/settings.ini.
    fs::create_symlink("real/settings.ini", FDir / "hop");
    fs::create_symlink("hop", Path()); // relative links, two of them
    TIniFile(Path()).WriteString("s", "k", "2");
    EXPECT_TRUE(fs::is_symlink(Path()));
    EXPECT_TRUE(fs::is_symlink(FDir / "hop"));
    EXPECT_EQ(ReadBytes(FDir / "real" / "settings.ini"), "[s]\nk=2\n");
    // The three are real, hop and vorn.ini. With the single entry in real below, this shows that
    // no temporary file stays in either folder.
    EXPECT_EQ(FolderEntries().size(), 3u);
    EXPECT_EQ(std::distance(fs::directory_iterator(FDir / "real"), {}), 1);

    // A link to a file not there yet: the file is made where the link points.
    fs::remove(FDir / "real" / "settings.ini");
    TIniFile(Path()).WriteString("s", "k", "3");
    EXPECT_TRUE(fs::is_symlink(Path()));
    EXPECT_EQ(ReadBytes(FDir / "real" / "settings.ini"), "[s]\r\nk=3\r\n");

    // A chain that never ends is an error, and stays.
    fs::remove(Path());
    // The link names itself, so following it never reaches a file.
    fs::create_symlink("vorn.ini", Path());
    EXPECT_THROW(TIniFile(Path()).WriteString("s", "k", "4"), EIniFileException);
    EXPECT_TRUE(fs::is_symlink(Path()));
}

TEST_F(IniFileTest, WriteRejectsNamesAndValuesTheFileCannotHold) {
    TIniFile ini(Path());
    EXPECT_THROW(ini.WriteString("s", "k", "two\nlines"), EIniFileException);
    // Written out, the line would be "a=b=v" and read back as key a with the value "b=v".
    EXPECT_THROW(ini.WriteString("s", "a=b", "v"), EIniFileException);
    EXPECT_THROW(ini.WriteString("s]", "k", "v"), EIniFileException);
    // Names that would read back as other names, a comment or a header.
    for (const char* key : {" k", "k ", ";k", "[k", "k\r"})
        EXPECT_THROW(ini.WriteString("s", key, "v"), EIniFileException) << key;
    EXPECT_THROW(ini.WriteString(" s", "k", "v"), EIniFileException);
    // The names and values are refused before anything is created, so not even an empty file
    // appears.
    EXPECT_FALSE(fs::exists(Path()));
}

TEST_F(IniFileTest, AnyBytesAreReadWithoutHarm) {
    using namespace std::string_literals;
    std::string hugeLine(1 << 20, 'x');
    // The s suffix makes a std::string of the full length; a plain literal would end at its first
    // zero byte. The text ends in a lone "[" without a line end.
    std::string bytes = "\0\xFF\xFE garbage\n[s]\nn=a\0b\xC3\x28\nlong="s + hugeLine + "\n[";
    WriteBytes(Path(), bytes);
    TIniFile ini(Path());
    EXPECT_EQ(ini.ReadString("s", "long", "").size(), hugeLine.size());
    EXPECT_EQ(ini.ReadString("s", "n", ""), "a\0b\xC3\x28"s);
    ini.WriteString("s", "k", "v");
    // The unfinished "[" is no entry, so the new line goes before it, right after the long one:
    // the last byte is cut off and put back behind "k=v\n".
    EXPECT_EQ(ReadBytes(Path()), bytes.substr(0, bytes.size() - 1) + "k=v\n[");
}

TEST_F(IniFileTest, TensOfMegabytesWork) {
    std::string bytes;
    // Comes to about 24 million bytes. The write goes to the last section, so the whole text has
    // to be searched.
    for (int i = 0; i < 400000; ++i)
        bytes += "[section" + std::to_string(i) + "]\nkey=" + std::string(40, 'v') + "\n";
    WriteBytes(Path(), bytes);
    TIniFile ini(Path());
    ini.WriteString("section399999", "added", "1");
    EXPECT_EQ(ini.ReadString("SECTION399999", "added", ""), "1");
    // The file grows by exactly "added=1\n", 8 bytes, as the new line takes over the LF line end
    // already in use.
    EXPECT_EQ(ReadBytes(Path())->size(), bytes.size() + 8);
}

} // namespace
