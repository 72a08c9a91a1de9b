// The entry point of the test page: the program as the page has it, plus what the page's test
// hook asks of it (page/testhook.js): seeding the next New.
#include <random>

#include "app/PrismelApp.h"
#include "framework/FrameWnd.h"
#include "framework/WinApp.h"
#include "model/PrismelDoc.h"
#include "platform/web/WebProgramMain.h"

namespace {

constexpr int SeedRequest = 1;  // b: the seed

void HandleTestEvent(const WebEvent& event) {
    CFrameWnd* frame = AfxGetMainWnd();
    auto* doc = frame ? dynamic_cast<CPrismelDoc*>(frame->GetActiveDocument()) : nullptr;
    if (event.a == SeedRequest && doc) {
        doc->SetRandomEngine(std::mt19937(static_cast<std::mt19937::result_type>(static_cast<unsigned>(event.b))));
    }
}

}  // namespace

int main() {
    CPrismelApp app;
    return WebProgramMain(app, HandleTestEvent);
}
