// What the test packages do is appended, a line each, to the file named by VORN_PROBE_LOG,
// so that a test reads it even after the module is closed.
#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

inline void ProbeLog(const std::string& line) {
    if (const char* path = std::getenv("VORN_PROBE_LOG"))
        std::ofstream(path, std::ios::app) << line << "\n";
}

// The test packages' registration procedure.
inline void ProbeRegister() { ProbeLog("register"); }
