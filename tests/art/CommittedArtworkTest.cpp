// The committed artwork is exactly what the artwork tool draws now, so it can always be made again.
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

#include <set>

#include "ArtTestSupport.h"
#include "ArtworkFiles.h"

namespace {

QImage AsArgb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

TEST(CommittedArtwork, EveryFileIsWhatTheToolDrawsNow)
{
    for (const ArtFile& file : ArtworkFiles()) {
        SCOPED_TRACE(file.path.toStdString());
        if (file.image.isNull()) {
            QFile committed(CommittedPath(file.path));
            ASSERT_TRUE(committed.open(QIODevice::ReadOnly));
            EXPECT_EQ(committed.readAll(), file.bytes);
            continue;
        }
        const QImage committed = LoadCommitted(file.path);
        ASSERT_FALSE(committed.isNull());
        EXPECT_EQ(AsArgb(committed), AsArgb(file.image));
    }
}

TEST(CommittedArtwork, NoFileIsLeftOverFromAnEarlierDrawing)
{
    std::set<QString> made;
    for (const ArtFile& file : ArtworkFiles()) {
        made.insert(file.path);
    }
    for (const char* folder : {"bitmaps", "icon"}) {
        QDirIterator it(CommittedPath(QLatin1String(folder)), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next().mid(CommittedPath(QString()).size());
            EXPECT_TRUE(made.count(path)) << path.toStdString();
        }
    }
}
