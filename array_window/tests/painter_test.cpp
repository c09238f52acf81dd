/*
 * Checks the painter that turns a schematic `Drawing` into pixels and files, using a fixed 23-LED
 * arrangement and a one-LED boost design as inputs. Each test builds a drawing, paints or saves
 * it, and reads pixels back at points the drawing's own shapes give, scaled by the factor passed
 * to `SavePng`. Colours are matched within a tolerance rather than exactly. All tests share one
 * temporary folder for the object's lifetime, so files and folders made by one test remain visible
 * to later ones.
 */
#include "array_drawing/svg.h"
#include "array_window/painter.h"
#include "test_support/preset_requests.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace array_design;

namespace {

// 23 red LEDs on 12 V: four strings of five on 110 ohm and a short string of three on 330
// ohm, E24.
Drawing Example()
{
    // Built field by field rather than from a preset, so the arrangement list always holds a
    // five-LED option.
    Request request;
    request.leds = 23;
    request.supplyVolts = 12;
    request.ledVolts = 2;
    request.wantedMilliamps = 20;
    const Design design = DesignArrangements(request);
    // Takes the first arrangement with five LEDs per string; the caption templates are the Spanish
    // source texts, with the four remaining entries left empty.
    for (const Arrangement& a : design.arrangements)
        if (a.ledsPerString == 5)
            return Draw(design.conditions, a,
                        {"%1 × %2 LEDs, %3", "%1 × 1 LED, %2", "Alimentación: %1",
                         "Alimentación: %1 (%2 a %3)", "%1 más", "", "", "", ""});
    // qFatal aborts the whole test run, so a change in the design rules shows up as a crash here
    // rather than as a failed comparison.
    qFatal("no strings of 5");
}

// The centre of the first band of the string's resistor, and its colour.
std::pair<Point, QColor> FirstBand(const Drawing& drawing, int string)
{
    // Only the first shape of the first matching band group is used, so it must be a `Rectangle`
    // with a fill; otherwise `std::get` throws or the optional fill is dereferenced empty.
    for (const Group& group : drawing.groups) {
        if (group.depicts != Depicts::Band || group.string != string)
            continue;
        const auto& band = std::get<Rectangle>(group.shapes.front());
        return {{band.topLeft.x + band.width / 2, band.topLeft.y + band.height / 2},
                QColor::fromRgb(*band.fill)};
    }
    qFatal("no band on string %d", string);
}

// Sums the per-channel differences, so (255, 0, 0) against (240, 10, 5) gives 15 + 10 + 5 = 30 and
// still passes; anti-aliasing at the sample point must stay within that budget.
bool Near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) <=
           30;
}

QByteArray Describe(QColor colour)
{
    return colour.name().toLatin1();
}

// How many pixels of the area are near white: the caption's letters.
int WhitePixels(const QImage& image, const QRect& area)
{
    // `qGray` above 200 counts as white; each pixel adds 0 or 1 through the bool-to-int
    // conversion.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += qGray(image.pixel(x, y)) > 200;
    return count;
}

// One white LED on two AA cells on the MT3608 boost.
Drawing BoostExample()
{
    const Design resistors = DesignArrangements(LedsOnPreset(1, "2aa", "white"));
    // Dereferences the preset lookup and the source without checking, so both presets must exist.
    const Driver& boost = *DriverPresetNamed("mt3608");
    const DriverDesign design =
        DesignWith(resistors.conditions, *SourceOf(boost.kind), kDefaultAmbientCelsius);
    return Draw(resistors.conditions, boost, design, design.arrangements.front(),
                {"%1 × %2 LEDs, %3", "%1 × 1 LED, %2", "Alimentación: %1",
                 "Alimentación: %1 (%2 a %3)", "%1 más", "", "", "", ""});
}

// The first shape of that kind in the first group that depicts `depicts`.
template <class Kind> const Kind& FirstShape(const Drawing& drawing, Depicts depicts)
{
    // Searches groups in order and returns on the first match, so later groups depicting the same
    // part are never examined.
    for (const Group& group : drawing.groups)
        if (group.depicts == depicts)
            for (const Shape& shape : group.shapes)
                if (const auto* kind = std::get_if<Kind>(&shape))
                    return *kind;
    qFatal("nothing of that kind drawn");
}

} // namespace

class PainterTest : public QObject {
    Q_OBJECT

private slots:
    void pngOfTheExpectedSize();
    void paintedToFitKeepingItsShape_data();
    void paintedToFitKeepingItsShape();
    void unwritablePathFailsAndLeavesNothing_data();
    void unwritablePathFailsAndLeavesNothing();
    void svgFileHoldsTheDocument();
    void boostPaintedWhereDrawn();

private:
    // Shared by every test slot and every data row; the folder and its contents are removed only
    // when the test object is destroyed.
    QTemporaryDir folder_;
};

void PainterTest::pngOfTheExpectedSize()
{
    const Drawing drawing = Example();
    const QString path = folder_.filePath("drawing.png");
    QString error;
    QVERIFY2(array_window::SavePng(drawing, path, 2, &error), qPrintable(error));

    QImage image;
    QVERIFY(image.load(path, "PNG"));
    // A scale of 2 maps each drawing unit to two pixels; a fractional size rounds up, so a width
    // of 300.4 gives 601 pixels.
    QCOMPARE(image.size(),
             QSize(int(std::ceil(drawing.width * 2)), int(std::ceil(drawing.height * 2))));
    // The top-left corner must be the black background, not a transparent or white default.
    QCOMPARE(QColor(image.pixel(0, 0)), QColor(Qt::black));
    // Each resistor's first band, in its colour, where the drawing puts it: the full strings'
    // brown, the short string's orange.
    for (int string : {1, 5}) {
        const auto [centre, colour] = FirstBand(drawing, string);
        // Band centres are in drawing units, so they are doubled and truncated to reach the same
        // spot in the scaled image.
        const QColor pixel = image.pixel(int(centre.x * 2), int(centre.y * 2));
        QVERIFY2(Near(pixel, colour), "string " + QByteArray::number(string) + ": " +
                                          Describe(pixel) + " where the band is " +
                                          Describe(colour));
    }
    // The caption is set: white letters along its first line.
    QVERIFY(WhitePixels(image, QRect(40, 40, 300, 30)) > 100);
}

void PainterTest::paintedToFitKeepingItsShape_data()
{
    QTest::addColumn<QSize>("target");
    // One target narrower in proportion than the drawing and one flatter, so each fitting
    // direction leaves margins.
    QTest::newRow("taller than the drawing") << QSize(500, 1000);
    QTest::newRow("wider than the drawing") << QSize(2400, 300);
    QTest::newRow("1280 × 1024") << QSize(1280, 1024);
}

// Painted into a target of another shape, the drawing is scaled to fit, centred, its
// proportions kept; the margins it leaves are the background.
void PainterTest::paintedToFitKeepingItsShape()
{
    QFETCH(QSize, target);
    const Drawing drawing = Example();
    QImage image(target, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    {
        // The painter lives in its own block so painting has finished before the image's pixels
        // are read.
        QPainter painter(&image);
        painter.setViewport(0, 0, target.width(), target.height());
        array_window::PaintDrawing(painter, drawing, QRectF(image.rect()));
    }
    // Fit scale is the smaller ratio; for example a 500 × 1000 target and a drawing 250 wide and
    // 200 tall would give min(2, 5) = 2 and an origin of (0, 300).
    const double scale = std::min(target.width() / drawing.width, target.height() / drawing.height);
    const QPointF origin((target.width() - drawing.width * scale) / 2,
                         (target.height() - drawing.height * scale) / 2);
    const auto [centre, colour] = FirstBand(drawing, 1);
    const QPoint at = (origin + QPointF(centre.x, centre.y) * scale).toPoint();
    QVERIFY2(Near(image.pixel(at), colour),
             Describe(image.pixel(at)) + " where the band is " + Describe(colour));
    // Both corners lie in the margins for the two odd-shaped rows; magenta here would mean the
    // margins were left unpainted.
    QCOMPARE(QColor(image.pixel(0, 0)), QColor(Qt::black));
    QCOMPARE(QColor(image.pixel(target.width() - 1, target.height() - 1)), QColor(Qt::black));
}

void PainterTest::unwritablePathFailsAndLeavesNothing_data()
{
    QTest::addColumn<QString>("name");
    // One row fails because the parent folder is missing, the other because the path names an
    // existing folder.
    QTest::newRow("a folder that does not exist") << "no-such-folder/drawing.png";
    QTest::newRow("an existing folder") << "a-folder";
}

void PainterTest::unwritablePathFailsAndLeavesNothing()
{
    QFETCH(QString, name);
    // `mkpath` also succeeds when the folder already exists, which it does from the second row on.
    QVERIFY(QDir(folder_.path()).mkpath("a-folder"));
    const Drawing drawing = Example();
    // Hidden entries are included so a leftover temporary file from a failed save would also
    // change the listing.
    const QStringList before = QDir(folder_.path()).entryList(QDir::AllEntries | QDir::Hidden);
    const QString path = folder_.filePath(name);
    QString error;
    QVERIFY(!array_window::SavePng(drawing, path, 2, &error));
    QVERIFY2(!error.isEmpty(), "no reason given");
    // Cleared between the two saves so the second reason is checked on its own.
    error.clear();
    QVERIFY(!array_window::SaveSvg(drawing, path, &error));
    QVERIFY2(!error.isEmpty(), "no reason given");
    QCOMPARE(QDir(folder_.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
    // A save aimed at the folder's own path must not leave anything inside it either.
    QVERIFY(QDir(folder_.filePath("a-folder")).isEmpty());
}

void PainterTest::svgFileHoldsTheDocument()
{
    const Drawing drawing = Example();
    const QString path = folder_.filePath("drawing.svg");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // Seeded with a file far longer than the new SVG, so any leftover bytes beyond the new content
    // would break the exact comparison below.
    old.write("an older and much longer file than the new one will be, or so it seems: " +
              QByteArray(100000, 'x'));
    old.close();
    QString error;
    QVERIFY2(array_window::SaveSvg(drawing, path, &error), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The saved bytes must equal `Svg` exactly, not just begin with them.
    QCOMPARE(file.readAll(), QByteArray::fromStdString(Svg(drawing)));
}

// A boost's diode, output capacitor, ground and IC painted in their colours where the drawing
// puts them.
void PainterTest::boostPaintedWhereDrawn()
{
    const Drawing drawing = BoostExample();
    const QString path = folder_.filePath("boost.png");
    QString error;
    QVERIFY2(array_window::SavePng(drawing, path, 2, &error), qPrintable(error));
    QImage image;
    QVERIFY(image.load(path, "PNG"));
    // Samples the image at a drawing point, doubled to match the PNG's scale of 2.
    const auto pixel = [&](Point at) { return QColor(image.pixel(int(at.x * 2), int(at.y * 2))); };

    const auto& diode = FirstShape<Polygon>(drawing, Depicts::CatchDiode).points;
    // The mean of the first three vertices, taken as a point inside the diode's triangle.
    const Point centroid{(diode[0].x + diode[1].x + diode[2].x) / 3,
                         (diode[0].y + diode[1].y + diode[2].y) / 3};
    const auto& plate = FirstShape<Line>(drawing, Depicts::OutputCapacitor);
    const auto& ground = FirstShape<Line>(drawing, Depicts::Ground); // its lead
    const auto& box = FirstShape<Rectangle>(drawing, Depicts::SwitchModeIc);
    const std::vector<std::tuple<QByteArray, Point, Rgb>> expected{
        {"the diode", centroid, *FirstShape<Polygon>(drawing, Depicts::CatchDiode).fill},
        {"the capacitor's plate", {(plate.from.x + plate.to.x) / 2, plate.from.y}, plate.colour},
        {"the ground's lead", {ground.from.x, (ground.from.y + ground.to.y) / 2}, ground.colour},
        {"inside the IC's box", {box.topLeft.x + 5, box.topLeft.y + 5}, *box.fill},
    };
    for (const auto& [what, at, colour] : expected)
        QVERIFY2(Near(pixel(at), QColor::fromRgb(colour)), what + ": " + Describe(pixel(at)) +
                                                               " where the drawing has " +
                                                               Describe(QColor::fromRgb(colour)));
}

// Supplies `main`, creating the application object the image and painter code runs under.
QTEST_MAIN(PainterTest)
#include "painter_test.moc"
