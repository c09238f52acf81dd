// The resistors the "Valores comerciales" window draws, painted into an image and read back
// pixel by pixel: the centre of each band in the colour of its digit, multiplier or
// tolerance, and the body between the bands. The colours are written out here as 0xRRGGBB,
// apart from the program's own colour table, so a wrong entry there or a band painted out
// of place shows.
#include "commercial_values/resistor_picture.h"
#include "commercial_values/window.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>

using commercial::PanelKind;
using commercial::StoredValues;
using standard_values::Series;

Q_DECLARE_METATYPE(StoredValues)

namespace {

constexpr QRgb kBlack = 0x141414;
constexpr QRgb kBrown = 0x7B3F12;
constexpr QRgb kRed = 0xD01818;
constexpr QRgb kOrange = 0xF07800;
constexpr QRgb kYellow = 0xF5D800;
constexpr QRgb kGreen = 0x1E9E32;
constexpr QRgb kBlue = 0x1F4FD0;
constexpr QRgb kViolet = 0x8A3CC8;
constexpr QRgb kGrey = 0x808080;
constexpr QRgb kWhite = 0xF4F4F4;
constexpr QRgb kGold = 0xC9A43A;
constexpr QRgb kSilver = 0xC4CAD0;
constexpr QRgb kBeigeBody = 0xE3CFA4; // four bands: carbon film
constexpr QRgb kBlueBody = 0x6FA8DC;  // five bands: metal film

// The program around the window: each handler runs at once, no window is ever unloaded.
class DirectHost : public forms::WindowHost {
public:
    void run(const std::function<void()>& handler) override { handler(); }
    void unload(forms::Form&) override {}
};

QString Hex(QRgb colour)
{
    return QStringLiteral("#%1").arg(colour & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
}

QStringList Hexes(const QList<QRgb>& colours)
{
    QStringList texts;
    for (QRgb colour : colours)
        texts << Hex(colour);
    return texts;
}

// What a drawn resistor shows: the colour at the centre of each band, and halfway between
// each band and the next, on the body's middle line.
struct Seen {
    QStringList bands;
    QStringList gaps;
};

Seen Look(forms::ResistorPicture& picture, std::size_t count)
{
    const QImage image = picture.grab().toImage();
    const auto colourAt = [&](QPointF point) {
        point *= image.devicePixelRatio();
        return Hex(image.pixel(int(std::floor(point.x())), int(std::floor(point.y()))));
    };
    Seen seen;
    for (std::size_t i = 0; i < count; ++i) {
        const QRectF band = picture.bandArea(i);
        seen.bands << colourAt(band.center());
        if (i + 1 < count) {
            const QRectF next = picture.bandArea(i + 1);
            seen.gaps << colourAt(QPointF((band.right() + next.left()) / 2, band.center().y()));
        }
    }
    return seen;
}

} // namespace

class ResistorPictureTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void bandsInTheirColours_data();
    void bandsInTheirColours();

private:
    std::unique_ptr<QTemporaryDir> settings_;
};

void ResistorPictureTest::initTestCase()
{
    // The window reads the remembered series: never the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Brivana"));
    settings_ = std::make_unique<QTemporaryDir>();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_->path());
}

void ResistorPictureTest::bandsInTheirColours_data()
{
    QTest::addColumn<StoredValues>("stored");
    QTest::addColumn<int>("series");
    QTest::addColumn<QList<QRgb>>("left");  // the lower value, or the value itself
    QTest::addColumn<QList<QRgb>>("right"); // the upper value; empty: one resistor only
    QTest::addColumn<QRgb>("body");

    // Between them the rows use all twelve colours.
    QTest::newRow("E24 500 ohm: 470 and 510")
        << StoredValues{PanelKind::OneLed, 12, 2, 1, 20, 500} << int(Series::E24)
        << QList<QRgb>{kYellow, kViolet, kBrown, kGold}
        << QList<QRgb>{kGreen, kBrown, kBrown, kGold} << kBeigeBody;
    QTest::newRow("E96 137 ohm") << StoredValues{PanelKind::OneLed, 12, 2, 1, 73, 137}
                                 << int(Series::E96)
                                 << QList<QRgb>{kBrown, kOrange, kViolet, kBlack, kBrown}
                                 << QList<QRgb>{} << kBlueBody;
    QTest::newRow("E48 6.19 kohm")
        << StoredValues{PanelKind::OneLed, 12, 2, 1, 1.6f, 6190} << int(Series::E48)
        << QList<QRgb>{kBlue, kBrown, kWhite, kBrown, kRed} << QList<QRgb>{} << kBlueBody;
    QTest::newRow("E12 4.7 ohm, gold multiplier")
        << StoredValues{PanelKind::OneLed, 2.1f, 2, 1, 21, 4.7f} << int(Series::E12)
        << QList<QRgb>{kYellow, kViolet, kGold, kSilver} << QList<QRgb>{} << kBeigeBody;
    QTest::newRow("E12 82 kohm") << StoredValues{PanelKind::OneLed, 12, 2, 1, 0.12f, 82000}
                                 << int(Series::E12) << QList<QRgb>{kGrey, kRed, kOrange, kSilver}
                                 << QList<QRgb>{} << kBeigeBody;
}

void ResistorPictureTest::bandsInTheirColours()
{
    QFETCH(StoredValues, stored);
    QFETCH(int, series);
    QFETCH(QList<QRgb>, left);
    QFETCH(QList<QRgb>, right);
    QFETCH(QRgb, body);

    DirectHost host;
    CommercialValuesWindow window(host);
    auto* seriesBox = window.findChild<QComboBox*>(QStringLiteral("cboSeries"));
    QVERIFY(seriesBox);
    seriesBox->setCurrentIndex(seriesBox->findData(series));
    window.showFor(QStringLiteral("Text4"), stored);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    for (const auto& [name, colours] :
         {std::pair{"picCard1", left}, std::pair{"picCard2", right}}) {
        auto* picture = window.findChild<forms::ResistorPicture*>(QString::fromLatin1(name));
        QVERIFY(picture);
        QCOMPARE(picture->isVisibleTo(&window), !colours.isEmpty());
        if (colours.isEmpty())
            continue;
        // Each text starts with the picture's name, so a failure says which resistor.
        const QString named = QString::fromLatin1(name) + QStringLiteral(": ");
        const Seen seen = Look(*picture, std::size_t(colours.size()));
        QCOMPARE(named + seen.bands.join(' '), named + Hexes(colours).join(' '));
        QCOMPARE(named + seen.gaps.join(' '),
                 named + QStringList(colours.size() - 1, Hex(body)).join(' '));
    }
}

QTEST_MAIN(ResistorPictureTest)
#include "resistor_picture_test.moc"
