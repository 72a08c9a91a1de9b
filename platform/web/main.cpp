// The program's entry point on the page. The application object lives on main's stack, so that
// its windows go while the platform still runs.
#include "app/PrismelApp.h"
#include "platform/web/WebProgramMain.h"

int main() {
    CPrismelApp app;
    return WebProgramMain(app);
}
