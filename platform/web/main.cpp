// The program's entry point on the page. The application object is made once the page has its
// artwork, and lives until the program quits.
#include <memory>

#include "app/PrismelApp.h"
#include "platform/web/WebProgramMain.h"

int main() {
    return WebProgramMain([] { return std::make_unique<CPrismelApp>(); });
}
