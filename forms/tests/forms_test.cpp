// The window layer on its own: where a window is placed on the screen, a picture that
// cannot be loaded, and the window icons.
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/form_layout.h"
#include "forms/look.h"

#include <QIcon>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

class FormsTest : public QObject {
    Q_OBJECT

private slots:
    void placement_data();
    void placement();
    void windowLargerThanTheScreenKeepsItsTitleBarOnIt();
    void missingPictureWarnsOnceAndShowsTheBackground();
    void windowIconIsTheProgramsOwn_data();
    void windowIconIsTheProgramsOwn();
};

void FormsTest::placement_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("topLeft");

    const QRect screen(0, 0, 1280, 1024);
    QTest::newRow("fits: centred") << screen << QSize(640, 578) << QPoint(320, 223);
    QTest::newRow("exactly the area") << screen << QSize(1280, 1024) << QPoint(0, 0);
    // ohmiq2 at QT_SCALE_FACTOR=2 was centred to y = -65, its title bar above the screen.
    QTest::newRow("taller than the area: at its top")
        << screen << QSize(1278, 1154) << QPoint(1, 0);
    QTest::newRow("one pixel taller") << screen << QSize(640, 1025) << QPoint(320, 0);
    QTest::newRow("wider than the area: at its left")
        << screen << QSize(1400, 600) << QPoint(0, 212);
    QTest::newRow("larger both ways") << screen << QSize(3000, 2000) << QPoint(0, 0);
    // A panel at the top or the left of the screen takes part of it.
    const QRect belowPanel(0, 32, 1280, 992);
    QTest::newRow("below a panel: centred in the rest")
        << belowPanel << QSize(640, 578) << QPoint(320, 239);
    QTest::newRow("below a panel, taller: just under it")
        << belowPanel << QSize(640, 1100) << QPoint(320, 32);
    const QRect besidePanel(64, 0, 1216, 1024);
    QTest::newRow("beside a panel, wider: just beside it")
        << besidePanel << QSize(1300, 500) << QPoint(64, 262);
    QTest::newRow("second screen to the right, larger")
        << QRect(1280, 0, 1024, 768) << QSize(1100, 900) << QPoint(1280, 0);
}

void FormsTest::placement()
{
    QFETCH(QRect, available);
    QFETCH(QSize, frame);
    QFETCH(QPoint, topLeft);
    QCOMPARE(forms::centredPlacement(frame, available), topLeft);
}

void FormsTest::windowLargerThanTheScreenKeepsItsTitleBarOnIt()
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const int twips = forms::kTwipsPerPixel;
    forms::Form window(QStringLiteral("Big"), QStringLiteral("Grande"),
                       (available.width() + 200) * twips, (available.height() + 100) * twips,
                       forms::Form::Frame::MainWindow);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.frameGeometry().topLeft(), available.topLeft());
}

void FormsTest::missingPictureWarnsOnceAndShowsTheBackground()
{
    QWidget window;
    forms::PictureControl picture(forms::PictureControl::Style::PictureBox,
                                  QStringLiteral(":/pictures/none.jpg"), &window);
    picture.setObjectName(QStringLiteral("Picture9"));
    picture.resize(40, 30);
    QTest::ignoreMessage(QtWarningMsg, "Picture9: cannot load the picture :/pictures/none.jpg");
    QTest::failOnWarning(QRegularExpression(QStringLiteral("cannot load")));
    // Every paint asks for the picture; it is looked for once.
    const QImage first = picture.grab().toImage();
    const QImage second = picture.grab().toImage();
    QVERIFY(picture.picture().isNull());
    QCOMPARE(second, first);
}

void FormsTest::windowIconIsTheProgramsOwn_data()
{
    QTest::addColumn<pictures::Icon>("icon");
    QTest::addColumn<QString>("stem"); // of its pictures, ":/pictures/<stem><size>.png"
    QTest::newRow("calculators") << pictures::Icon::Calculators << QStringLiteral("icon_");
    QTest::newRow("matriq") << pictures::Icon::Matriq << QStringLiteral("matriq_icon_");
}

// Each program's title bar shows its own icon at every small size, and nothing of the other's.
void FormsTest::windowIconIsTheProgramsOwn()
{
    QFETCH(pictures::Icon, icon);
    QFETCH(QString, stem);
    const QIcon windowIcon = WindowIcon(icon);
    QCOMPARE(windowIcon.availableSizes(),
             (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64)}));
    for (const int size : {16, 32, 48, 64}) {
        const QImage own(QStringLiteral(":/pictures/%1%2.png").arg(stem).arg(size));
        QVERIFY(!own.isNull());
        QCOMPARE(windowIcon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32),
                 own.convertToFormat(QImage::Format_ARGB32));
    }
}

QTEST_MAIN(FormsTest)
#include "forms_test.moc"
