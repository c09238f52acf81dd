// The hand-written GIF and ICO writers, read back by Qt's own readers. The committed pictures are
// small; these cases reach the paths they don't: LZW tables that fill up and restart, odd row
// padding, transparency in the mask, and colour reduction of images with many colours.
#include "codecs.h"

#include <QBuffer>
#include <QImageReader>
#include <QtTest>
#include <random>

namespace {

// An Indexed8 image whose pixel (x, y) is pick(x, y) out of `colours` palette entries.
template <typename Pick> QImage indexed(int w, int h, int colours, Pick pick)
{
    QImage image(w, h, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < colours; ++i)
        table << qRgb((i * 97) % 256, (i * 53 + 20) % 256, 255 - i % 256);
    image.setColorTable(table);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.scanLine(y)[x] = static_cast<uchar>(pick(x, y));
    return image;
}

QImage noise(int w, int h, int colours, unsigned seed)
{
    std::mt19937 random(seed);
    return indexed(w, h, colours,
                   [&](int, int) { return static_cast<int>(random() % unsigned(colours)); });
}

QList<QImage> readAll(const QByteArray& bytes, const char* format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    QList<QImage> images;
    const int count = std::max(1, reader.imageCount());
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !reader.jumpToNextImage())
            break;
        QImage image = reader.read();
        if (image.isNull())
            break;
        images << image;
    }
    return images;
}

// First mismatch as text, or empty when `read` shows `original`'s colours pixel for pixel.
// Transparent palette entries need only read back as transparent.
QString firstDifference(const QImage& original, const QImage& read)
{
    if (read.size() != original.size())
        return QStringLiteral("size %1x%2").arg(read.width()).arg(read.height());
    for (int y = 0; y < original.height(); ++y) {
        for (int x = 0; x < original.width(); ++x) {
            const QRgb want = original.pixel(x, y);
            const QRgb got = read.pixel(x, y);
            const bool same = qAlpha(want) < 128 ? qAlpha(got) == 0
                                                 : (got | 0xff000000u) == (want | 0xff000000u) &&
                                                       qAlpha(got) == 255;
            if (!same)
                return QStringLiteral("pixel (%1,%2): %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(got, 8, 16, QLatin1Char('0'))
                    .arg(want, 8, 16, QLatin1Char('0'));
        }
    }
    return {};
}

} // namespace

class Codecs : public QObject {
    Q_OBJECT

private slots:
    void gifReadsBackPixelForPixel_data();
    void gifReadsBackPixelForPixel();
    void icoReadsBackEveryImage_data();
    void icoReadsBackEveryImage();
    void reductionKeepsFewColoursExactAndManyClose();
};

void Codecs::gifReadsBackPixelForPixel_data()
{
    QTest::addColumn<QImage>("image");
    QTest::newRow("one pixel") << indexed(1, 1, 2, [](int, int) { return 1; });
    QTest::newRow("odd width, two colours")
        << indexed(7, 5, 2, [](int x, int y) { return (x + y) % 2; });
    // One long run: nearly every code is the one added just before it, which the reader must
    // build before its table has it. Each code covers one pixel more than the last, so 424
    // codes cover the image: they widen once, from 9 to 10 bits, and the table never fills.
    QTest::newRow("single colour 300x300") << indexed(300, 300, 1, [](int, int) { return 0; });
    // Noise adds a table entry almost every pixel: the table fills and restarts 19 times, and
    // the codes widen from 9 to 12 bits after each restart.
    QTest::newRow("noise 320x240, 256 colours") << noise(320, 240, 256, 1u);
    QTest::newRow("noise 97x61, 3 colours") << noise(97, 61, 3, 2u);
    QTest::newRow("gradient 256x64")
        << indexed(256, 64, 256, [](int x, int y) { return (x + y / 8) % 256; });
}

void Codecs::gifReadsBackPixelForPixel()
{
    QFETCH(QImage, image);
    const QList<QImage> read = readAll(codecs::encodeGif(image), "gif");
    QCOMPARE(read.size(), 1);
    const QString difference = firstDifference(image, read.front());
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void Codecs::icoReadsBackEveryImage_data()
{
    QTest::addColumn<QList<QImage>>("images");
    QTest::newRow("32 and 16") << QList<QImage>{noise(32, 32, 256, 3u), noise(16, 16, 200, 4u)};
    // Rows of 13 and 3 pixels: both the pixel rows and the mask rows need padding.
    QTest::newRow("odd sizes") << QList<QImage>{noise(13, 21, 9, 5u), noise(3, 3, 2, 6u)};
    QTest::newRow("256x256 stored as 0") << QList<QImage>{noise(256, 256, 256, 7u)};
    QImage holes = noise(24, 24, 4, 8u);
    QList<QRgb> table = holes.colorTable();
    table[2] = qRgba(0, 0, 0, 0);
    holes.setColorTable(table);
    QTest::newRow("transparent through the mask") << QList<QImage>{holes};
}

void Codecs::icoReadsBackEveryImage()
{
    QFETCH(QList<QImage>, images);
    const QList<QImage> read = readAll(codecs::encodeIco({images.begin(), images.end()}), "ico");
    QCOMPARE(read.size(), images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        const QString difference = firstDifference(images[i], read[i]);
        QVERIFY2(difference.isEmpty(),
                 qPrintable(QStringLiteral("image %1: ").arg(i) + difference));
    }
}

void Codecs::reductionKeepsFewColoursExactAndManyClose()
{
    // 200 distinct colours: kept exactly.
    QImage few(20, 10, QImage::Format_RGB32);
    for (int y = 0; y < few.height(); ++y)
        for (int x = 0; x < few.width(); ++x)
            few.setPixel(x, y, qRgb(x * 12, y * 25, (x * y) % 256));
    const QImage fewIndexed = codecs::toIndexed8(few);
    QCOMPARE(fewIndexed.format(), QImage::Format_Indexed8);
    QVERIFY(fewIndexed.colorCount() <= 256);
    QCOMPARE(fewIndexed.convertToFormat(QImage::Format_RGB32), few);

    // 64x64 smooth colour ramp, 4096 colours: median cut must stay close everywhere.
    QImage many(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            many.setPixel(x, y, qRgb(x * 4, y * 4, 255 - (x + y) * 2));
    const QImage manyIndexed = codecs::toIndexed8(many);
    QCOMPARE(manyIndexed.format(), QImage::Format_Indexed8);
    QVERIFY(manyIndexed.colorCount() <= 256);
    int worst = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const QRgb a = many.pixel(x, y), b = manyIndexed.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    }
    QVERIFY2(worst <= 24, qPrintable(QStringLiteral("worst channel error %1").arg(worst)));
}

QTEST_MAIN(Codecs)
#include "tst_codecs.moc"
