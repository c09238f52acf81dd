// Runs lupdate over the programs' sources into a copy of the English translation and
// checks what it finds: a text added or changed in the sources is "unfinished" until it is
// translated; a text gone from the sources is "vanished". Usage:
// translation_complete_test <lupdate> <ohmiq_en.ts> <list of sources>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

QString gLupdate, gTranslation, gSources;

struct Message {
    QString context, source, translation, type;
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
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            message = {context, {}, {}, {}};
        else if (xml.name() == QLatin1String("source"))
            message.source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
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
    const QString copy = folder_.filePath(QStringLiteral("ohmiq_en.ts"));
    QVERIFY(QFile::copy(gTranslation, copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    // The options of the update_translations target.
    QProcess lupdate;
    lupdate.start(gLupdate, {QStringLiteral("-locations"), QStringLiteral("none"),
                             QStringLiteral("-no-obsolete"), QLatin1Char('@') + gSources,
                             QStringLiteral("-ts"), copy});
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
             qPrintable(QStringLiteral("translations/ohmiq_en.ts is not up to date; run "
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
        if (message.type.isEmpty())
            QTest::newRow(qPrintable(message.context + QStringLiteral(": ") + message.source))
                << message.source << message.translation;
    }
}

void TranslationCompleteTest::translation()
{
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QVERIFY(!translation.trimmed().isEmpty());
    QCOMPARE(placeMarkers(translation), placeMarkers(source));
    QCOMPARE(edgeSpaces(translation), edgeSpaces(source));
}

int main(int argc, char* argv[])
{
    if (argc < 4)
        qFatal("usage: translation_complete_test <lupdate> <ts file> <sources list>");
    gLupdate = QString::fromLocal8Bit(argv[1]);
    gTranslation = QString::fromLocal8Bit(argv[2]);
    gSources = QString::fromLocal8Bit(argv[3]);
    QCoreApplication application(argc, argv);
    TranslationCompleteTest test;
    // QtTest reads its own options after ours.
    QStringList testArguments{QString::fromLocal8Bit(argv[0])};
    for (int i = 4; i < argc; ++i)
        testArguments << QString::fromLocal8Bit(argv[i]);
    return QTest::qExec(&test, testArguments);
}

#include "translation_complete_test.moc"
