// A running IDE in a fresh installation folder, with the test packages' log beside it.
#pragma once

#include "ide/Ide.h"

#include "Application.h"
#include "Classes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

class IdeFixture : public testing::Test {
protected:
    void SetUp() override {
        char folder[] = "/tmp/vorn-ide-test-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        Root = folder;
        setenv("VORN_PROBE_LOG", (Root + "/probe.log").c_str(), 1);
    }
    void TearDown() override {
        if (Ide.Running()) Ide.Quit();
        unsetenv("VORN_PROBE_LOG");
        std::filesystem::remove_all(Root);
    }

    // Starts with a palette file of that text (the built-in palette when empty).
    void Start(const std::string& palette = "", ide::TFaults faults = {},
               const std::string& desktop = "") {
        ide::TIdeOptions options;
        options.Root = Root;
        if (!palette.empty()) options.PaletteFile = WriteFile("palette.txt", palette);
        options.Faults = faults;
        options.DesktopFile = desktop;
        Ide.Start(options);
    }

    std::string WriteFile(const std::string& name, const std::string& text) const {
        const std::string path = Root + "/" + name;
        std::ofstream(path) << text;
        return path;
    }

    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The lines the test packages logged so far.
    std::vector<std::string> ProbeLog() const {
        std::vector<std::string> lines;
        std::istringstream in(ReadFile(Root + "/probe.log"));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    static std::string Module(const std::string& name) {
        return std::string(TEST_MODULE_DIR) + "/" + name + ".bpl";
    }

    vcl::TComponent* AppBuilder() const { return vcl::Application->FindComponent("AppBuilder"); }
    vcl::TComponent* Palette() const { return AppBuilder()->FindComponent("Palette"); }

    // Two pages; a tool without a class and one without a picture.
    static constexpr const char* SmallPalette = "# test palette\n"
                                                "[Standard]\nFrames\nTMainMenu\nTButton\n"
                                                "TGhost unregistered\nTPlain nopaint\n"
                                                "[Data Access]\nTDataSource\n";

    std::string Root;
    ide::TIde Ide;
};
