// Runs as a program that merely links `assets`: no Q_INIT_RESOURCE, so every check here also
// proves that the resources reach executables on their own.
#include "assets/pictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QtEndian>
#include <QtTest>
#include <algorithm>

class EmbeddedPictures : public QObject {
    Q_OBJECT

private slots:
    void readsWithListedFormatAndSize_data();
    void readsWithListedFormatAndSize();
    void tableNamesExactlyTheEmbeddedFiles();
    void iconHoldsBothSizesAt256Colours();
};

void EmbeddedPictures::readsWithListedFormatAndSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    for (const pictures::Picture& p : pictures::kAll) {
        const QString path = QString::fromUtf8(p.path);
        QTest::newRow(qPrintable(path.section(QLatin1Char('/'), -1)))
            << path << QByteArray(p.format) << QSize(p.width, p.height);
    }
}

void EmbeddedPictures::readsWithListedFormatAndSize()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    // The format comes from the bytes, not the file name's extension.
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), "not embedded");
    QCOMPARE(QImageReader::imageFormat(&file), format);
    file.close();
    QImageReader reader(path);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
}

void EmbeddedPictures::tableNamesExactlyTheEmbeddedFiles()
{
    QStringList listed;
    for (const pictures::Picture& p : pictures::kAll)
        listed << QString::fromUtf8(p.path);
    QStringList embedded;
    for (const QString& name : QDir(QStringLiteral(":/pictures")).entryList(QDir::Files))
        embedded << QStringLiteral(":/pictures/") + name;
    listed.sort();
    embedded.sort();
    QCOMPARE(listed, embedded);
    QCOMPARE(listed.removeDuplicates(), 0);
}

// Windows picks the image by size and colour depth from the directory, so both the directory
// entries and the bitmaps themselves must say 8 bits, 256 colours.
void EmbeddedPictures::iconHoldsBothSizesAt256Colours()
{
    QFile file(QString::fromUtf8(pictures::kIconIco));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray ico = file.readAll();
    QVERIFY(ico.size() >= 6);
    const auto* bytes = reinterpret_cast<const uchar*>(ico.constData());
    const int count = qFromLittleEndian<quint16>(bytes + 4);
    QCOMPARE(count, 2);
    QList<QSize> sizes;
    for (int i = 0; i < count; ++i) {
        const uchar* entry = bytes + 6 + 16 * i;
        QVERIFY(6 + 16 * (i + 1) <= ico.size());
        QCOMPARE(int(entry[2]), 0); // 0 stands for 256 palette entries
        QCOMPARE(qFromLittleEndian<quint16>(entry + 6), quint16(8));
        const quint32 length = qFromLittleEndian<quint32>(entry + 8);
        const quint32 offset = qFromLittleEndian<quint32>(entry + 12);
        QVERIFY(offset + length <= quint32(ico.size()));
        const uchar* header = bytes + offset;
        QCOMPARE(qFromLittleEndian<quint32>(header), quint32(40));
        QCOMPARE(qFromLittleEndian<quint16>(header + 14), quint16(8));
        // Palette, pixels padded to 4 bytes a row, and the 1-bit mask padded likewise.
        const int w = entry[0], h = entry[1];
        const quint32 expected =
            40 + 256 * 4 + h * ((w + 3) / 4 * 4) + h * (((w + 7) / 8 + 3) / 4 * 4);
        QCOMPARE(length, expected);
        sizes << QSize(w, h);
    }
    QCOMPARE(sizes, (QList<QSize>{QSize(32, 32), QSize(16, 16)}));

    // And Qt's own reader finds both images at those sizes.
    QImageReader reader(QString::fromUtf8(pictures::kIconIco));
    QCOMPARE(reader.imageCount(), 2);
    QList<QSize> read;
    for (int i = 0; i < 2; ++i) {
        QVERIFY(reader.jumpToImage(i));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        read << image.size();
    }
    QCOMPARE(read, sizes);
}

QTEST_MAIN(EmbeddedPictures)
#include "tst_embedded_pictures.moc"
