// What a player does to the started program, as the window system would deliver it: keys to the
// main window, menu items chosen with the mouse, presses and releases on the board view, keys
// and names typed into modal windows. Shared by the scripted session and the soak test.
#pragma once

#include <string>

#include <QPoint>
#include <Qt>

#include "framework/Types.h"

class QMainWindow;
class QWidget;

// A key on the main window, through the toolkit's shortcut handling.
void PressKey(QMainWindow& frame, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Opens the menu that holds command with a click on its title and clicks the item. A disabled
// item does nothing, and its menu is closed again with Escape. Returns once the command (and
// any modal window it opened) is done. False when no item has the command.
bool ChooseMenuItem(QMainWindow& frame, UINT command);

void PressButton(QWidget& view, Qt::MouseButton button, QPoint at);
void ReleaseButton(QWidget& view, Qt::MouseButton button, QPoint at);
void DoubleClick(QWidget& view, Qt::MouseButton button, QPoint at);

// A key to the modal window's focused control; keys it does not take go on to the window.
void PressKeyIn(QWidget& modal, Qt::Key key);

// Types path into the file dialog's name field and presses Enter. False when modal is not a
// file dialog.
bool TypeFileName(QWidget& modal, const std::string& path);
