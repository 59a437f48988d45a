#include "CommandInput.h"

#include "Demo.h"
#include "Interrupt.h"
#include "ScriptError.h"
#include "Session.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unistd.h>

namespace vornide {

int TCommandInput::NextByte() {
    if (StandardBytes) return StandardBytes->Get();
    const int c = Owned->get();
    if (c == EOF && Owned->bad()) throw EInputError(std::strerror(errno));
    return c;
}

std::function<std::optional<std::string>()> TCommandInput::Lines(const TSession& session,
                                                                 bool gui) {
    if (Terminal) return [this] { return Terminal->NextLine(); };
    // The run goes on a few milliseconds of live windows at a time until the IDE quits.
    if (Live)
        return [&session]() -> std::optional<std::string> {
            if (session.QuitRequested() || InterruptSignal()) return std::nullopt;
            return "wait 20";
        };
    if (Standard) StandardBytes = std::make_unique<TStandardInput>(gui ? &session : nullptr);
    return [this]() -> std::optional<std::string> {
        // A line without bound (a script on a device that gives bytes for ever) would take
        // all memory: a line longer than any command needs ends the script.
        constexpr size_t MaxLine = size_t{1} << 20;
        std::string line;
        int c = 0;
        while ((c = NextByte()) != EOF && c != '\n') {
            if (line.size() == MaxLine)
                throw EScriptError("the script's next line is longer than " +
                                   std::to_string(MaxLine) + " bytes");
            line.push_back(static_cast<char>(c));
        }
        // The last line may lack its newline; a line cut off by an interrupt is no command.
        if (InterruptSignal() || (c == EOF && line.empty())) return std::nullopt;
        return line;
    };
}

std::optional<TCommandInput> OpenCommandInput(const TOptions& options) {
    TCommandInput input;
    if (options.Demo)
        input.Owned = std::make_unique<std::istringstream>(DemoScript());
    else if (options.Script && *options.Script != "-") {
        // A folder opens as a stream that reads nothing: it is no script. A name that cannot
        // be looked up (too long) cannot be opened either.
        std::error_code unknown;
        if (std::filesystem::is_directory(*options.Script, unknown)) return std::nullopt;
        input.Owned = std::make_unique<std::ifstream>(*options.Script);
    } else if (!options.Script && options.Gui)
        input.Live = true;
    else if (!options.Script && isatty(STDIN_FILENO))
        input.Terminal = std::make_unique<TTerminalInput>(std::cout);
    if (input.Owned && !*input.Owned) return std::nullopt;
    input.Standard = !input.Owned && !input.Live && !input.Terminal;
    return input;
}

} // namespace vornide
