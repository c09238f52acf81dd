// What the command line makes of each kind of argument: Qt's options are left for the
// application, help and version answer, anything else is a usage error.
#include "shell/command_line.h"

#include <QTest>

namespace {

// Command, version and summary; the expected first lines are built from the first two, as in
// "ohmiq2 2.0.0".
const ProgramIdentity kIdentity{"ohmiq2", "2.0.0", "Resumen."};

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void answer_data();
    void answer();
};

void CommandLineTest::answer_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status"); // -1: the program starts
    QTest::addColumn<QString>("firstLine");

    // Answers only carry 0 or 2 here, so -1 marks the rows where AnswerCommandLine returns nothing
    // and the program goes on to start.
    const int starts = -1;
    QTest::newRow("nothing") << QStringList{} << starts << QString();
    // Qt's own options, with their values given apart or after "=", are left for the application
    // and do not count as mistakes.
    QTest::newRow("-platform offscreen")
        << QStringList{"-platform", "offscreen"} << starts << QString();
    QTest::newRow("--platform offscreen")
        << QStringList{"--platform", "offscreen"} << starts << QString();
    QTest::newRow("-platform=offscreen")
        << QStringList{"-platform=offscreen"} << starts << QString();
    QTest::newRow("-style=Fusion -reverse")
        << QStringList{"-style=Fusion", "-reverse"} << starts << QString();
    QTest::newRow("-display -qwindowgeometry")
        << QStringList{"-display", ":1", "-qwindowgeometry", "640x480+0+0"} << starts << QString();
    QTest::newRow("X11 session restore")
        << QStringList{"-session", "1234_5"} << starts << QString();
    QTest::newRow("-qmljsdebugger=port")
        << QStringList{"-qmljsdebugger=port:1234"} << starts << QString();

    // Help and version answer with status 0, and their text goes to the output stream.
    QTest::newRow("--version") << QStringList{"--version"} << 0 << QString("ohmiq2 2.0.0");
    QTest::newRow("-v") << QStringList{"-v"} << 0 << QString("ohmiq2 2.0.0");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << QString("Uso: ohmiq2 [opciones]");
    QTest::newRow("-h") << QStringList{"-h"} << 0 << QString("Uso: ohmiq2 [opciones]");
    // The Qt option's value "xcb" is consumed with it, so "-h" is still read as help rather than
    // as a stray argument.
    QTest::newRow("-h beside a Qt option")
        << QStringList{"-platform", "xcb", "-h"} << 0 << QString("Uso: ohmiq2 [opciones]");
    QTest::newRow("help wins over version")
        << QStringList{"--version", "--help"} << 0 << QString("Uso: ohmiq2 [opciones]");

    // Any mistake gives status 2, even beside --help: the error line wins over the help text.
    QTest::newRow("unknown long option")
        << QStringList{"--colour=red"} << 2 << QString("ohmiq2: opción desconocida: --colour=red");
    QTest::newRow("unknown short option")
        << QStringList{"-x"} << 2 << QString("ohmiq2: opción desconocida: -x");
    QTest::newRow("-hv is not -h -v")
        << QStringList{"-hv"} << 2 << QString("ohmiq2: opción desconocida: -hv");
    QTest::newRow("a mistake beside --help")
        << QStringList{"--help", "--nope"} << 2 << QString("ohmiq2: opción desconocida: --nope");
    QTest::newRow("an argument") << QStringList{"values.txt"} << 2
                                 << QString("ohmiq2: argumento inesperado: values.txt");
    // After "--" every argument is a plain argument, so "-h" no longer asks for help.
    QTest::newRow("an argument after --")
        << QStringList{"--", "-h"} << 2 << QString("ohmiq2: argumento inesperado: -h");
    // A Qt option that needs a value and has none is an error, not a start.
    QTest::newRow("-platform without its value")
        << QStringList{"-platform"} << 2 << QString("ohmiq2: Missing value after '-platform'.");
}

void CommandLineTest::answer()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, firstLine);
    // As in argv, the first element is the program's path, which is not parsed as an option.
    arguments.prepend("/usr/bin/ohmiq2");
    const std::optional<CommandLineAnswer> answer = AnswerCommandLine(arguments, kIdentity);
    if (status < 0) {
        QVERIFY(!answer);
        return;
    }
    QVERIFY(answer);
    QCOMPARE(answer->exitStatus, status);
    // Each answer writes to one stream only: output for status 0, errors otherwise, and the other
    // must stay empty.
    const QString& shown = status == 0 ? answer->output : answer->errors;
    QCOMPARE(shown.section('\n', 0, 0), firstLine);
    QCOMPARE((status == 0 ? answer->errors : answer->output), QString());
    QVERIFY(shown.endsWith('\n'));
    if (status != 0) // the usage follows the one-line error
        QCOMPARE(shown.section('\n', 1, 1), QString("Uso: ohmiq2 [opciones]"));
}

// AnswerCommandLine needs no display, so the test runs without a graphical application.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
