// One notification exactly as a listener's interface declares it, named by its operation and
// given its arguments as words, outside the IDE's own logic: for what the IDE never sends that
// way on its own (the older compile notifications to a notifier that knows the newer ones, a
// file notification code the interfaces do not define) or at a moment of the caller's choosing
// (while a listener registers).
#pragma once

#include "DesignIntf.h"
#include "ToolsAPI.h"

#include <functional>
#include <string>
#include <vector>

namespace ide {

class TDesigners;

// What one raw notification tells a listener; exactly one of the two is set.
struct TRawNotification {
    std::function<void(toolsapi::IDesignNotification&)> Design;
    std::function<void(toolsapi::IOTAIDENotifier&)> Ide;
};

// Each operation with its argument words, one a line, for usage texts.
const std::vector<std::string>& RawNotificationUsages();

// The notification `words` (operation, then its arguments) describe. A ROOT names the open
// designer of that root class when there is one at the time it is sent, else a designer made
// for the notification alone; a NAME names that designer's component, else a component made
// for it alone. Booleans are true or false; a file notification CODE is an identifier of
// TOTAFileNotification or any number from 0 to 255. BeforeCompile FILE and AfterCompile BOOL
// are the older forms; with one more boolean (is code insight) they are the newer ones, which
// only notifiers that answer IOTAIDENotifier50 hear. EConvertError for words that describe
// no notification.
TRawNotification ParseRawNotification(const std::vector<std::string>& words,
                                      const TDesigners& designers);

} // namespace ide
