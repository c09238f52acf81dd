// Runs lupdate over the programs' sources into a copy of a translation and checks what it
// finds: a text added or changed in the sources is "unfinished" until it is translated; a text
// gone from the sources is "vanished". A text that counts has a translation for each of the
// language's plural forms. Usage:
// translation_complete_test <lupdate> <ts file> <list of sources> [-pluralonly]
// where -pluralonly, as lupdate takes it, checks a file of the counting texts alone (the
// source language's plural forms, ohmiq_es.ts).
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

QString gLupdate, gTranslation, gSources;
bool gPluralOnly = false;

struct Message {
    QString context, source, type;
    QStringList translations; // one, or a text that counts: one for each plural form
};

QList<Message> readMessages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            message = {context, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            // A text that counts holds its forms; any other, its text.
            QString text;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
                    break;
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    message.translations << xml.readElementText();
            }
            if (message.translations.isEmpty())
                message.translations << text;
            messages << message;
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

QStringList placeMarkers(const QString& text)
{
    QStringList markers;
    static const QRegularExpression marker(QStringLiteral("%L?\\d+"));
    for (const QRegularExpressionMatch& match : marker.globalMatch(text))
        markers << match.captured();
    markers.sort();
    return markers;
}

// Leading and trailing spaces place a caption in its title bar or box.
QString edgeSpaces(const QString& text)
{
    const qsizetype lead = text.size() - QString(text).remove(QRegularExpression("^ +")).size();
    const qsizetype trail = text.size() - QString(text).remove(QRegularExpression(" +$")).size();
    return QStringLiteral("%1 leading, %2 trailing").arg(lead).arg(trail);
}

} // namespace

class TranslationCompleteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void nothingMissing();
    void translation_data();
    void translation();

private:
    QTemporaryDir folder_;
    QList<Message> updated_;
};

void TranslationCompleteTest::initTestCase()
{
    QVERIFY(folder_.isValid());
    // The copy keeps the file's name, from which lupdate takes the language.
    const QString copy = folder_.filePath(QFileInfo(gTranslation).fileName());
    QVERIFY(QFile::copy(gTranslation, copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    // The options of the update_translations target.
    QStringList options{QStringLiteral("-locations"), QStringLiteral("none"),
                        QStringLiteral("-no-obsolete")};
    if (gPluralOnly)
        options << QStringLiteral("-pluralonly");
    QProcess lupdate;
    lupdate.start(gLupdate,
                  options + QStringList{QLatin1Char('@') + gSources, QStringLiteral("-ts"), copy});
    QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAllStandardError().constData());
    updated_ = readMessages(copy);
    QVERIFY(!updated_.isEmpty());
}

void TranslationCompleteTest::nothingMissing()
{
    // What lupdate found in the sources and the committed file disagree on: texts without
    // a translation, and translations of texts no longer in the sources.
    QStringList untranslated;
    for (const Message& message : updated_) {
        if (message.type == QLatin1String("unfinished"))
            untranslated << message.context + QStringLiteral(": \"") + message.source + '"';
    }
    QStringList stale;
    QStringList current;
    for (const Message& message : updated_)
        current << message.context + QLatin1Char('\n') + message.source;
    for (const Message& message : readMessages(gTranslation)) {
        if (!current.contains(message.context + QLatin1Char('\n') + message.source))
            stale << message.context + QStringLiteral(": \"") + message.source + '"';
    }
    QVERIFY2(untranslated.isEmpty() && stale.isEmpty(),
             qPrintable(QStringLiteral("translations/") + QFileInfo(gTranslation).fileName() +
                        QStringLiteral(" is not up to date; run "
                                       "`cmake --build <build> --target update_translations` "
                                       "and translate.\nWithout English:\n  ") +
                        untranslated.join(QStringLiteral("\n  ")) +
                        QStringLiteral("\nNo longer in the sources:\n  ") +
                        stale.join(QStringLiteral("\n  "))));
}

void TranslationCompleteTest::translation_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    for (const Message& message : updated_) {
        if (!message.type.isEmpty())
            continue;
        for (qsizetype form = 0; form < message.translations.size(); ++form)
            QTest::newRow(
                qPrintable(message.context + QStringLiteral(": ") + message.source +
                           (message.translations.size() > 1 ? QStringLiteral(" [form %1]").arg(form)
                                                            : QString())))
                << message.source << message.translations[form];
    }
}

void TranslationCompleteTest::translation()
{
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QVERIFY(!translation.trimmed().isEmpty());
    // %n, the count, may be left out of a form: "Una sola disposición posible.".
    QCOMPARE(placeMarkers(translation), placeMarkers(source));
    QCOMPARE(edgeSpaces(translation), edgeSpaces(source));
}

int main(int argc, char* argv[])
{
    if (argc < 4)
        qFatal("usage: translation_complete_test <lupdate> <ts file> <sources list> "
               "[-pluralonly]");
    gLupdate = QString::fromLocal8Bit(argv[1]);
    gTranslation = QString::fromLocal8Bit(argv[2]);
    gSources = QString::fromLocal8Bit(argv[3]);
    int ours = 4;
    if (argc > 4 && QByteArray(argv[4]) == "-pluralonly") {
        gPluralOnly = true;
        ours = 5;
    }
    QCoreApplication application(argc, argv);
    TranslationCompleteTest test;
    // QtTest reads its own options after ours.
    QStringList testArguments{QString::fromLocal8Bit(argv[0])};
    for (int i = ours; i < argc; ++i)
        testArguments << QString::fromLocal8Bit(argv[i]);
    return QTest::qExec(&test, testArguments);
}

#include "translation_complete_test.moc"
