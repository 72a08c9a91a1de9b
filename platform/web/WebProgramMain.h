// Starting the program on the page.
#pragma once

#include <functional>

#include "platform/web/WebEvent.h"

class CWinApp;

// Runs app on the page's platform until it quits. testEvents, when given, takes the test page's
// own events in the program's loop.
int WebProgramMain(CWinApp& app, std::function<void(const WebEvent&)> testEvents = {});
