#include "run_program.h"

#include "forms/look.h"
#include "graphical_application.h"
#include "link_settings.h"
#include "links.h"
#include "translations/translations.h"

#include <QApplication>

#include <cstdio>

namespace {

void write(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

// Answers --help, --version and mistakes on the command line, before anything needs a
// display: they must work over a plain terminal connection. Returns the exit status, or
// nothing when the program should start.
std::optional<int> answerCommandLine(int argc, char* argv[], const ProgramIdentity& identity)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!AnswerCommandLine(arguments, identity))
        return std::nullopt;
    // Asked again once the answer's language is installed; a core application needs no
    // display.
    QCoreApplication application(argc, argv);
    const Translations translations(PreferredUiLanguages());
    const CommandLineAnswer answer = *AnswerCommandLine(arguments, identity);
    write(stdout, answer.output);
    write(stderr, answer.errors);
    return answer.exitStatus;
}

} // namespace

QString DesktopFileName(const ProgramIdentity& identity)
{
    return QString::fromUtf8(kDesktopIdPrefix) + QLatin1Char('.') +
           QString::fromUtf8(identity.command);
}

int RunProgram(int argc, char* argv[], const ProgramIdentity& identity,
               const ProgramProfile& profile, const Program::MainWindowFactory& makeMainWindow)
{
    if (const std::optional<int> status = answerCommandLine(argc, argv, identity))
        return *status;

    const std::unique_ptr<QApplication> application =
        MakeGraphicalApplication(argc, argv, identity);
    QCoreApplication::setApplicationVersion(QString::fromUtf8(identity.version));
    const Translations translations(PreferredUiLanguages());
    // Where QSettings keeps what the programs remember (the commercial-values series).
    QCoreApplication::setOrganizationName(QStringLiteral("Brivana"));
    // Lets the desktop match the windows to the program's menu entry and icon (Wayland).
    QGuiApplication::setDesktopFileName(DesktopFileName(identity));
    ApplyLook(*application);
    RegisterDesktopBrowser();
    Program program(profile, makeMainWindow);
    program.start();
    return application->exec();
}
