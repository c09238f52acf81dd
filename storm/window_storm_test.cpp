// The calculators' storm: seeded pseudo-random input over every window a program has open
// (clicks at random points, double clicks, context menus, keys, hostile texts and closes from
// the frame), with the programs' window rules checked after every event. Each program in
// turn; a program whose main window is closed is checked for a clean end and started afresh.
// Matriq's window has a storm of its own (matriq_storm.h), run here as one more program.
//
// OHMIQ_STORM_SEED and OHMIQ_STORM_EVENTS replay a failure; the report names both.
#include "ampiq1/form1.h"
#include "commercial_values/offer.h"
#include "commercial_values/window.h"
#include "forms/look.h"
#include "matriq_storm.h"
#include "numeric/numeric.h"
#include "ohmiq1/form1.h"
#include "ohmiq2/form1.h"
#include "storm.h"
#include "test_support/program_fixture.h"
#include "test_support/temporary_settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStyleHints>
#include <QTest>

#include <memory>

namespace {

using namespace storm;

constexpr unsigned kDefaultSeed = 20240611;
constexpr int kDefaultEvents = 3000;

// A panel of a main window and a worked example that must come out right after the storm.
struct Panel {
    const char* button;
    QStringList entries; // entry boxes, in the order the example fills them
    QStringList example;
    QStringList results; // result boxes
    QStringList shows;   // what they show for the example
};

struct Subject {
    const char* name;
    ProgramProfile (*profile)();
    std::unique_ptr<MainWindow> (*makeForm1)(ProgramServices&);
    QList<Panel> panels;
};

const QList<Subject>& subjects()
{
    static const QList<Subject> all{
        {"ohmiq2",
         ohmiq2::Profile,
         ohmiq2::MakeForm1,
         {{"Command1",
           {"Text1", "Text2", "Text3"},
           {"12", "2", "20"},
           {"Text4", "Text5"},
           {"500", "0.2"}},
          {"Command2",
           {"Text6", "Text7", "Text8", "Text9"},
           {"3", "12", "2", "20"},
           {"Text10", "Text11"},
           {"300", "0.12"}},
          {"Command3",
           {"Text12", "Text13", "Text14", "Text15"},
           {"3", "12", "2", "20"},
           {"Text16", "Text17"},
           {"166.66667", "0.6"}}}},
        {"ohmiq1",
         ohmiq1::Profile,
         ohmiq1::MakeForm1,
         {{"Command1",
           {"Text1", "Text2", "Text3"},
           {"12", "2", "20"},
           {"Text4", "Text5"},
           {"500", "0.2"}}}},
        {"ampiq1",
         ampiq1::Profile,
         ampiq1::MakeForm1,
         {{"Command1",
           {"Text1", "Text2", "Text3"},
           {"12", "2", "500"},
           {"Text4", "Text5"},
           {"20", "0.24"}}}},
    };
    return all;
}

// The storm over one calculator, restarted as often as the storm closes its main window.
class CalculatorStorm : public WindowStorm {
public:
    CalculatorStorm(const Subject& subject, int index, unsigned seed, int events)
        : WindowStorm(subject.name, index, seed, events)
        , subject_(subject)
    {
    }

    QString statistics() const override;

private:
    // The state the rules compare before and after an event.
    struct Before {
        bool mainEnabled;
        QStringList messageWindows; // shown, the run-time error window among them
        QMap<QString, QString> entries;
        int exitStatus;
    };

    void start() override { startProgram(); }
    void step() override;
    QString finish() override;
    QWidget* mainWindow() override { return &form1(); }
    void frameClose(QWidget* window, const char* how) override;

    void startProgram();
    MainWindow& form1() { return fixture_->mainWindow(); }
    QList<QLineEdit*> entryBoxes();
    Before observe();

    void oneEvent();
    void fillPanel();
    void checkRules(const Before& before);
    void checkCommercialValues(const Before& before);
    void checkEnd();

    const Subject& subject_;
    RecordingBrowser browser_;
    std::unique_ptr<ProgramFixture> fixture_;
    // The event closed the main window from its frame while the window was enabled.
    bool frameCloseOfEnabledMain_ = false;
    // What each panel's last click gave, by result box, as the main window reports it to the
    // "Valores comerciales" window; and the panels that reported in the current event.
    QMap<QString, std::optional<commercial::StoredValues>> calculated_;
    QMap<QString, bool> calculatedNow_;
    int followChecks_ = 0; // events after which the open window was held against its panel

    // What the storm reached, for the log: windows opened by kind, programs started.
    QMap<QString, int> windowsOpened_;
    int starts_ = 0;
};

void CalculatorStorm::startProgram()
{
    fixture_.reset();
    fixture_ = std::make_unique<ProgramFixture>(subject_.profile(), subject_.makeForm1);
    fixture_->startAndShowMainWindow();
    expect(!QTest::currentTestFailed(), QStringLiteral("the program did not start"));
    calculated_.clear();
    if (auto* offer =
            form1().findChild<CommercialValuesOffer*>(QStringLiteral("CommercialValuesOffer")))
        QObject::connect(
            offer, &CommercialValuesOffer::panelCalculated,
            [this](const QString& box, const std::optional<commercial::StoredValues>& values) {
                calculated_[box] = values;
                calculatedNow_[box] = values.has_value();
            });
    else
        expect(false, QStringLiteral("the main window offers no Valores comerciales"));
    ++starts_;
    settle();
}

QList<QLineEdit*> CalculatorStorm::entryBoxes()
{
    QList<QLineEdit*> boxes;
    for (QLineEdit* box : form1().findChildren<QLineEdit*>()) {
        if (!box->isReadOnly())
            boxes << box;
    }
    return boxes;
}

CalculatorStorm::Before CalculatorStorm::observe()
{
    Before state{form1().isEnabled(), {}, {}, fixture_->exitStatus()};
    for (const MessageWindowId which : kMessageWindows) {
        if (fixture_->shownWindow(MessageWindowName(which)))
            state.messageWindows << MessageWindowName(which);
    }
    if (fixture_->program().runTimeErrorWindow() &&
        fixture_->program().runTimeErrorWindow()->isVisible())
        state.messageWindows << QStringLiteral("RunTimeError");
    for (QLineEdit* box : entryBoxes())
        state.entries.insert(box->objectName(), box->text());
    return state;
}

void CalculatorStorm::step()
{
    frameCloseOfEnabledMain_ = false;
    calculatedNow_.clear();
    const Before before = observe();
    const QStringList kindsBefore = ProgramFixture::shownWindows();
    oneEvent();
    for (const QString& kind : ProgramFixture::shownWindows()) {
        if (!kindsBefore.contains(kind))
            ++windowsOpened_[kind];
    }
    checkRules(before);
    if (!failed() && fixture_->exitStatus() != -1)
        checkEnd();
}

void CalculatorStorm::oneEvent()
{
    const QList<QWidget*> windows = reachableWindows();
    if (!expect(!windows.isEmpty(), QStringLiteral("no window is shown")))
        return;
    QWidget* window = pickFrom(windows);

    const int roll = pick(100);
    if (roll < 30)
        click(window, false);
    else if (roll < 38)
        click(window, true);
    else if (roll < 42)
        rightClick(window);
    else if (roll < 64)
        pressKey(window);
    else if (roll < 85)
        typeText(window);
    else if (roll < 95 && window == &form1())
        fillPanel();
    else if (roll < 95)
        typeText(window);
    else if (roll < 98 && (window != &form1() || chance(20)))
        frameClose(window, "frame close");
    else if (roll < 98)
        click(window, false);
    else {
        const bool refuse = chance(30);
        browser_.refuseCreation(refuse);
        note(refuse ? QStringLiteral("the browser component now refuses to start")
                    : QStringLiteral("the browser component starts again"));
    }
}

void CalculatorStorm::fillPanel()
{
    // A user filling in a whole panel, mostly with numbers, and most often calculating.
    const Panel& panel = pickFrom(subject_.panels);
    // Now and then the worked example, so that results (and their standard values) come often.
    const bool example = chance(30);
    note(QStringLiteral("fill the panel of %1").arg(QString::fromLatin1(panel.button)));
    dispatch([&] {
        for (int i = 0; i < panel.entries.size(); ++i) {
            const QString& name = panel.entries[i];
            // The last entry is the divisor; a zero there opens the error window.
            const bool zero = name == panel.entries.last() && chance(15);
            const QString text = example ? panel.example[i]
                                 : zero  ? QStringLiteral("0")
                                         : randomText(85);
            typeInto(form1().box(qPrintable(name)), text, example || chance(90));
        }
        if (chance(70)) {
            note(QStringLiteral("click %1").arg(QString::fromLatin1(panel.button)));
            ProgramFixture::click(form1().button(panel.button));
            // ... and often double clicking a result, to select it or to see its standard
            // values.
            if (chance(60) && form1().isEnabled()) {
                QLineEdit* result = form1().box(qPrintable(pickFrom(panel.results)));
                note(QStringLiteral("double click %1").arg(result->objectName()));
                mouseClicks(result, result->rect().center(), true);
            }
        }
    });
}

void CalculatorStorm::frameClose(QWidget* window, const char* how)
{
    if (window == &form1())
        frameCloseOfEnabledMain_ = window->isEnabled();
    WindowStorm::frameClose(window, how);
}

void CalculatorStorm::checkRules(const Before& before)
{
    if (failed())
        return;
    const Before after = observe();
    const bool ended = after.exitStatus != -1;

    // The program ends when, and only when, its enabled main window is closed from the frame.
    if (!expect(ended == frameCloseOfEnabledMain_,
                ended ? QStringLiteral("the program ended without its main window being closed")
                      : QStringLiteral("closing the enabled main window did not end the program")))
        return;
    if (ended)
        return; // checkEnd looks at the rest

    // Never two windows of a kind.
    QStringList kinds;
    for (QWidget* window : shownWindows()) {
        const QString kind = kindOf(window);
        if (!expect(!kinds.contains(kind), QStringLiteral("two windows %1 are shown").arg(kind)))
            return;
        kinds << kind;
        // The whole window is on the screen, so every button of it can be reached.
        const QRect screen = window->screen()->availableGeometry();
        const QRect frame = window->frameGeometry();
        if (!expect(screen.contains(frame),
                    QStringLiteral("window %1 at %2,%3 size %4x%5 does not fit the screen %6x%7")
                        .arg(kind)
                        .arg(frame.x())
                        .arg(frame.y())
                        .arg(frame.width())
                        .arg(frame.height())
                        .arg(screen.width())
                        .arg(screen.height())))
            return;
        // Only the main window is ever disabled; the others stay usable beside it.
        if (!expect(window == &form1() || window->isEnabled(),
                    QStringLiteral("window %1 is shown but disabled").arg(kind)))
            return;
    }
    if (!expect(kinds.contains(QStringLiteral("Form1")), QStringLiteral("the main window is gone")))
        return;

    // The main window's enabled state follows the message windows: a message window that
    // opens disables it; dismissing either one enables it, even while the other is shown;
    // with none shown it is enabled; nothing else enables it.
    const auto messageWindows = [](QStringList names) {
        names.removeAll(QStringLiteral("RunTimeError"));
        return names;
    };
    bool shownNow = false, dismissed = false;
    for (const QString& name : messageWindows(after.messageWindows))
        shownNow |= !before.messageWindows.contains(name);
    for (const QString& name : messageWindows(before.messageWindows))
        dismissed |= !after.messageWindows.contains(name);
    const QString windowsText =
        QStringLiteral(" (message windows before: %1; after: %2)")
            .arg(before.messageWindows.join(','), after.messageWindows.join(','));
    if (shownNow) {
        if (!expect(!after.mainEnabled,
                    "a message window opened but the main window stayed enabled" + windowsText))
            return;
    } else if (dismissed || messageWindows(after.messageWindows).isEmpty()) {
        if (!expect(after.mainEnabled,
                    "a message window was dismissed or none is shown, but the main window is "
                    "disabled" +
                        windowsText))
            return;
    } else if (!before.mainEnabled) {
        if (!expect(!after.mainEnabled,
                    "the main window was enabled while its message window stayed shown" +
                        windowsText))
            return;
    }

    // Typed text is never lost: only the boxes the event was aimed at may change.
    QStringList mayChange;
    for (const QPointer<QLineEdit>& box : edits_.mayEdit) {
        if (box && box->window() == &form1())
            mayChange << box->objectName();
    }
    for (auto it = after.entries.cbegin(); it != after.entries.cend(); ++it) {
        if (mayChange.contains(it.key()))
            continue;
        if (!expect(it.value() == before.entries.value(it.key()),
                    QStringLiteral("the text of %1 changed from %2 to %3")
                        .arg(it.key(), abbreviated(before.entries.value(it.key())),
                             abbreviated(it.value()))))
            return;
    }
    for (const auto& [box, text] : edits_.typed) {
        if (box &&
            !expect(box->text() == text,
                    QStringLiteral("%1 holds %2 after %3 was typed over all of it")
                        .arg(box->objectName(), abbreviated(box->text()), abbreviated(text))))
            return;
    }

    // The main window keeps the newest browser object only; the About window none.
    if (!expect(browser_.alive() <= 1,
                QStringLiteral("%1 browser objects are held").arg(browser_.alive())))
        return;
    checkCommercialValues(before);
}

void CalculatorStorm::checkCommercialValues(const Before& before)
{
    // A click that opened a message window or ended in a run-time error gave no result.
    QStringList opened;
    for (const QString& name : observe().messageWindows) {
        if (!before.messageWindows.contains(name))
            opened << name;
    }
    for (auto it = calculatedNow_.cbegin(); it != calculatedNow_.cend(); ++it) {
        if (!expect(!it.value() || opened.isEmpty(),
                    QStringLiteral("%1 reported a result although the click opened %2")
                        .arg(it.key(), opened.join(','))))
            return;
    }

    // The window follows its panel: after each click it shows what the click gave, as the
    // main window shows it, or says that the click gave no result.
    auto* window =
        qobject_cast<CommercialValuesWindow*>(fixture_->shownWindow("frmCommercialValues"));
    if (!window || !calculated_.contains(window->panel()))
        return;
    const std::optional<commercial::StoredValues>& values = calculated_[window->panel()];
    const auto* calculated = window->findChild<QLabel*>(QStringLiteral("lblCalculated"));
    const auto* panelLine = window->findChild<QLabel*>(QStringLiteral("lblPanel"));
    const bool says = window->report().sentence.contains(QStringLiteral("no dio resultado"));
    if (!expect(says == !values.has_value(),
                values ? QStringLiteral("the Valores comerciales window says %1 gave no result")
                             .arg(window->panel())
                       : QStringLiteral("the Valores comerciales window shows figures for %1, "
                                        "whose last click gave no result")
                             .arg(window->panel())))
        return;
    ++followChecks_;
    if (!values)
        return;
    const commercial::Report fresh = commercial::Describe(values, commercial::RememberedSeries());
    if (!expect(panelLine->text() == fresh.panel,
                QStringLiteral("the Valores comerciales window shows the panel as %1, not %2")
                    .arg(panelLine->text(), fresh.panel)))
        return;
    if (!calculated->isVisibleTo(window))
        return;
    // The resistor as the main window shows it, or, in the current calculator, as entered.
    const QString exact = QString::fromStdString(numeric::FormatSingle(values->ohms));
    if (values->kind != commercial::PanelKind::Current) {
        const QString shown = form1().box(qPrintable(window->panel()))->text();
        if (!expect(shown == exact, QStringLiteral("%1 shows %2 but the window was given %3")
                                        .arg(window->panel(), shown, exact)))
            return;
    }
    expect(calculated->text().contains(exact),
           QStringLiteral("the Valores comerciales window shows %1 for the resistor %2")
               .arg(calculated->text(), exact));
}

void CalculatorStorm::checkEnd()
{
    // Ending the program closes every window and releases the browser object.
    expect(fixture_->exitStatus() == 0,
           QStringLiteral("the program ended with status %1").arg(fixture_->exitStatus()));
    QStringList left;
    for (QWidget* window : shownWindows())
        left << kindOf(window);
    expect(left.isEmpty(),
           QStringLiteral("windows still shown after the end: %1").arg(left.join(", ")));
    expect(browser_.alive() == 0, QStringLiteral("the browser object outlived the program"));
    if (!failed()) {
        note(QStringLiteral("the program ended; a fresh one starts"));
        startProgram();
    }
}

QString CalculatorStorm::finish()
{
    // Every extra window dismissed, as a user would, then a worked example per panel.
    browser_.refuseCreation(false);
    for (int round = 0; round < 5; ++round) {
        for (QWidget* window : reachableWindows()) {
            if (window == &form1())
                continue;
            if (auto* ok = window->findChild<QPushButton*>(QStringLiteral("OKButton")))
                ProgramFixture::click(ok);
            else
                window->close();
            settle();
        }
    }
    const QStringList left = ProgramFixture::shownWindows();
    expect(left == QStringList{QStringLiteral("Form1")},
           QStringLiteral("after the storm, shown: %1").arg(left.join(", ")));
    expect(form1().isEnabled(), QStringLiteral("after the storm, the main window is disabled"));
    for (const Panel& panel : subject_.panels) {
        if (failed())
            break;
        for (int i = 0; i < panel.entries.size(); ++i)
            ProgramFixture::typeInto(form1().box(qPrintable(panel.entries[i])), panel.example[i]);
        ProgramFixture::click(form1().button(panel.button));
        settle();
        QStringList shows;
        for (const QString& result : panel.results)
            shows << form1().box(qPrintable(result))->text();
        expect(shows == panel.shows, QStringLiteral("after the storm, %1 with %2 shows %3, not %4")
                                         .arg(panel.button, panel.example.join(' '),
                                              shows.join(' '), panel.shows.join(' ')));
        expect(ProgramFixture::shownWindows() == QStringList{QStringLiteral("Form1")},
               QStringLiteral("after the storm, %1 opened a window").arg(panel.button));
    }
    return failure();
}

QString CalculatorStorm::statistics() const
{
    QStringList seen;
    for (auto it = windowsOpened_.cbegin(); it != windowsOpened_.cend(); ++it)
        seen << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    return QStringLiteral("%1 programs started; windows opened: %2; the Valores comerciales window "
                          "held against its panel after %3 events")
        .arg(starts_)
        .arg(seen.join(QStringLiteral(", ")))
        .arg(followChecks_);
}

} // namespace

class WindowStormTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void storm_data();
    void storm();

private:
    std::unique_ptr<TemporarySettings> settings_;
};

void WindowStormTest::initTestCase()
{
    ApplyLook(*qApp);
    // A click soon after a double click would count as a triple click by the clock, which
    // a replay cannot repeat; the storm's double clicks are explicit events.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
    // Settings a window may remember go to a scratch place of this run, not the user's.
    QStandardPaths::setTestModeEnabled(true);
    settings_ = std::make_unique<TemporarySettings>();
    quietenExpectedWarnings();
    installCrashReport();
}

void WindowStormTest::storm_data()
{
    QTest::addColumn<int>("subject");
    for (int i = 0; i < subjects().size(); ++i)
        QTest::newRow(subjects()[i].name) << i;
    QTest::newRow("matriq") << int(subjects().size());
}

void WindowStormTest::storm()
{
    QFETCH(int, subject);
    const unsigned seed = fromEnvironment("OHMIQ_STORM_SEED", kDefaultSeed);
    const int events = int(fromEnvironment("OHMIQ_STORM_EVENTS", kDefaultEvents));
    QElapsedTimer clock;
    clock.start();
    const bool calculator = subject < subjects().size();
    const std::unique_ptr<WindowStorm> storm =
        calculator ? std::make_unique<CalculatorStorm>(subjects()[subject], subject, seed, events)
                   : MakeMatriqStorm(subject, seed, events);
    const QString failure = storm->run();
    qInfo("%s: seed=%u, %d events in %.1f s; %s", calculator ? subjects()[subject].name : "matriq",
          seed, storm->eventsRun(), clock.elapsed() / 1000.0, qPrintable(storm->statistics()));
    forgetReplay();
    if (!failure.isEmpty())
        QFAIL(qPrintable(failure));
}

QTEST_MAIN(WindowStormTest)
#include "window_storm_test.moc"
