// The platform the program runs on in the page, made before the application starts.
#include "platform/web/WebProgramMain.h"

#include "framework/WinApp.h"
#include "platform/web/WebPlatform.h"

extern "C" int prismel_device_ratio();

int WebProgramMain(CWinApp& app, std::function<void(const WebEvent&)> testEvents) {
    CWebPlatform platform;
    platform.SetExtraHandler(std::move(testEvents));
    AfxSetPlatform(&platform);
    // The view loads its pictures as it is made: they must be here by then.
    platform.Pictures().EnsureRatio(prismel_device_ratio());
    const int status = AfxWinMain(app);
    // The application's windows are gone; anything that asks for the platform now is a fault.
    AfxSetPlatform(nullptr);
    return status;
}
