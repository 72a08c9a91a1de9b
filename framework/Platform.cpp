// The program's platform.
#include "framework/Platform.h"

#include <cstdio>
#include <cstdlib>

namespace {

CPlatform* g_pPlatform = nullptr;

}  // namespace

void AfxSetPlatform(CPlatform* platform) { g_pPlatform = platform; }

CPlatform& AfxGetPlatform() {
    if (!g_pPlatform) {
        // A window asked for before the entry point named its platform: a fault of the program.
        std::fputs("prismel: no platform to make windows on\n", stderr);
        std::abort();
    }
    return *g_pPlatform;
}
