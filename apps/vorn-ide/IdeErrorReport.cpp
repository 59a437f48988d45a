/*
 * Hooks the application's exception handler for the object's lifetime and prints the errors it
 * receives to standard error.
 */
#include "IdeErrorReport.h"

#include "Session.h"

#include "Application.h"

#include <iostream>

namespace vornide {

TIdeErrorReport::TIdeErrorReport(const TSession& session) {
    // The handler keeps a reference to the session, which must outlive this object.
    vcl::Application->OnException = [&session](const vcl::Exception& error) {
        // Pending output goes first, so the error follows it.
        std::cout.flush();
        std::cerr << "vorn-ide: " << session.ReportLine() << ": error: " << error.ClassName()
                  << ": " << error.Message() << std::endl;
    };
}

TIdeErrorReport::~TIdeErrorReport() { vcl::Application->OnException = nullptr; }

} // namespace vornide
