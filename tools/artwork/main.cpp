// prismel_artwork: draws the game's pictures into res/, or previews of them.
//   prismel_artwork RESDIR            writes every picture file and pictures.qrc under RESDIR
//   prismel_artwork --preview DIR     writes contact sheets and sample boards at 1x, 2x, 3x to DIR
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cstdio>

#include "ArtworkFiles.h"
#include "Preview.h"

namespace {

bool Write(const QString& path, const ArtFile& file)
{
    if (!QDir().mkpath(QFileInfo(path).path())) {
        return false;
    }
    if (!file.image.isNull()) {
        return file.image.save(path, "PNG");
    }
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(file.bytes) == file.bytes.size();
}

bool WritePreviews(const QString& dir)
{
    bool ok = QDir().mkpath(dir);
    for (int scale : BitmapScales) {
        ok = ok && ContactSheet(scale).save(QStringLiteral("%1/contact-%2x.png").arg(dir).arg(scale));
        ok = ok && SampleBoard(scale).save(QStringLiteral("%1/board-%2x.png").arg(dir).arg(scale));
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--preview") {
        if (!WritePreviews(QString::fromLocal8Bit(argv[2]))) {
            std::fprintf(stderr, "prismel_artwork: cannot write the previews to %s\n", argv[2]);
            return 1;
        }
        return 0;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: prismel_artwork RESDIR | prismel_artwork --preview DIR\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    for (const ArtFile& file : ArtworkFiles()) {
        if (!Write(root + QLatin1Char('/') + file.path, file)) {
            std::fprintf(stderr, "prismel_artwork: cannot write %s\n", qPrintable(file.path));
            return 1;
        }
    }
    return 0;
}
