// Every example of matriq's command line that the documentation shows, run as written and
// held against what it shows: the README (in English), the manual pages in both languages and
// --help in both. An example is a command after "$ " and the lines it prints, as the program
// prints them in that language; "…" in a line stands for any text, and a line of "…" alone for
// any number of lines, so that an example may show the start of a long line or of a long
// answer. A document that drifts from the program fails here, with the line that differs.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

enum class Language { Spanish, English };

struct Example {
    QString where;     // the document and the command's line in it
    Language language; // of the document, and of the run
    QStringList words; // the command after "$ matriq", as the shell splits it
    QStringList shown; // the lines the document shows it printing
};

struct Run {
    int status = -1;
    QStringList lines; // standard output, line by line
    QString errors;
};

// The program as a user starts it: no display, only the language's locale.
Run RunMatriq(const QStringList& arguments, Language language, const QString& folder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL",
                             "LC_MESSAGES", "LANG"})
        environment.remove(name);
    if (language == Language::English) {
        environment.insert("LANGUAGE", "en");
        environment.insert("LANG", "en_US.UTF-8");
    } else {
        environment.insert("LANG", "C");
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(MATRIQ_PROGRAM), arguments);
    process.closeWriteChannel();
    Run run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n');
    if (!run.lines.isEmpty() && run.lines.last().isEmpty())
        run.lines.removeLast();
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The words of a command line after "matriq", up to a comment or a redirection.
QStringList Words(const QString& command)
{
    QStringList words;
    for (const QString& word : command.split(' ', Qt::SkipEmptyParts)) {
        if (word.startsWith('#') || word.startsWith('>') || word == "|")
            break;
        words << word;
    }
    return words;
}

// Examples in lines of text: "$ matriq ..." and the lines after it, up to the next command or
// the end of the block. `lines` are the block's, `first` the line number of its first.
void Collect(const QString& document, Language language, const QStringList& lines, int first,
             QList<Example>& examples)
{
    Example* open = nullptr;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.startsWith("$ matriq")) {
            examples << Example{QStringLiteral("%1:%2").arg(document).arg(first + i),
                                language,
                                Words(line.mid(int(qstrlen("$ matriq")))),
                                {}};
            open = &examples.last();
        } else if (open) {
            open->shown << line;
        }
    }
    // Blank lines that close a block belong to the document, not to the answer.
    if (open)
        while (!open->shown.isEmpty() && open->shown.last().isEmpty())
            open->shown.removeLast();
}

QStringList ReadLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", qPrintable(path));
    return QString::fromUtf8(file.readAll()).split('\n');
}

// The README's fenced code blocks.
QList<Example> ReadmeExamples()
{
    QList<Example> examples;
    const QStringList lines = ReadLines(QStringLiteral(README));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].startsWith("```"))
            continue;
        qsizetype end = i + 1;
        while (end < lines.size() && !lines[end].startsWith("```"))
            ++end;
        Collect("README.md", Language::English, lines.mid(i + 1, end - i - 1), int(i + 2),
                examples);
        i = end;
    }
    return examples;
}

// A line of an example in a manual page as man shows it: groff's escapes for the characters
// the pages use undone.
QString Unescaped(QString line)
{
    static const std::pair<const char*, const char*> kEscapes[] = {
        {"\\-", "-"},       {"\\&", ""},    {"\\(mu", "×"}, {"\\[*W]", "Ω"},
        {"\\[u2026]", "…"}, {"\\(lq", "“"}, {"\\(rq", "”"}, {"\\e", "\\"},
        {"\\(en", "–"},     {"\\(+-", "±"}, {"\\(de", "°"},
    };
    for (const auto& [escape, character] : kEscapes)
        line.replace(QString::fromUtf8(escape), QString::fromUtf8(character));
    return line;
}

// The manual page's example blocks, between .EX and .EE.
QList<Example> ManualExamples(const QString& path, const QString& name, Language language)
{
    QList<Example> examples;
    const QStringList lines = ReadLines(path);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i] != ".EX")
            continue;
        QStringList block;
        qsizetype end = i + 1;
        for (; end < lines.size() && lines[end] != ".EE"; ++end)
            block << Unescaped(lines[end]);
        Collect(name, language, block, int(i + 2), examples);
        i = end;
    }
    return examples;
}

// The example in --help: indented under its sentence, up to the first line that is not.
QList<Example> HelpExamples(Language language, const QString& folder)
{
    const Run help = RunMatriq({"--help"}, language, folder);
    QStringList block;
    bool inside = false;
    for (const QString& line : help.lines) {
        if (line.startsWith("  $ matriq"))
            inside = true;
        else if (inside && !line.startsWith("  "))
            break;
        if (inside)
            block << line.mid(2);
    }
    QList<Example> examples;
    Collect(language == Language::English ? "--help in English" : "--help", language, block, 1,
            examples);
    return examples;
}

// Whether a line shown matches a line printed: "…" stands for any text.
bool LineMatches(const QString& shown, const QString& printed)
{
    QStringList pieces = shown.split(QStringLiteral("…"));
    for (QString& piece : pieces)
        piece = QRegularExpression::escape(piece);
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(pieces.join(".*")));
    return pattern.match(printed).hasMatch();
}

// Whether the lines shown, from `s` on, match the lines printed from `p` on; a line of "…"
// alone matches any number of lines. On a mismatch, `worst` is the furthest line shown that
// could not be matched.
bool LinesMatch(const QStringList& shown, qsizetype s, const QStringList& printed, qsizetype p,
                qsizetype& worst)
{
    if (s == shown.size())
        return p == printed.size();
    if (shown[s] == QStringLiteral("…")) {
        for (qsizetype skip = p; skip <= printed.size(); ++skip)
            if (LinesMatch(shown, s + 1, printed, skip, worst))
                return true;
        return false;
    }
    worst = std::max(worst, s);
    return p < printed.size() && LineMatches(shown[s], printed[p]) &&
           LinesMatch(shown, s + 1, printed, p + 1, worst);
}

} // namespace

Q_DECLARE_METATYPE(Example)

class MatriqExamplesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void eachDocumentHasExamples_data();
    void eachDocumentHasExamples();
    void example_data();
    void example();
    void matching_data();
    void matching();

private:
    QList<Example> all() const;

    QTemporaryDir folder_;
};

void MatriqExamplesTest::initTestCase()
{
    QVERIFY(QFile::exists(QStringLiteral(MATRIQ_PROGRAM)));
    QVERIFY(folder_.isValid());
}

QList<Example> MatriqExamplesTest::all() const
{
    return ReadmeExamples() +
           ManualExamples(QStringLiteral(MANUAL_PAGE_ES), "packaging/man/es/matriq.1.in",
                          Language::Spanish) +
           ManualExamples(QStringLiteral(MANUAL_PAGE_EN), "packaging/man/en/matriq.1.in",
                          Language::English) +
           HelpExamples(Language::Spanish, folder_.path()) +
           HelpExamples(Language::English, folder_.path());
}

void MatriqExamplesTest::eachDocumentHasExamples_data()
{
    QTest::addColumn<QString>("document");
    for (const char* document : {"README.md", "packaging/man/es/matriq.1.in",
                                 "packaging/man/en/matriq.1.in", "--help", "--help in English"})
        QTest::newRow(document) << QString(document);
}

// A document whose examples the reading above no longer finds would pass unseen: each has at
// least one, and one that shows what it prints.
void MatriqExamplesTest::eachDocumentHasExamples()
{
    QFETCH(QString, document);
    int found = 0;
    int showing = 0;
    for (const Example& example : all()) {
        if (!example.where.startsWith(document + ':'))
            continue;
        ++found;
        showing += !example.shown.isEmpty();
    }
    QVERIFY2(found > 0 && showing > 0, qPrintable(QStringLiteral("%1 examples in %2, %3 showing "
                                                                 "what they print")
                                                      .arg(found)
                                                      .arg(document)
                                                      .arg(showing)));
}

void MatriqExamplesTest::example_data()
{
    QTest::addColumn<Example>("example");
    for (const Example& example : all())
        QTest::newRow(qPrintable(example.where + ": matriq" + example.words.join(' ').prepend(' ')))
            << example;
}

void MatriqExamplesTest::example()
{
    QFETCH(Example, example);
    const Run run = RunMatriq(example.words, example.language, folder_.path());
    QVERIFY2(run.status == 0,
             qPrintable(QStringLiteral("exit status %1: %2").arg(run.status).arg(run.errors)));
    if (example.shown.isEmpty())
        return;
    qsizetype worst = 0;
    QVERIFY2(LinesMatch(example.shown, 0, run.lines, 0, worst),
             qPrintable(QStringLiteral("the document shows, at its line %1 of the answer:\n  %2\n"
                                       "the program prints:\n  %3")
                            .arg(worst + 1)
                            .arg(example.shown.value(worst), run.lines.join("\n  "))));
}

void MatriqExamplesTest::matching_data()
{
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("printed");
    QTest::addColumn<bool>("matches");

    const QStringList printed{"a line", "another line", "a third"};
    QTest::newRow("every line") << printed << printed << true;
    QTest::newRow("one line differs")
        << QStringList{"a line", "another lime", "a third"} << printed << false;
    QTest::newRow("a line missing at the end")
        << QStringList{"a line", "another line"} << printed << false;
    QTest::newRow("lines left out at the end") << QStringList{"a line", "…"} << printed << true;
    QTest::newRow("lines left out in the middle")
        << QStringList{"a line", "…", "a third"} << printed << true;
    QTest::newRow("the end of a line left out")
        << QStringList{"a line", "another …", "a third"} << printed << true;
    QTest::newRow("text left out inside a line")
        << QStringList{"a…e", "an…ine", "a third"} << printed << true;
    QTest::newRow("the start of a line must match") << QStringList{"line", "…"} << printed << false;
    QTest::newRow("more shown than printed")
        << QStringList{"a line", "…", "a fourth"} << printed << false;
}

// The matching itself: strict but for the marks of what was left out.
void MatriqExamplesTest::matching()
{
    QFETCH(QStringList, shown);
    QFETCH(QStringList, printed);
    QFETCH(bool, matches);
    qsizetype worst = 0;
    QCOMPARE(LinesMatch(shown, 0, printed, 0, worst), matches);
}

QTEST_GUILESS_MAIN(MatriqExamplesTest)
#include "matriq_examples_test.moc"
