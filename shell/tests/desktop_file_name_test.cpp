// The name a program gives the desktop to find its menu entry and icon is its own, however
// the file it was started from is named: Qt takes the application's name from that file.
#include "shell/run_program.h"

#include <QFile>
#include <QTest>

class DesktopFileNameTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void whateverTheFileIsCalled_data();
    void whateverTheFileIsCalled();
};

void DesktopFileNameTest::cleanup()
{
    QCoreApplication::setApplicationName(QString());
}

void DesktopFileNameTest::whateverTheFileIsCalled_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("startedAs"); // the application name Qt takes from argv[0]
    QTest::addColumn<QString>("id");
    QTest::newRow("ohmiq2 by its name")
        << QString("ohmiq2") << QString("ohmiq2") << QString("example.brivana.ohmiq2");
    QTest::newRow("ohmiq2 through a symlink")
        << QString("ohmiq2") << QString("led-calculator") << QString("example.brivana.ohmiq2");
    QTest::newRow("ohmiq1 renamed")
        << QString("ohmiq1") << QString("ohmiq1-old") << QString("example.brivana.ohmiq1");
    QTest::newRow("ampiq1 as an AppImage")
        << QString("ampiq1") << QString("Ampiq1-x86_64") << QString("example.brivana.ampiq1");
}

void DesktopFileNameTest::whateverTheFileIsCalled()
{
    QFETCH(QString, command);
    QFETCH(QString, startedAs);
    QFETCH(QString, id);
    QCoreApplication::setApplicationName(startedAs);
    const QByteArray name = command.toUtf8();
    const ProgramIdentity identity{name.constData(), "1.0.0", "Resumen."};
    QCOMPARE(DesktopFileName(identity), id);
    // The menu entry the desktop looks for is one the package installs.
    QVERIFY(QFile::exists(QStringLiteral(OHMIQ_PACKAGING_DIR "/%1.desktop.in").arg(id)));
}

QTEST_GUILESS_MAIN(DesktopFileNameTest)
#include "desktop_file_name_test.moc"
