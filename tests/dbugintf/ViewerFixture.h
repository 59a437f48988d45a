#pragma once
// A private temporary folder holding the viewer's socket and output for one test, with the
// client's settings pointed at it. Any viewer left on the socket is stopped at the end.
#include "DbugIntf.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

class ViewerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/gdebug-test-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
        socketPath = folder + "/gdebug.sock";
        outPath = folder + "/out.txt";
        ::setenv("GDEBUG_SOCKET", socketPath.c_str(), 1);
        ::setenv("GDEBUG_OUT", outPath.c_str(), 1);
        ::unsetenv("GDEBUG_PATH");
    }

    void TearDown() override {
        dbugintf::StopViewer(socketPath);
        ::unsetenv("GDEBUG_SOCKET");
        ::unsetenv("GDEBUG_OUT");
        ::unsetenv("GDEBUG_PATH");
        std::filesystem::remove_all(folder);
    }

    static std::vector<std::string> Lines(const std::string& path) {
        std::ifstream in(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    static bool Exists(const std::string& path) {
        struct stat info;
        return ::lstat(path.c_str(), &info) == 0;
    }

    std::string folder;
    std::string socketPath;
    std::string outPath;
};
