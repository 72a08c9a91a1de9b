// Choosing and measuring a dialog's font.
#include "platform/qt/QtDialogFont.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Faces that templates name but this system lacks; each stands for the system's general face.
constexpr std::array SubstitutedFaces = {"MS Sans Serif"};

}  // namespace

QFont DialogFont(const DialogTemplate& dialogTemplate) {
    const bool substituted = std::any_of(SubstitutedFaces.begin(), SubstitutedFaces.end(), [&](const char* face) {
        return std::strcmp(face, dialogTemplate.fontName) == 0;
    });
    QFont font = substituted ? QFontDatabase::systemFont(QFontDatabase::GeneralFont)
                             : QFont(QString::fromUtf8(dialogTemplate.fontName));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(dialogTemplate.pointSize);
    return font;
}

DialogBaseUnits MeasureBaseUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    int width = 0;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        width += metrics.horizontalAdvance(QChar(letter)) + metrics.horizontalAdvance(QChar(letter - 'A' + 'a'));
    }
    return {(width + 26) / 52, metrics.height()};
}
