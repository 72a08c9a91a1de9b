// The Win32 program's side of the same-pixels comparison: plays the script of gestures on the
// real frame by messages and compares the board's surface at every snapshot with the Qt
// program's (qt_same_pixels --out DIR). With --readback it also waits at every snapshot while
// the view's client area is read back from the X server (tests/pixels/x_readback.py).
//   win32_same_pixels --script FILE --ratio R --reference DIR [--readback]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "framework/PixelSurface.h"
#include "platform/win32/Win32Dpi.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/Win32Text.h"
#include "tests/support/GestureScript.h"
#include "tests/support/PixelDump.h"
#include "tests/support/SamePixelsRunner.h"
#include "tests/win32/Win32Driving.h"
#include "tests/win32/Win32Program.h"

namespace {

class Player {
public:
    Player(const RunnerOptions& options, const Win32Program& program) : m_options(options), m_program(program) {}

    void Play(const Gesture& step) {
        switch (step.kind) {
        case Gesture::Kind::Seed:
            m_program.Seed(step.seed);
            break;
        case Gesture::Kind::Choose:
            if (const UINT command = FindCommand(m_program.Frame(), Widen(step.menu), Widen(step.item))) {
                Choose(m_program.Frame(), command);
            } else {
                FailRunner("no menu item " + step.menu + "/" + step.item);
            }
            break;
        case Gesture::Kind::Press:
        case Gesture::Kind::Release:
            Mouse(m_program.View(), step.rightButton, step.kind == Gesture::Kind::Press, step.x, step.y, m_options.ratio);
            break;
        case Gesture::Kind::Snapshot:
            Snapshot(step.name);
            break;
        }
        Settle();
    }

    int Failures() const { return m_nFailures; }

private:
    void Snapshot(const std::string& name) {
        const CPixelSurface& surface = m_program.Surface();
        if (surface.Ratio() != m_options.ratio) {
            FailRunner("the view has ratio " + std::to_string(surface.Ratio()) + ", not " + std::to_string(m_options.ratio));
        }
        const PixelDump actual = DumpOf(surface.Data(), surface.Width() * surface.Ratio(),
                                        surface.Height() * surface.Ratio(), surface.Stride());
        const std::string path = (std::filesystem::path(m_options.folder) / (name + ".pam")).string();
        const std::optional<PixelDump> expected = ReadPixelDump(path);
        if (!expected) {
            FailRunner("no reference " + path);
        }
        if (const std::string difference = DescribeDifference(*expected, actual); !difference.empty()) {
            std::printf("FAIL %s: %s\n", name.c_str(), difference.c_str());
            ++m_nFailures;
        } else {
            std::printf("ok %s\n", name.c_str());
        }
        std::fflush(stdout);
        if (m_options.readback) {
            ShowForReadback(name);
        }
    }

    // What the X server shows is current once the view has presented and the queue is empty.
    void ShowForReadback(const std::string& name) const {
        ::UpdateWindow(m_program.Frame());
        ::GdiFlush();
        Settle();
        ::Sleep(200);
        Settle();
        RECT client{};
        ::GetClientRect(m_program.View(), &client);
        POINT origin{0, 0};
        ::ClientToScreen(m_program.View(), &origin);
        AwaitReadback(name, origin.x, origin.y, client.right, client.bottom);
    }

    const RunnerOptions& m_options;
    const Win32Program& m_program;
    int m_nFailures = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const RunnerOptions options = ReadRunnerOptions(argc, argv, "win32_same_pixels", "--reference");
    const std::vector<Gesture> steps = ReadRunnerScript(options);
    BecomeDpiAware();
    CWin32Platform platform;
    AfxSetPlatform(&platform);
    int failures = 0;
    {
        Win32Program program;
        if (!program.Start()) {
            FailRunner("the program did not start");
        }
        ::SetForegroundWindow(program.Frame());
        Settle();
        Player player(options, program);
        for (const Gesture& step : steps) {
            player.Play(step);
        }
        failures = player.Failures();
    }
    AfxSetPlatform(nullptr);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
