// The Win32 program's side of the same-pixels comparison: plays the script of gestures on the
// real frame by messages and compares the board's surface at every snapshot with the Qt
// program's (qt_same_pixels --out DIR). With --readback it also waits at every snapshot while
// the view's client area is read back from the X server (tests/pixels/x_readback.py).
//   win32_same_pixels --script FILE --ratio R --reference DIR [--readback]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "framework/PixelSurface.h"
#include "platform/win32/Win32Dpi.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/Win32Text.h"
#include "tests/support/GestureScript.h"
#include "tests/support/PixelDump.h"
#include "tests/win32/Win32Driving.h"
#include "tests/win32/Win32Program.h"

namespace {

struct Options {
    std::string script;
    std::string reference;
    int ratio = 1;
    bool readback = false;
};

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "win32_same_pixels: %s\n", why.c_str());
    std::exit(1);
}

Options ReadOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const bool hasValue = i + 1 < argc;
        if (option == "--script" && hasValue) {
            options.script = argv[++i];
        } else if (option == "--reference" && hasValue) {
            options.reference = argv[++i];
        } else if (option == "--ratio" && hasValue) {
            options.ratio = std::atoi(argv[++i]);
        } else if (option == "--readback") {
            options.readback = true;
        }
    }
    if (options.script.empty() || options.reference.empty() || options.ratio < 1 || options.ratio > 3) {
        Fail("usage: win32_same_pixels --script FILE --ratio 1|2|3 --reference DIR [--readback]");
    }
    return options;
}

class Player {
public:
    Player(const Options& options, const Win32Program& program) : m_options(options), m_program(program) {}

    void Play(const Gesture& step) {
        switch (step.kind) {
        case Gesture::Kind::Seed:
            m_program.Seed(step.seed);
            break;
        case Gesture::Kind::Choose:
            if (const UINT command = FindCommand(m_program.Frame(), Widen(step.menu), Widen(step.item))) {
                Choose(m_program.Frame(), command);
            } else {
                Fail("no menu item " + step.menu + "/" + step.item);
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
            Fail("the view has ratio " + std::to_string(surface.Ratio()) + ", not " + std::to_string(m_options.ratio));
        }
        const PixelDump actual = DumpOf(surface.Data(), surface.Width() * surface.Ratio(),
                                        surface.Height() * surface.Ratio(), surface.Stride());
        const std::string path = (std::filesystem::path(m_options.reference) / (name + ".pam")).string();
        const std::optional<PixelDump> expected = ReadPixelDump(path);
        if (!expected) {
            Fail("no reference " + path);
        }
        if (const std::string difference = DescribeDifference(*expected, actual); !difference.empty()) {
            std::printf("FAIL %s: %s\n", name.c_str(), difference.c_str());
            ++m_nFailures;
        } else {
            std::printf("ok %s\n", name.c_str());
        }
        std::fflush(stdout);
        if (m_options.readback) {
            AwaitReadback(name);
        }
    }

    // What the X server shows is current once the view has presented and the queue is empty.
    void AwaitReadback(const std::string& name) const {
        ::UpdateWindow(m_program.Frame());
        ::GdiFlush();
        Settle();
        ::Sleep(200);
        Settle();
        RECT client{};
        ::GetClientRect(m_program.View(), &client);
        POINT origin{0, 0};
        ::ClientToScreen(m_program.View(), &origin);
        std::cout << "readback " << name << ' ' << origin.x << ' ' << origin.y << ' ' << client.right << ' '
                  << client.bottom << std::endl;
        std::string answer;
        if (!std::getline(std::cin, answer)) {
            Fail("nobody read back " + name);
        }
    }

    const Options& m_options;
    const Win32Program& m_program;
    int m_nFailures = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const Options options = ReadOptions(argc, argv);
    std::vector<Gesture> steps;
    try {
        steps = ReadGestureScriptFile(options.script);
    } catch (const std::exception& error) {
        Fail(error.what());
    }
    BecomeDpiAware();
    CWin32Platform platform;
    AfxSetPlatform(&platform);
    int failures = 0;
    {
        Win32Program program;
        if (!program.Start()) {
            Fail("the program did not start");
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
