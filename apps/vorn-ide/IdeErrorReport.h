// While it lives, errors that escape into the IDE are reported as the IDE reports them, with
// the script line that caused them.
#pragma once

namespace vornide {

class TSession;

class TIdeErrorReport {
public:
    explicit TIdeErrorReport(const TSession& session);
    ~TIdeErrorReport();
    TIdeErrorReport(const TIdeErrorReport&) = delete;
    TIdeErrorReport& operator=(const TIdeErrorReport&) = delete;
};

} // namespace vornide
