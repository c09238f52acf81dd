#include "graphical_application.h"

#include "translations/translations.h"

#include <QByteArray>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

// A message Qt gave while the application was being made, with copies of what its context
// points to.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

// What the message handler works with while an application is being made.
struct Holding {
    std::mutex mutex;
    std::vector<HeldMessage> messages;
    const char* command = nullptr;
};

Holding& holding()
{
    static Holding state;
    return state;
}

QString noDisplayLine(const char* command)
{
    const QString sentence = TranslatedWithoutApplication(
        PreferredUiLanguages(), "CommandLine",
        QT_TRANSLATE_NOOP("CommandLine",
                          "%1: no hay una pantalla gráfica donde abrir la ventana. Inícielo desde "
                          "el escritorio, o por SSH con ssh -X; --help funciona sin pantalla."));
    return sentence.arg(QString::fromUtf8(command)) + QLatin1Char('\n');
}

// Qt's messages while the application is being made. The fatal one there is that no
// platform could be started: with the platform plugins installed beside Qt, that is a
// display that is not set or cannot be reached (it is also what a -platform naming no
// installed plugin ends in). The half-made application cannot be ended in order, so the
// program leaves at once.
void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        const QByteArray line = noDisplayLine(holding().command).toLocal8Bit();
        std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
        std::fflush(stderr);
        std::_Exit(kNoDisplayStatus);
    }
    const std::lock_guard lock(holding().mutex);
    holding().messages.push_back(
        {type, context.file, context.function, context.category, context.line, text});
}

} // namespace

std::unique_ptr<QApplication> MakeGraphicalApplication(int& argc, char* argv[],
                                                       const ProgramIdentity& identity)
{
    holding().command = identity.command;
    const QtMessageHandler previous = qInstallMessageHandler(holdBack);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);

    std::vector<HeldMessage> held;
    {
        const std::lock_guard lock(holding().mutex);
        held.swap(holding().messages);
    }
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(
            message.file.isNull() ? nullptr : message.file.constData(), message.line,
            message.function.isNull() ? nullptr : message.function.constData(),
            message.category.isNull() ? nullptr : message.category.constData());
        previous(message.type, context, message.text);
    }
    return application;
}
