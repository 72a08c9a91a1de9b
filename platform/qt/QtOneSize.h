// Windows of one size are never maximized nor full screen, whoever asks: the program, or a
// decoration the toolkit draws itself (Qt's own on Wayland offers a maximize button whatever the
// window's flags say).
#pragma once

class QDialog;
class QEvent;
class QWidget;

// On a change of window's state: takes it out of the maximized and full-screen states and gives
// it its one size again. Returns whether it was in one of them. When the window system put it
// there itself (event is spontaneous), it holds the window to the size that goes with the state
// (a Wayland compositor ends a client that draws another) until the window is made anew.
bool LeaveSizingStates(QWidget& window, const QEvent& event);

// QDialog::exec for a dialog or a message box of one size: a state that the window system gave
// it is left by hiding it, which ends exec, and showing it again in a new exec. Returns the result
// of the exec that ended otherwise.
int ExecOneSize(QDialog& window);
