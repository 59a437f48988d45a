// A project the IDE compiles, as its notifiers see it.
#pragma once

#include "CountedService.h"
#include "ToolsAPI.h"

#include <string>

namespace ide {

class TProject : public toolsapi::TCountedService<toolsapi::IOTAProject> {
public:
    explicit TProject(std::string fileName) : FFileName(std::move(fileName)) {}
    std::string GetFileName() override { return FFileName; }

private:
    std::string FFileName;
};

} // namespace ide
