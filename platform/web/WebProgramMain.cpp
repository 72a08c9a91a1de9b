// The program on the page: one object that lives from main until the program quits, holding the
// loop, the artwork, the platform and the application, and the two calls the page makes into it.
#include "platform/web/WebProgramMain.h"

#include <emscripten/emscripten.h>

#include <string>

#include "framework/FrameworkIds.h"
#include "framework/FrameworkStrings.h"
#include "framework/Resources.h"
#include "framework/WinApp.h"
#include "platform/web/WebEventLoop.h"
#include "platform/web/WebPictures.h"
#include "platform/web/WebPlatform.h"

extern "C" {
int prismel_device_ratio();
void prismel_start_when_ready(int ratio);
void prismel_program_ended(const char* caption);
}

namespace {

struct WebProgram {
    std::function<std::unique_ptr<CWinApp>()> makeApp;
    CWebEventLoop loop;
    CWebPictures pictures;
    CWebPlatform platform{loop, pictures};
    // Last, so it goes first: its windows go while the platform still runs.
    std::unique_ptr<CWinApp> app;
};

std::unique_ptr<WebProgram> g_program;

// Pending modal windows are dropped before the application's windows go: the handlers waiting
// on them go with them, and none of their code runs.
void EndProgram() {
    WebProgram& program = *g_program;
    program.loop.DropPending();
    std::string caption = AfxLoadString(AFX_IDS_APP_TITLE);
    if (program.app) {
        AfxWinTerm(*program.app);
        program.app.reset();
    }
    AfxSetPlatform(nullptr);
    g_program.reset();
    prismel_program_ended(caption.c_str());
}

}  // namespace

int WebProgramMain(std::function<std::unique_ptr<CWinApp>()> makeApp, std::function<void(const WebEvent&)> testEvents) {
    g_program = std::make_unique<WebProgram>();
    g_program->makeApp = std::move(makeApp);
    g_program->loop.SetTestHandler(std::move(testEvents));
    AfxSetPlatform(&g_program->platform);
    // The view loads its pictures as it is made: they must be here by then.
    prismel_start_when_ready(prismel_device_ratio());
    return 0;
}

extern "C" {

// The artwork for ratio (and 1x) has come: the program starts.
EMSCRIPTEN_KEEPALIVE void prismel_start(int ratio) {
    if (!g_program || g_program->app) {
        return;
    }
    g_program->pictures.Arrived(1);
    g_program->pictures.Arrived(ratio);
    g_program->app = g_program->makeApp();
    if (!AfxWinInit(*g_program->app)) {
        g_program->platform.Quit(1);
    }
    if (g_program->loop.QuitStatus()) {
        EndProgram();
    }
}

// One event of the page's, handled to its end.
EMSCRIPTEN_KEEPALIVE void prismel_event(int kind, int target, int a, int b, int c) {
    if (!g_program || !g_program->app) {
        return;
    }
    g_program->loop.Dispatch({static_cast<WebEventKind>(kind), target, a, b, c});
    if (g_program->loop.QuitStatus()) {
        EndProgram();
    }
}

}  // extern "C"
