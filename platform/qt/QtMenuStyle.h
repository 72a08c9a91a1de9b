// The style of the menus: the application's, except that a disabled item can be highlighted.
#pragma once

class QStyle;

// One for the application, which owns it; made at the first call.
QStyle* MenuStyle();
