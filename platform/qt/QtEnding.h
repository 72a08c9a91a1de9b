// How the program ends when the world around it does: its display going away, and the signals
// that ask a program to end. Either way it ends by itself, with one line on standard error and
// a non-zero status, never by a crash or the signal itself.
#pragma once

#include <memory>

class CQtEnding {
public:
    // From when the widget application exists until the application has run.
    CQtEnding();
    ~CQtEnding();
    CQtEnding(const CQtEnding&) = delete;
    CQtEnding& operator=(const CQtEnding&) = delete;

    // The program's exit status: status, or 128 + the number of the signal that ended it, the
    // shells' convention for a program ended by a signal but in good order.
    int Status(int status) const;

private:
    class CSignals;
    std::unique_ptr<CSignals> m_pSignals;
};
