// Starting the IDE: what it cannot start with is an error of the window library's that names
// the file or folder and the reason, and leaves nothing behind, so that a start can follow.
#include "IdeFixture.h"

#include "Forms.h"
#include "SysUtils.h"

namespace {

using StartTest = IdeFixture;

TEST_F(StartTest, AFolderOrFileItCannotUseFailsTheStartNamingItAndLeavesNothingBehind) {
    const int forms = vcl::Screen->FormCount();
    const struct {
        const char* name;
        std::string root, palette, desktop;
        std::string message;
    } cases[] = {
        {"a root that cannot hold a folder", "/dev/null", "", "",
         "Cannot make the IDE's folder /dev/null/bin: Not a directory"},
        {"a palette file that is not there", Root, Root + "/none.pal", "",
         "Cannot open palette file " + Root + "/none.pal"},
        {"a desktop file that is a folder", Root, "", Root,
         "Cannot read " + Root + ": not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ide::TIdeOptions options;
        options.Root = c.root;
        options.PaletteFile = c.palette;
        options.DesktopFile = c.desktop;
        try {
            Ide.Start(options);
            ADD_FAILURE() << "started";
        } catch (const vcl::Exception& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
        EXPECT_FALSE(Ide.Running());
        EXPECT_EQ(vcl::Screen->FormCount(), forms);
    }
    Start(SmallPalette);
    EXPECT_TRUE(Ide.Running());
}

} // namespace
