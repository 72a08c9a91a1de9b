// Pictures for looking at the artwork: all pieces side by side, and a small board put together
// from them as the game puts it together.
#pragma once

#include <QImage>

QImage ContactSheet(int scale);
QImage SampleBoard(int scale);
