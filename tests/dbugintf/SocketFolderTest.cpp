/*
 * Exercises the choice of a folder for the viewer's socket on real directories inside the
 * fixture's temporary folder. One test feeds EnsurePrivateFolder paths of different kinds; the
 * other changes XDG_RUNTIME_DIR and the folder's mode and watches ViewerSocketPath move to the
 * fallback under /tmp.
 */
#include "SocketFolder.h"
#include "ViewerFixture.h"

#include <sys/stat.h>
#include <unistd.h>

using namespace dbugintf;

using SocketFolderTest = ViewerFixture;

TEST_F(SocketFolderTest, AcceptsOnlyAPrivateDirectoryOfTheUser) {
    const std::string good = folder + "/good";
    ASSERT_EQ(::mkdir(good.c_str(), 0700), 0);
    const std::string open = folder + "/open";
    ASSERT_EQ(::mkdir(open.c_str(), 0700), 0);
    // The umask can take bits away from the mode given to mkdir, so the wider mode is set by
    // chmod.
    ASSERT_EQ(::chmod(open.c_str(), 0755), 0);
    const std::string link = folder + "/link";
    ASSERT_EQ(::symlink(good.c_str(), link.c_str()), 0);
    const std::string file = folder + "/file";
    std::ofstream(file) << "x";
    ::chmod(file.c_str(), 0700);

    struct Case {
        std::string path;
        bool accepted;
    };
    // Order matters: the first row creates "missing", so in the last row "deeper" is the absent
    // parent, and a single level is all that gets created.
    const std::vector<Case> cases = {
        {folder + "/missing", true},
        {good, true},
        {open, false},
        {link, false},
        {file, false},
        {folder + "/missing/deeper/still", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(EnsurePrivateFolder(c.path), c.accepted);
    }
    struct stat created;
    ASSERT_EQ(::lstat((folder + "/missing").c_str(), &created), 0);
    EXPECT_EQ(created.st_mode & 07777, 0700u);
}

TEST_F(SocketFolderTest, DefaultSocketIsInTheRuntimeFolderOnlyWhenItIsPrivate) {
    ::unsetenv("GDEBUG_SOCKET");
    const char* original = std::getenv("XDG_RUNTIME_DIR");
    // Copied because setenv may invalidate the pointer from getenv; afterwards the pointer only
    // tells unset from empty.
    const std::string saved = original ? original : "";
    const std::string fallback = "/tmp/gdebug-" + std::to_string(::geteuid());
    ::chmod(folder.c_str(), 0700);
    ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    EXPECT_EQ(ViewerSocketPath(), folder + "/gdebug.sock");

    ::chmod(folder.c_str(), 0711);
    EXPECT_EQ(ViewerSocketPath(), fallback + "/gdebug.sock");
    if (original)
        ::setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
    else
        ::unsetenv("XDG_RUNTIME_DIR");
    ::chmod(folder.c_str(), 0700);
}
