// Starting the program on the page and handing it the page's events.
#pragma once

#include <functional>
#include <memory>

#include "platform/web/WebEvent.h"

class CWinApp;

// Makes the platform and returns at once; once the artwork for the screen has come, the page
// starts the program (makeApp) and hands it its events one at a time. testEvents, when given,
// takes the test page's own events. When the program quits, its windows go and the page says
// that the game has ended.
int WebProgramMain(std::function<std::unique_ptr<CWinApp>()> makeApp,
                   std::function<void(const WebEvent&)> testEvents = {});
