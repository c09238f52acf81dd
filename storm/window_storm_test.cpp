// A storm of seeded pseudo-random input over every window a program has open: clicks at
// random points, double clicks, context menus, keys, hostile texts and closes from the
// frame, with the programs' window rules checked after every event. Each program in turn;
// a program whose main window is closed is checked for a clean end and started afresh.
//
// OHMIQ_STORM_SEED and OHMIQ_STORM_EVENTS replay a failure; the report names both.
#include "ampiq1/form1.h"
#include "commercial_values/offer.h"
#include "commercial_values/window.h"
#include "forms/look.h"
#include "numeric/numeric.h"
#include "ohmiq1/form1.h"
#include "ohmiq2/form1.h"
#include "test_support/program_fixture.h"
#include "test_support/temporary_settings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStyleHints>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <memory>
#include <random>
#include <unistd.h>

namespace {

constexpr unsigned kDefaultSeed = 20240611;
constexpr int kDefaultEvents = 3000;
constexpr int kRecentEvents = 8; // how many events a failure report lists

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

// Texts a user might type or paste: plausible numbers, so that calculations succeed and
// open what a result opens, and the hostile ones.
const QStringList& plausibleTexts()
{
    static const QStringList texts{"0",  "1",   "2",   "3",   "5",   "9",   "12",   "20",
                                   "24", "0.5", "1.5", "3.3", "100", "470", "1000", "-1"};
    return texts;
}

const QStringList& hostileTexts()
{
    static const QStringList texts{
        "",
        " ",
        "   ",
        "abc",
        "12V",
        "20 mA",
        "1.000,5",
        "1,000.5",
        "1,5",
        "12,",
        ".5",
        "1e400",
        "-1e400",
        "1e-400",
        "1e-40",
        "3.5e38",
        "1e39",
        "-0",
        "00",
        "NaN",
        "inf",
        "-inf",
        "+5",
        "--5",
        "0x10",
        "&H10",
        "1d2",
        "12e",
        "e",
        "-",
        QString::fromUtf8("\u0661\u0662"),             // Arabic-Indic digits
        QString::fromUtf8("\u0661\u0662\u066B\u0665"), // with the Arabic decimal separator
        QString::fromUtf8("\uFF11\uFF12"),             // full-width digits
        QString::fromUtf8("\u00BD"),
        QString::fromUtf8("1\u00A02"), // a no-break space inside
        "\t12",
        "<b>1</b>",
        "<img src='x'>",
        "&amp;",
        QString(10000, QLatin1Char('9')),
        QStringLiteral("12V ").repeated(2500),
    };
    return texts;
}

QString abbreviated(const QString& text)
{
    QString shown =
        text.size() > 24 ? text.left(12) + QStringLiteral("...(%1 chars)").arg(text.size()) : text;
    return '"' + shown + '"';
}

// What a window is, for counting windows of a kind: its object name, else its class.
QString kindOf(const QWidget* window)
{
    return window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                          : window->objectName();
}

// A click, or a double click as the window system delivers it: press, release, double
// click, release. A handler may destroy the control on the way.
void mouseClicks(QWidget* target, QPoint at, bool doubleClick)
{
    QPointer<QWidget> guard(target);
    QTest::mousePress(target, Qt::LeftButton, {}, at);
    if (guard)
        QTest::mouseRelease(target, Qt::LeftButton, {}, at);
    if (doubleClick && guard)
        QTest::mouseDClick(target, Qt::LeftButton, {}, at);
    if (doubleClick && guard)
        QTest::mouseRelease(target, Qt::LeftButton, {}, at);
}

bool isPopupOrTip(const QWidget* window)
{
    const Qt::WindowType type = window->windowType();
    return type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop;
}

// Every window shown on the screen, popups and tooltips aside, in a fixed order.
QList<QWidget*> shownWindows()
{
    QList<QWidget*> shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && !isPopupOrTip(window))
            shown << window;
    }
    std::sort(shown.begin(), shown.end(),
              [](QWidget* a, QWidget* b) { return kindOf(a) < kindOf(b); });
    return shown;
}

// The replay line, kept current so that a crash or a sanitizer report can print it.
char g_replay[512] = "";

void printReplay()
{
    if (g_replay[0]) {
        const ssize_t written = write(STDERR_FILENO, g_replay, std::strlen(g_replay));
        (void)written;
    }
}

struct sigaction g_previous[32];

void onFatalSignal(int signal)
{
    printReplay();
    sigaction(signal, &g_previous[signal], nullptr);
    raise(signal);
}

void installCrashReport()
{
    // Every sanitizer runtime loaded (AddressSanitizer and UBSan each have their own) calls
    // the callback before it ends the process with its report.
    dl_iterate_phdr(
        [](dl_phdr_info* object, size_t, void*) {
            if (!std::strstr(object->dlpi_name, "san.so"))
                return 0;
            if (void* library = dlopen(object->dlpi_name, RTLD_LAZY | RTLD_NOLOAD)) {
                using Setter = void (*)(void (*)());
                if (auto set =
                        reinterpret_cast<Setter>(dlsym(library, "__sanitizer_set_death_callback")))
                    set(printReplay);
                dlclose(library);
            }
            return 0;
        },
        nullptr);
    for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) {
        struct sigaction action {};
        action.sa_handler = onFatalSignal;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, &g_previous[signal]);
    }
}

QtMessageHandler g_previousHandler = nullptr;

// QtTest warns about every event that no widget accepted (a click on a label, a key on a
// picture), and the offscreen display about every window brought to the front. The storm
// does thousands of those on purpose.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg &&
        (message.endsWith(QLatin1String("not accepted by receiving widget")) ||
         message.startsWith(QLatin1String("This plugin does not support"))))
        return;
    g_previousHandler(type, context, message);
}

unsigned fromEnvironment(const char* name, unsigned fallback)
{
    bool ok = false;
    const unsigned value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
    bool edits; // may change the text of the box that has the focus
};

const Key kKeys[] = {
    {Qt::Key_Return, Qt::NoModifier, "Enter", false},
    {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter", false},
    {Qt::Key_Escape, Qt::NoModifier, "Esc", false},
    {Qt::Key_Tab, Qt::NoModifier, "Tab", false},
    {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab", false},
    {Qt::Key_Space, Qt::NoModifier, "Space", true},
    {Qt::Key_F4, Qt::AltModifier, "Alt+F4", false},
    {Qt::Key_A, Qt::ControlModifier, "Ctrl+A", false},
    {Qt::Key_C, Qt::ControlModifier, "Ctrl+C", false},
    {Qt::Key_V, Qt::ControlModifier, "Ctrl+V", true},
    {Qt::Key_X, Qt::ControlModifier, "Ctrl+X", true},
    {Qt::Key_Left, Qt::NoModifier, "Left", false},
    {Qt::Key_Right, Qt::NoModifier, "Right", false},
    {Qt::Key_Up, Qt::NoModifier, "Up", false},
    {Qt::Key_Down, Qt::NoModifier, "Down", false},
    {Qt::Key_Home, Qt::NoModifier, "Home", false},
    {Qt::Key_End, Qt::NoModifier, "End", false},
    {Qt::Key_Delete, Qt::NoModifier, "Delete", true},
    {Qt::Key_Backspace, Qt::NoModifier, "Backspace", true},
    {Qt::Key_Menu, Qt::NoModifier, "Menu", false},
    {Qt::Key_F10, Qt::ShiftModifier, "Shift+F10", false},
};

// The storm over one program, restarted as often as the storm closes its main window.
class Storm {
public:
    Storm(const Subject& subject, int index, unsigned seed, int events)
        : subject_(subject)
        , seed_(seed)
        , events_(events)
    {
        // Each program its own stream from the one seed.
        std::seed_seq sequence{seed, unsigned(index)};
        random_.seed(sequence);
    }

    int eventsRun() const { return event_; }

    // Empty when every event kept every rule and the program works after the storm.
    QString run();
    QString statistics() const;

private:
    // The state the rules compare before and after an event.
    struct Before {
        bool mainEnabled;
        QStringList messageWindows; // shown, the run-time error window among them
        QMap<QString, QString> entries;
        int exitStatus;
    };
    // What the current event is allowed to do.
    struct Aim {
        QList<QPointer<QLineEdit>> mayEdit; // the boxes whose text the event may change
        // Boxes typed over in full, and what each must hold afterwards.
        QList<std::pair<QPointer<QLineEdit>, QString>> typed;
        bool frameCloseOfEnabledMain = false;
    };

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool chance(int percent) { return pick(100) < percent; }
    template <class T> const T& pickFrom(const QList<T>& list) { return list[pick(list.size())]; }

    void startProgram();
    MainWindow& form1() { return fixture_->mainWindow(); }
    QList<QWidget*> reachableWindows() const;
    QList<QLineEdit*> entryBoxes();
    Before observe();
    QString replayCommand() const;
    void note(const QString& what);
    bool expect(bool holds, const QString& rule);

    void oneEvent();
    std::pair<QWidget*, QPoint> aim(QWidget* window, bool favourBoxes);
    void click(QWidget* window, bool doubleClick);
    void rightClick(QWidget* window);
    void pressKey(QWidget* window);
    void typeText(QWidget* window);
    void fillPanel();
    void typeInto(QLineEdit* box, const QString& text, bool replace);
    void frameClose(QWidget* window, const char* how);
    void contextMenu(QWidget* target, QContextMenuEvent::Reason reason, QPoint at);
    void dispatch(const std::function<void()>& action);
    void settle();
    void settlePopups();
    QString randomText(int plausiblePercent);
    void checkRules(const Before& before);
    void checkCommercialValues(const Before& before);
    void checkEnd();
    QString finish();

    const Subject& subject_;
    unsigned seed_;
    int events_;
    std::mt19937 random_;
    RecordingBrowser browser_;
    std::unique_ptr<ProgramFixture> fixture_;
    int event_ = 0;
    Aim aim_;
    QStringList recent_;
    QString failure_;
    bool settlingPopups_ = false;
    // What each panel's last click gave, by result box, as the main window reports it to the
    // "Valores comerciales" window; and the panels that reported in the current event.
    QMap<QString, std::optional<commercial::StoredValues>> calculated_;
    QMap<QString, bool> calculatedNow_;
    int followChecks_ = 0; // events after which the open window was held against its panel

    // What the storm reached, for the log: windows opened by kind, programs started.
    QMap<QString, int> windowsOpened_;
    int starts_ = 0;
};

void Storm::startProgram()
{
    fixture_.reset();
    fixture_ = std::make_unique<ProgramFixture>(subject_.profile(), subject_.makeForm1);
    fixture_->startAndShowMainWindow();
    expect(!QTest::currentTestFailed(), QStringLiteral("the program did not start"));
    calculated_.clear();
    if (auto* offer = form1().findChild<CommercialValuesOffer*>(QStringLiteral("CommercialValuesOffer")))
        QObject::connect(offer, &CommercialValuesOffer::panelCalculated,
                         [this](const QString& box,
                                const std::optional<commercial::StoredValues>& values) {
                             calculated_[box] = values;
                             calculatedNow_[box] = values.has_value();
                         });
    else
        expect(false, QStringLiteral("the main window offers no Valores comerciales"));
    ++starts_;
    settle();
}

QList<QWidget*> Storm::reachableWindows() const
{
    // A modal window takes all input while it is shown.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible())
        return {modal};
    return shownWindows();
}

QList<QLineEdit*> Storm::entryBoxes()
{
    QList<QLineEdit*> boxes;
    for (QLineEdit* box : form1().findChildren<QLineEdit*>()) {
        if (!box->isReadOnly())
            boxes << box;
    }
    return boxes;
}

Storm::Before Storm::observe()
{
    Before state{form1().isEnabled(), {}, {}, fixture_->exitStatus()};
    for (const char* name : {"Dialog", "Dialog1"}) {
        if (fixture_->shownWindow(name))
            state.messageWindows << name;
    }
    if (fixture_->program().runTimeErrorWindow() &&
        fixture_->program().runTimeErrorWindow()->isVisible())
        state.messageWindows << QStringLiteral("RunTimeError");
    for (QLineEdit* box : entryBoxes())
        state.entries.insert(box->objectName(), box->text());
    return state;
}

QString Storm::replayCommand() const
{
    return QStringLiteral(
               "QT_QPA_PLATFORM=%1 OHMIQ_STORM_SEED=%2 OHMIQ_STORM_EVENTS=%3 %4 storm:%5")
        .arg(QGuiApplication::platformName())
        .arg(seed_)
        .arg(event_)
        .arg(QCoreApplication::applicationFilePath(), QString::fromLatin1(subject_.name));
}

void Storm::note(const QString& what)
{
    recent_ << QStringLiteral("%1: %2").arg(event_).arg(what);
    if (recent_.size() > kRecentEvents)
        recent_.removeFirst();
}

bool Storm::expect(bool holds, const QString& rule)
{
    if (!holds && failure_.isEmpty()) {
        failure_ = QStringLiteral("%1: seed=%2 event=%3 of %4: %5\n  last events:\n    %6\n"
                                  "  replay: %7")
                       .arg(QString::fromLatin1(subject_.name))
                       .arg(seed_)
                       .arg(event_)
                       .arg(events_)
                       .arg(rule, recent_.join(QStringLiteral("\n    ")), replayCommand());
    }
    return holds;
}

QString Storm::run()
{
    startProgram();
    for (event_ = 1; event_ <= events_ && failure_.isEmpty(); ++event_) {
        std::snprintf(g_replay, sizeof g_replay,
                      "\nwindow storm died: %s seed=%u event=%d; replay: %s\n", subject_.name,
                      seed_, event_, qPrintable(replayCommand()));
        aim_ = {};
        calculatedNow_.clear();
        const Before before = observe();
        const QStringList kindsBefore = ProgramFixture::shownWindows();
        oneEvent();
        for (const QString& kind : ProgramFixture::shownWindows()) {
            if (!kindsBefore.contains(kind))
                ++windowsOpened_[kind];
        }
        checkRules(before);
        if (failure_.isEmpty() && fixture_->exitStatus() != -1)
            checkEnd();
    }
    --event_;
    if (failure_.isEmpty())
        return finish();
    return failure_;
}

void Storm::oneEvent()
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

std::pair<QWidget*, QPoint> Storm::aim(QWidget* window, bool favourBoxes)
{
    // Now and then at a favoured kind of control (buttons for clicks, boxes for double
    // clicks and context menus), so small targets are hit often; else at any control; else
    // anywhere in the window, background and borders included.
    QList<QWidget*> controls, favoured;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisible())
            continue;
        controls << control;
        if (favourBoxes ? qobject_cast<QLineEdit*>(control) != nullptr
                        : qobject_cast<QAbstractButton*>(control) != nullptr)
            favoured << control;
    }
    QWidget* target = nullptr;
    if (!favoured.isEmpty() && chance(favourBoxes ? 40 : 20))
        target = pickFrom(favoured);
    else if (!controls.isEmpty() && chance(40))
        target = pickFrom(controls);
    if (target)
        return {target,
                QPoint(pick(std::max(1, target->width())), pick(std::max(1, target->height())))};
    const QPoint inWindow(pick(std::max(1, window->width())), pick(std::max(1, window->height())));
    target = window->childAt(inWindow) ? window->childAt(inWindow) : window;
    return {target, target->mapFrom(window, inWindow)};
}

void Storm::click(QWidget* window, bool doubleClick)
{
    const auto [target, at] = aim(window, doubleClick);
    note(QStringLiteral("%1 %2/%3 at (%4,%5)")
             .arg(doubleClick ? "double click" : "click", kindOf(window), target->objectName())
             .arg(at.x())
             .arg(at.y()));
    dispatch([&] { mouseClicks(target, at, doubleClick); });
}

void Storm::rightClick(QWidget* window)
{
    const auto [target, at] = aim(window, true);
    note(QStringLiteral("right click %1/%2 at (%3,%4)")
             .arg(kindOf(window), target->objectName())
             .arg(at.x())
             .arg(at.y()));
    aim_.mayEdit << qobject_cast<QLineEdit*>(target);
    QPointer<QWidget> guard(target);
    dispatch([&] { QTest::mouseClick(target, Qt::RightButton, {}, at); });
    // The window system turns the right button into a context menu request.
    if (guard && !QApplication::activePopupWidget())
        contextMenu(target, QContextMenuEvent::Mouse, at);
}

void Storm::contextMenu(QWidget* target, QContextMenuEvent::Reason reason, QPoint at)
{
    QPointer<QWidget> guard(target);
    dispatch([&] {
        QContextMenuEvent request(reason, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &request);
    });
}

void Storm::pressKey(QWidget* window)
{
    const Key* pressed = &kKeys[pick(int(std::size(kKeys)))];
    // Alt+F4 on the main window ends the program; keep that rarer than other keys.
    if (pressed->key == Qt::Key_F4 && window == &form1() && !chance(20))
        pressed = &kKeys[0];
    const Key& key = *pressed;
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    if (key.key == Qt::Key_V && chance(50)) {
        const QString text = randomText(40);
        QGuiApplication::clipboard()->setText(text);
        note(QStringLiteral("clipboard %1").arg(abbreviated(text)));
    }
    note(QStringLiteral("%1 on %2/%3").arg(key.name, kindOf(window), target->objectName()));
    if (key.edits)
        aim_.mayEdit << qobject_cast<QLineEdit*>(target);
    QPointer<QWidget> guard(target);
    dispatch([&] { QTest::keyClick(target, key.key, key.modifiers); });
    if (key.key == Qt::Key_F4) {
        // The window manager answers Alt+F4 by closing the active window from its frame.
        if (QPointer<QWidget> active(window); active && active->isVisible())
            frameClose(window, "Alt+F4 closes");
    } else if ((key.key == Qt::Key_Menu || key.key == Qt::Key_F10) && guard &&
               !QApplication::activePopupWidget()) {
        // ... and the menu key into a context menu request at the focus.
        aim_.mayEdit << qobject_cast<QLineEdit*>(target);
        contextMenu(target, QContextMenuEvent::Keyboard, target->rect().center());
    }
}

QString Storm::randomText(int plausiblePercent)
{
    return chance(plausiblePercent) ? pickFrom(plausibleTexts()) : pickFrom(hostileTexts());
}

void Storm::typeText(QWidget* window)
{
    QList<QLineEdit*> boxes;
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        if (box->isVisible() && (!box->isReadOnly() || chance(10)))
            boxes << box;
    }
    if (boxes.isEmpty()) {
        pressKey(window);
        return;
    }
    QLineEdit* box = pickFrom(boxes);
    const QString text = randomText(40);
    dispatch([&] { typeInto(box, text, chance(70)); });
}

void Storm::fillPanel()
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

void Storm::typeInto(QLineEdit* box, const QString& text, bool replace)
{
    // As a user does: click the box, perhaps select all of it, then type; long texts and
    // texts with control characters come from the clipboard.
    const bool paste = text.size() > 64 || text.contains(QLatin1Char('\t')) || chance(10);
    note(QStringLiteral("%1 %2 into %3/%4")
             .arg(paste ? "paste" : "type", abbreviated(text), kindOf(box->window()),
                  box->objectName()) +
         (replace ? QStringLiteral(" over all") : QString()));
    aim_.mayEdit << box;
    if (replace && box->isEnabled() && !box->isReadOnly())
        aim_.typed << std::pair<QPointer<QLineEdit>, QString>(box, text.left(box->maxLength()));
    QPointer<QLineEdit> guard(box);
    QTest::mouseClick(box, Qt::LeftButton, {},
                      QPoint(pick(std::max(1, box->width())), pick(std::max(1, box->height()))));
    if (!guard)
        return;
    if (replace)
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        if (replace && guard)
            QTest::keyClick(box, Qt::Key_Delete);
    } else if (paste) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else {
        for (const QChar c : text) {
            if (!guard)
                return;
            if (c.unicode() < 0x80)
                QTest::keyClick(box, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key(c.toUpper().unicode()), QString(c),
                                    Qt::NoModifier);
        }
    }
}

void Storm::frameClose(QWidget* window, const char* how)
{
    note(QStringLiteral("%1 %2").arg(QString::fromLatin1(how), kindOf(window)));
    if (window == &form1())
        aim_.frameCloseOfEnabledMain = window->isEnabled();
    QPointer<QWidget> guard(window);
    // QWidget::close() reaches the window as the frame's close button does.
    dispatch([&] {
        if (guard)
            guard->close();
    });
}

void Storm::dispatch(const std::function<void()>& action)
{
    // A handler may run a nested event loop (a context menu run with exec()). Answer its
    // popups from inside, and fail rather than hang on anything else that waits there.
    QElapsedTimer elapsed;
    elapsed.start();
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QApplication::activePopupWidget()) {
            settlePopups();
        } else if (elapsed.elapsed() > 5000) {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                expect(false, QStringLiteral("an event did not return: %1 waits in a nested event "
                                             "loop")
                                  .arg(kindOf(modal)));
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->reject();
                else
                    modal->close();
            }
        }
    });
    watch.start();
    action();
    watch.stop();
    settle();
}

void Storm::settle()
{
    QCoreApplication::processEvents();
    settlePopups();
    // Windows closed from their frame are destroyed on the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void Storm::settlePopups()
{
    // A context menu or a drop-down list is answered at once, by Esc or by choosing an
    // entry with the keyboard: a popup left open would swallow the rest of the storm.
    if (settlingPopups_)
        return;
    settlingPopups_ = true;
    for (int round = 0; round < 12; ++round) {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup)
            break;
        QWidget* keys = popup->focusWidget() ? popup->focusWidget() : popup;
        auto* menu = qobject_cast<QMenu*>(popup);
        int choices = 6; // entries of a list we cannot see into
        if (menu) {
            choices = 0;
            for (const QAction* action : menu->actions())
                choices += action->isEnabled() && action->isVisible() && !action->isSeparator();
        }
        // Esc now and then, and always on a menu with nothing to choose (an empty read-only
        // box offers no action) or one that did not close after a few choices.
        bool escape = chance(30) || choices == 0 || round >= 4;
        if (!escape) {
            const int downs = 1 + pick(choices);
            for (int i = 0; i < downs && QApplication::activePopupWidget() == popup; ++i)
                QTest::keyClick(keys, Qt::Key_Down);
            if (menu && !menu->activeAction())
                escape = true;
            else if (QApplication::activePopupWidget() == popup) {
                note(QStringLiteral("choose %1 in popup %2")
                         .arg(menu ? abbreviated(menu->activeAction()->text())
                                   : QStringLiteral("entry %1").arg(downs),
                              kindOf(popup)));
                QTest::keyClick(keys, Qt::Key_Return);
            }
        }
        if (escape && QApplication::activePopupWidget() == popup) {
            note(QStringLiteral("Esc on popup %1").arg(kindOf(popup)));
            QTest::keyClick(keys, Qt::Key_Escape);
        }
        QCoreApplication::processEvents();
    }
    if (QWidget* popup = QApplication::activePopupWidget()) {
        expect(false, QStringLiteral("popup %1 would not close").arg(kindOf(popup)));
        while ((popup = QApplication::activePopupWidget()))
            popup->close();
    }
    settlingPopups_ = false;
}

void Storm::checkRules(const Before& before)
{
    if (!failure_.isEmpty())
        return;
    const Before after = observe();
    const bool ended = after.exitStatus != -1;

    // The program ends when, and only when, its enabled main window is closed from the frame.
    if (!expect(ended == aim_.frameCloseOfEnabledMain,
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
    for (const QPointer<QLineEdit>& box : aim_.mayEdit) {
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
    for (const auto& [box, text] : aim_.typed) {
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

void Storm::checkCommercialValues(const Before& before)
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
    auto* window = qobject_cast<CommercialValuesWindow*>(fixture_->shownWindow("frmCommercialValues"));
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
    const commercial::Report fresh =
        commercial::Describe(values, commercial::RememberedSeries());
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

void Storm::checkEnd()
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
    if (failure_.isEmpty()) {
        note(QStringLiteral("the program ended; a fresh one starts"));
        startProgram();
    }
}

QString Storm::finish()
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
        if (!failure_.isEmpty())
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
    return failure_;
}

QString Storm::statistics() const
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
    g_previousHandler = qInstallMessageHandler(quietHandler);
    installCrashReport();
}

void WindowStormTest::storm_data()
{
    QTest::addColumn<int>("subject");
    for (int i = 0; i < subjects().size(); ++i)
        QTest::newRow(subjects()[i].name) << i;
}

void WindowStormTest::storm()
{
    QFETCH(int, subject);
    const unsigned seed = fromEnvironment("OHMIQ_STORM_SEED", kDefaultSeed);
    const int events = int(fromEnvironment("OHMIQ_STORM_EVENTS", kDefaultEvents));
    QElapsedTimer clock;
    clock.start();
    Storm storm(subjects()[subject], subject, seed, events);
    const QString failure = storm.run();
    qInfo("%s: seed=%u, %d events in %.1f s; %s", subjects()[subject].name, seed, storm.eventsRun(),
          clock.elapsed() / 1000.0, qPrintable(storm.statistics()));
    g_replay[0] = '\0';
    if (!failure.isEmpty())
        QFAIL(qPrintable(failure));
}

QTEST_MAIN(WindowStormTest)
#include "window_storm_test.moc"
