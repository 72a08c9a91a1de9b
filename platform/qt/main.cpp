// The program's entry point on Qt. The application object lives on main's stack, so that its
// windows go while the platform and the toolkit still run.
#include "app/PrismelApp.h"
#include "platform/qt/QtProgramMain.h"

int main(int argc, char* argv[]) {
    CPrismelApp app;
    return QtProgramMain(argc, argv, app);
}
