/*
 * Drives one program under test with real mouse and key input and inspects what its windows show.
 * While a RecordingBrowser lives, the browser class is served by FakeBrowser objects that write
 * numbered events into a log shared through a shared_ptr, so the log outlasts each fake.
 * ProgramFixture owns the Program and catches the status it asks to exit with. Its static helpers
 * judge any window: labels and buttons whose captions do not fit or wrap badly, the Tab order,
 * accessible names, and pictures that fail to load. Destroying the fixture first destroys the
 * program, then flushes deferred deletions.
 */
#include "program_fixture.h"

#include "exact_text.h"
#include "forms/controls.h"
#include "numeric/run_time_error.h"

#include <QAbstractButton>
#include <QAccessible>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>

namespace {

// Each fake takes its number from the shared created counter, so the first made is 1 and the next
// is 2. The alive counter drops only in the destructor.
class FakeBrowser : public AutomationObject {
public:
    FakeBrowser(std::shared_ptr<RecordingBrowser::Log> log)
        : log_(std::move(log))
        , number_(++log_->created)
    {
        ++log_->alive;
        record(QStringLiteral("create"));
    }
    ~FakeBrowser() override
    {
        --log_->alive;
        record(QStringLiteral("release"));
    }

    void Invoke(const QString& member, const QVariant& argument) override
    {
        // The member name comes first and the argument follows as text, so a navigation is
        // recorded as "Navigate <number> <address>".
        record(member, argument.toString());
    }
    void SetProperty(const QString& property, const QVariant& value) override
    {
        // Only the value's boolean reading is kept, so "Visible 1 true" is recorded whatever type
        // of value was passed.
        record(property, value.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
    }

private:
    // "<what> <object number>[ <detail>]"
    void record(const QString& what, const QString& detail = {})
    {
        // When the detail is empty it is left out, giving just "<what> <number>" with no trailing
        // space.
        QString event = what + ' ' + QString::number(number_);
        if (!detail.isEmpty())
            event += ' ' + detail;
        log_->events << event;
    }

    std::shared_ptr<RecordingBrowser::Log> log_;
    int number_;
};

} // namespace

RecordingBrowser::RecordingBrowser()
{
    // registerClass hands back the factory it replaces, which the destructor puts back. The lambda
    // copies log_, which is already built by its member initializer, so every fake writes into
    // this object's log.
    previous_ = AutomationClasses::instance().registerClass(
        kBrowserClass, [log = log_]() -> std::unique_ptr<AutomationObject> {
            // A RecordingBrowser set to refuse makes the creation throw a Component run-time
            // error, so tests can see how the program copes with a browser it cannot make.
            if (log->refuseCreation)
                throw RunTimeError(RunTimeError::Kind::Component,
                                   "No se puede crear el componente del navegador.");
            return std::make_unique<FakeBrowser>(log);
        });
}

RecordingBrowser::~RecordingBrowser()
{
    AutomationClasses::instance().registerClass(kBrowserClass, std::move(previous_));
}

ProgramFixture::ProgramFixture(const ProgramProfile& profile,
                               const Program::MainWindowFactory& makeMainWindow)
    : program_(std::make_unique<Program>(profile, makeMainWindow))
{
    // exitStatus_ stays -1 until the program calls this; the program is destroyed in the
    // destructor while the fixture still exists.
    program_->setExit([this](int status) { exitStatus_ = status; });
}

ProgramFixture::~ProgramFixture()
{
    // The program goes first because its teardown is what closes the windows and queues their
    // deletion, and the flush below must come after.
    program_.reset();
    // Windows closed from their frame are deleted on the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ProgramFixture::startAndShowMainWindow()
{
    program_->start();
    mainWindow().Timer1_Timer();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow()));
}

QWidget* ProgramFixture::shownWindow(const QString& objectName) const
{
    // topLevelWidgets also returns hidden windows, hence the visibility test. When several windows
    // share the name, the first visible one is returned.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == objectName && window->isVisible())
            return window;
    }
    return nullptr;
}

QStringList ProgramFixture::shownWindows()
{
    QStringList names;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            names << window->objectName();
    }
    // Sorting makes the comparison independent of creation order. Duplicates are kept, so two
    // shown About windows appear twice.
    names.sort();
    return names;
}

QString ProgramFixture::takeRunTimeError()
{
    QMessageBox* window = program_->runTimeErrorWindow();
    if (!window || !window->isVisible())
        return {};
    const QString text = window->text();
    // Closing it keeps the error window from counting as a leftover in cleanup.
    window->close();
    return text;
}

Qt::TextFormat ProgramFixture::runTimeErrorFormat() const
{
    QMessageBox* window = program_->runTimeErrorWindow();
    return window && window->isVisible() ? window->textFormat() : Qt::AutoText;
}

void ProgramFixture::addTypedTextRows()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("heading markup") << "<h1>12</h1>"
                                    << "<h1>12</h1>";
    QTest::newRow("picture markup") << "<img src='x'>"
                                    << "<img src='x'>";
    const QString forty = QStringLiteral("12 voltios <b>de</b> una fuente de 40 c.");
    QTest::newRow("exactly 40 characters, whole") << forty << forty;
    // With 41 characters, the first 40 are kept and followed by an ellipsis.
    QTest::newRow("41 characters, cut") << forty + "x" << forty + "…";
    // Sixty non-ASCII characters become 30 ó, 10 ñ and an ellipsis: the cut counts characters, so
    // 40 are kept, not a byte count.
    QTest::newRow("long text with accents, cut by characters")
        << QString(30, u'ó') + QString(30, u'ñ') << QString(30, u'ó') + QString(10, u'ñ') + "…";
}

void ProgramFixture::click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void ProgramFixture::typeInto(QLineEdit* box, const QString& text)
{
    // Selecting everything first makes the typed text replace the old content. For empty text,
    // Delete clears the selection.
    box->setFocus();
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    for (const QChar c : text) {
        // QTest types only ASCII by key code; other letters arrive as the text of a key.
        if (c.unicode() < 128)
            QTest::keyClick(box, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void ProgramFixture::pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Without a focused child, the key goes to the window itself.
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, key, modifiers);
}

namespace {

// The lines QLabel's word wrap makes of one paragraph of a label's text.
QStringList wrappedLines(const QLabel& label, const QString& paragraph)
{
    // The layout uses the label's font and alignment and the width of its contents rectangle,
    // which leaves out frame and margins. Each line is trimmed to drop the space at which it
    // broke.
    QTextLayout layout(paragraph, label.font(), &label);
    QTextOption option(label.alignment());
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label.contentsRect().width());
        lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

bool isNumber(const QString& word)
{
    // Digits optionally followed by groups that start with a dot or comma, such as "12", "1.5" or
    // "1,000.25". "1." and ".5" do not match.
    static const QRegularExpression number(QStringLiteral("^[0-9]+([.,][0-9]+)*$"));
    return number.match(word).hasMatch();
}

bool isUnit(const QString& word)
{
    // Matching is exact and case-sensitive, so "led" or "ma" is not a unit.
    static const QStringList units{"LED", "LEDs", "V", "mA", "A", "W", "mW", "Ohm", "Ω"};
    return units.contains(word);
}

// Where the word wrap separates what is read together: a number from the word after it
// ("for 1" above "LED"), or a number or unit left alone on a line. Lines broken in the text
// itself are the writer's choice and are not judged.
QString badBreak(const QLabel& label)
{
    for (const QString& paragraph : label.text().split(QLatin1Char('\n'))) {
        const QStringList lines = wrappedLines(label, paragraph);
        // Only a paragraph that wrapped into two or more lines is judged.
        for (qsizetype i = 0; lines.size() > 1 && i < lines.size(); ++i) {
            const QStringList words = lines[i].simplified().split(QLatin1Char(' '));
            // A line holding just "12" or just "mA" is a break left alone on a line.
            const bool alone = words.size() == 1 && (isNumber(words[0]) || isUnit(words[0]));
            // A number ending any line but the last one is cut from the word after it. For
            // example, "para 1" followed by "LED" counts, while "12" ending the paragraph does
            // not. The first bad paragraph is returned with its lines joined by " | ".
            const bool numberCut =
                i + 1 < lines.size() && !words.isEmpty() && isNumber(words.last());
            if (alone || numberCut)
                return lines.join(QStringLiteral(" | "));
        }
    }
    return {};
}

} // namespace

QStringList ProgramFixture::captionsThatDoNotFit(const QWidget& window, const QStringList& only)
{
    const auto judged = [&only](const QWidget* control) {
        return only.isEmpty() || only.contains(control->objectName());
    };
    QStringList misfits;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!judged(label))
            continue;
        // The 10000-pixel height leaves the height free, so the rectangle gives the full wrapped
        // height at the label's width.
        const QRect needed = label->fontMetrics().boundingRect(
            QRect(0, 0, label->width(), 10000), int(label->alignment()) | Qt::TextWordWrap,
            label->text());
        // Wrapping is checked only for a label whose text fits. A label that is too small is
        // reported once, with its sizes.
        if (needed.width() > label->width() || needed.height() > label->height() + 1)
            misfits << QStringLiteral("%1 needs %2x%3 in %4x%5")
                           .arg(label->objectName())
                           .arg(needed.width())
                           .arg(needed.height())
                           .arg(label->width())
                           .arg(label->height());
        else if (const QString lines = badBreak(*label); !lines.isEmpty())
            misfits << QStringLiteral("%1 breaks as %2").arg(label->objectName(), lines);
    }
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        if (!judged(button))
            continue;
        // A button needs 8 pixels beyond the advance of its caption.
        const int needed = button->fontMetrics().horizontalAdvance(button->text()) + 8;
        if (needed > button->width())
            misfits << button->objectName();
    }
    return misfits;
}

QStringList ProgramFixture::tabOrder(QWidget& window, int steps, bool backwards)
{
    QStringList names;
    for (int i = 0; i < steps; ++i) {
        // Some widget must have the focus at each step. With n steps, n + 1 names are returned,
        // the first and last being before and after the presses.
        names << window.focusWidget()->objectName();
        pressKey(&window, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                 backwards ? Qt::ShiftModifier : Qt::NoModifier);
    }
    names << window.focusWidget()->objectName();
    return names;
}

QStringList ProgramFixture::controlsWithoutAccessibleName(const QWidget& window)
{
    QStringList unnamed;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        // Line edits, every kind of button and picture controls count as taking input. All other
        // widgets are skipped.
        const bool takesInput = qobject_cast<QLineEdit*>(control) ||
                                qobject_cast<QAbstractButton*>(control) ||
                                qobject_cast<forms::PictureControl*>(control);
        if (!takesInput)
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        // A control with no accessible interface counts the same as one whose name is blank.
        if (!accessible || accessible->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << control->objectName();
    }
    return unnamed;
}

QStringList ProgramFixture::picturesThatDoNotLoad(const QWidget& window)
{
    QStringList missing;
    for (const forms::PictureControl* picture : window.findChildren<forms::PictureControl*>()) {
        if (picture->picture().isNull())
            missing << picture->objectName() + ": " + picture->resource();
    }
    return missing;
}

void ProgramFixture::dismissMessageWindows()
{
    // Each kind of message window is looked up by name, and only a shown one has its OKButton
    // clicked.
    for (const MessageWindowId which : kMessageWindows) {
        if (QWidget* window = shownWindow(MessageWindowName(which)))
            click(window->findChild<QPushButton*>("OKButton"));
    }
}

QStringList ProgramFixture::exactly(const QList<float>& values)
{
    QStringList out;
    for (float v : values)
        out << exactText(v);
    return out;
}

QStringList ProgramFixture::leftovers() const
{
    QStringList names = shownWindows();
    // The main window, Form1, is expected to stay shown, so only the other windows are left over.
    names.removeAll(QStringLiteral("Form1"));
    return names;
}
