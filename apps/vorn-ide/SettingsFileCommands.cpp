// The settings file ROOT/bin/vorn.ini: printed, compared, and edited by hand as a person does
// with a text editor, whether the IDE runs or not; or a folder in its place, which no one can
// read or write as a file.
#include "CommandHandlers.h"
#include "Options.h"
#include "PathExpect.h"
#include "ScriptError.h"
#include "Session.h"

#include "SysUtils.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <ostream>

namespace vornide {

namespace {

std::string SettingsFile(const TSession& session) {
    return SettingsFileOf(session.RunOptions().Root);
}

// The file's text, or "(no file)"; a script error for what cannot be read as a file.
std::string SettingsText(const TSession& session) {
    try {
        return vcl::ReadFileBytes(SettingsFile(session)).value_or("(no file)\n");
    } catch (const vcl::EReadError& error) {
        throw EScriptError(error.Message());
    }
}

} // namespace

void Ini(TSession& session, const TArgs&) { session.Out() << SettingsText(session); }

void ExpectIni(TSession& session, const TArgs& args) {
    ExpectLines("settings file", args, TextLines(SettingsText(session)));
}

void EditIni(TSession& session, const TArgs& args) {
    std::ofstream file(SettingsFile(session), std::ios::binary | std::ios::trunc);
    for (const std::string& line : args)
        file << line << "\r\n";
    if (!file.flush()) throw EScriptError("cannot write " + SettingsFile(session));
}

// No file there is what was asked for; one that stays (a folder with files in it) is an error.
void RemoveIni(TSession& session, const TArgs&) {
    const std::string file = SettingsFile(session);
    if (std::remove(file.c_str()) != 0 && errno != ENOENT)
        throw EScriptError("cannot remove " + file + ": " + std::strerror(errno));
}

void IniFolder(TSession& session, const TArgs& args) {
    RemoveIni(session, args);
    if (mkdir(SettingsFile(session).c_str(), 0755) != 0)
        throw EScriptError("cannot make the folder " + SettingsFile(session) + ": " +
                           std::strerror(errno));
}

} // namespace vornide
