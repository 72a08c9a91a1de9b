// Choosing a command from the real frame's menu bar with the mouse, as the player does.
#pragma once

#include "framework/Types.h"

class QMainWindow;

// Opens the menu that holds command (menu 128 of the program's resources) by a click on its
// title, then clicks the command's item, which must be enabled. Returns once the command has
// run, modal dialogs and all.
void ChooseFromMenu(QMainWindow& frame, UINT command);
