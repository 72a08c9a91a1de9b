// Driving the program's dialogs on the Qt platform in tests: their modal runs through the one
// modal driver, and their controls found by id, on a dialog the test made or on one a command
// of the real program opened.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/Platform.h"
#include "tests/support/ModalDriver.h"

class CDialog;
class QDialog;
class QMainWindow;
class QScrollBar;
class QWidget;

// A dialog's window as the platform makes it from a template, never shown: what the template
// alone decides, before any dialog fills in its controls.
class TemplateWindow {
public:
    explicit TemplateWindow(const DialogTemplate& dialogTemplate);
    ~TemplateWindow();
    TemplateWindow(const TemplateWindow&) = delete;
    TemplateWindow& operator=(const TemplateWindow&) = delete;

    CDialogPeer& Peer() const { return *m_pPeer; }
    QDialog& Window() const;
    // The control with id, the first in template order; null when there is none.
    QWidget* Item(int id) const;

private:
    class NoEvents final : public CDialogEvents {
        void OnCommand(int) override {}
        void OnScroll(int, UINT, UINT) override {}
    };
    NoEvents m_events;
    std::unique_ptr<CDialogPeer> m_pPeer;
};

// An action for ModalDriver: waits until the window is on the screen, then runs whileOpen on it,
// which must end it (a click, a key). A window that is not a dialog, or one left open, fails the
// test and is closed.
ModalDriver::Action Closing(std::function<void(QDialog& dialog)> whileOpen);

// Runs dialog.DoModal() with whileOpen run once inside its loop, as Closing runs it; any other
// modal window fails the test. Returns what DoModal returned.
int RunModal(CDialog& dialog, const std::function<void()>& whileOpen);

// Chooses command from the frame's menu with the mouse; whileOpen runs, as Closing runs it, on
// the dialog it opens, which must have that caption; any other modal window fails the test.
// Returns the result the dialog ended with.
int ChooseDialogCommand(QMainWindow& frame, UINT command, const char* caption,
                        const std::function<void(QDialog& dialog)>& whileOpen);

// The control with id of a dialog window made from a template, the first in template order;
// null when there is none.
QWidget* DialogItem(const QWidget& dialog, int id);
QScrollBar* DialogScrollBar(const QWidget& dialog, int id);
// The control's text as the dialog sets it: a static's before its '&'s are taken as mnemonics.
std::string DialogItemText(const QWidget& dialog, int id);
// A left click on push button id, as the player clicks it.
void ClickButton(const QWidget& dialog, int id);
