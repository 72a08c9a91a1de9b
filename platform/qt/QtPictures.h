// The program's pictures among the compiled-in Qt resources, found by resource id and pixel ratio.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

#include "framework/Types.h"

enum class PictureKind { Bitmap, Icon };

// ":/bitmaps/143.png", ":/bitmaps/143@2x.png", ":/icons/128.png": where the artwork tool lists
// picture id as drawn for ratio device pixels per view pixel.
QString PicturePath(PictureKind kind, UINT id, int ratio);

// Picture id as drawn for ratio; null when it was not drawn for that ratio.
QImage LoadDrawnPicture(PictureKind kind, UINT id, int ratio);

// Picture id for a screen of devicePixelRatio: the drawing for that ratio when there is one,
// else the plain one, marked with its ratio so that it keeps its size in view pixels. Null when
// the picture does not exist.
QPixmap LoadScreenPicture(PictureKind kind, UINT id, qreal devicePixelRatio);

// Every drawing of icon id, for a window's icon; null when there is none.
QIcon LoadWindowIcon(UINT id);
