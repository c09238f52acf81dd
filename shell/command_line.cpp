/*
 * Answers the command line before any window opens. A QCommandLineParser knows -h/--help,
 * -v/--version and Qt's standard options, so Qt's options pass without being called unknown.
 * AnswerCommandLine gives help or version text with status 0, or a usage error with status
 * kUsageErrorStatus. A usage error puts the problem and then the full help on standard error.
 * Otherwise it returns nothing and the program starts. Texts are translated in context
 * "CommandLine" when they are built. QtStandardOption looks names up in the same two tables the
 * parser is given.
 */
#include "command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

// Uses whatever translators are installed at call time; without one, the Spanish text comes back
// as written.
QString translated(const char* text)
{
    return QCoreApplication::translate("CommandLine", text);
}

// The options that QGuiApplication, QApplication and the X11 platform read from the
// command line. They take effect only when the application is created.
constexpr const char* kQtOptionsWithValue[] = {
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "qwindowicon",
    "qwindowtitle",
    "geometry",
    "icon",
    "title",
    "display",
    "name",
    "visual",
    "session",
    "style",
    "stylesheet",
    "qmljsdebugger",
};
// Qt's standard options that take no value.
constexpr const char* kQtFlags[] = {
    "reverse", "widgetcount", "testability", "nograb", "dograb", "sync",
};

struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")}};

    Parser()
    {
        // -platform is one option, not -p -l -a ...
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOption(help);
        parser.addOption(version);
        for (const char* name : kQtOptionsWithValue) {
            // Naming a value makes the option require one; "-style" with nothing after it makes
            // parse fail and gives Qt's errorText.
            QCommandLineOption option(QString::fromLatin1(name), QString(),
                                      QStringLiteral("value"));
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        }
        for (const char* name : kQtFlags) {
            QCommandLineOption option(QString::fromLatin1(name));
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        }
    }
};

// Breaks a paragraph into lines of at most 79 columns, for an 80-column terminal.
QString wrapped(const QString& paragraph)
{
    // Words are separated by single spaces in the output; runs of spaces in the paragraph are
    // dropped by SkipEmptyParts.
    QString text;
    qsizetype lineLength = 0;
    for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // A word goes to a new line when the line plus a space plus the word would pass 79. For
        // example, a 75-column line and a 5-letter word give 75 + 1 + 5 = 81, so the word starts
        // the next line. A word longer than 79 still goes whole onto its own line.
        if (lineLength > 0 && lineLength + 1 + word.size() > 79) {
            text += QLatin1Char('\n');
            lineLength = 0;
        } else if (lineLength > 0) {
            text += QLatin1Char(' ');
            ++lineLength;
        }
        text += word;
        lineLength += word.size();
    }
    // The result always ends in a newline; an empty paragraph gives just "\n".
    return text + QLatin1Char('\n');
}

QString helpText(const ProgramIdentity& identity)
{
    const QString command = QString::fromUtf8(identity.command);
    return translated(QT_TRANSLATE_NOOP("CommandLine", "Uso: %1 [opciones]")).arg(command) +
           QLatin1Char('\n') + wrapped(translated(identity.summary)) + QLatin1Char('\n') +
           translated(QT_TRANSLATE_NOOP("CommandLine", "Opciones:")) + QLatin1Char('\n') +
           QStringLiteral("  -h, --help     ") +
           translated(QT_TRANSLATE_NOOP("CommandLine", "Muestra esta ayuda y termina.")) +
           QLatin1Char('\n') + QStringLiteral("  -v, --version  ") +
           translated(QT_TRANSLATE_NOOP("CommandLine", "Muestra la versión y termina.")) +
           QStringLiteral("\n\n") +
           wrapped(translated(QT_TRANSLATE_NOOP("CommandLine",
                                                "También acepta las opciones estándar de Qt, como "
                                                "-platform, -display, -style y -reverse.")));
}

// The argument that named an option, as the user typed it ("--colour=red" for "colour").
QString asTyped(const QStringList& arguments, const QString& name)
{
    // mid(1) skips the program's own name. Arguments after "--" are positional, so the search
    // stops there.
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--"))
            break;
        QString bare = argument;
        while (bare.startsWith(QLatin1Char('-')))
            bare.remove(0, 1);
        // With "--colour=red", the dashes are stripped to "colour=red", and the part before '=' is
        // "colour", which matches. If nothing matches, the bare name is returned.
        if (bare.section(QLatin1Char('='), 0, 0) == name)
            return argument;
    }
    return name;
}

CommandLineAnswer usageError(const ProgramIdentity& identity, const QString& problem)
{
    // Nothing goes to standard output; the problem line and the help both go to standard error.
    return {kUsageErrorStatus, QString(),
            QString::fromUtf8(identity.command) + QStringLiteral(": ") + problem +
                QLatin1Char('\n') + helpText(identity)};
}

} // namespace

QtOption QtStandardOption(const QString& name)
{
    for (const char* option : kQtOptionsWithValue)
        if (name == QLatin1String(option))
            return QtOption::WithValue;
    for (const char* option : kQtFlags)
        if (name == QLatin1String(option))
            return QtOption::Flag;
    return QtOption::None;
}

std::optional<CommandLineAnswer> AnswerCommandLine(const QStringList& arguments,
                                                   const ProgramIdentity& identity)
{
    Parser p;
    // parse fails on an unknown option or on a known option missing its value.
    if (!p.parser.parse(arguments)) {
        const QStringList unknown = p.parser.unknownOptionNames();
        // Only the first unknown option is named, even when several were given.
        if (!unknown.isEmpty())
            return usageError(identity,
                              translated(QT_TRANSLATE_NOOP("CommandLine", "opción desconocida: %1"))
                                  .arg(asTyped(arguments, unknown.first())));
        // A Qt option without its value: Qt's own message, in Qt's translation.
        return usageError(identity, p.parser.errorText());
    }
    // Help is checked before version and before stray arguments, so "-h -v" or "-h extra" both
    // print help and succeed.
    if (p.parser.isSet(p.help))
        return CommandLineAnswer{0, helpText(identity), QString()};
    if (p.parser.isSet(p.version))
        return CommandLineAnswer{0,
                                 QString::fromUtf8(identity.command) + QLatin1Char(' ') +
                                     QString::fromUtf8(identity.version) + QLatin1Char('\n'),
                                 QString()};
    // Any positional argument is an error, including one placed after "--".
    if (!p.parser.positionalArguments().isEmpty())
        return usageError(identity,
                          translated(QT_TRANSLATE_NOOP("CommandLine", "argumento inesperado: %1"))
                              .arg(p.parser.positionalArguments().first()));
    // Qt's options stay in the arguments for the application to read when it is created.
    return std::nullopt;
}
