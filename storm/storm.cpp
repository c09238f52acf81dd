/*
 * Drives a seeded stream of synthetic mouse, key and text input into Qt windows and records the
 * first broken rule as a failure report with a replay command. WindowStorm::run calls start, then
 * step once per event until expect records a failure. Before each event it rewrites a static
 * replay line, which the fatal-signal handlers and sanitizer death callbacks print if the process
 * dies. The input helpers log each action through note into a short recent list and send the input
 * through dispatch. dispatch answers popups and known modal windows that open in nested event
 * loops, then settle drains posted events and deferred deletions. Free helpers supply the text
 * pools, the key table and a stable ordering of shown windows.
 */
#include "storm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

namespace storm {

namespace {

constexpr int kRecentEvents = 8; // how many events a failure report lists

// Popups, tooltips and the desktop widget are top-level widgets but not windows to aim at, so
// shownWindows leaves them out.
bool isPopupOrTip(const QWidget* window)
{
    const Qt::WindowType type = window->windowType();
    return type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop;
}

// The replay line, kept current so that a crash or a sanitizer report can print it.
char g_replay[512] = "";

// Runs from a signal handler or a sanitizer death callback, so it only calls write() on the static
// buffer, with no Qt calls or allocation; an empty buffer, as after forgetReplay, prints nothing.
void printReplay()
{
    if (g_replay[0]) {
        const ssize_t written = write(STDERR_FILENO, g_replay, std::strlen(g_replay));
        (void)written;
    }
}

// Previous actions are indexed by signal number, one slot per signal that installCrashReport
// hooks, so onFatalSignal can restore them.
struct sigaction g_previous[32];

// Restoring the earlier action and raising again lets the process still die the way it would have
// without the storm, after the replay line is printed.
void onFatalSignal(int signal)
{
    printReplay();
    sigaction(signal, &g_previous[signal], nullptr);
    raise(signal);
}

QtMessageHandler g_previousHandler = nullptr;

// Drops only these two warning texts and forwards everything else to the handler that was
// installed before, which quietenExpectedWarnings saved.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg &&
        (message.endsWith(QLatin1String("not accepted by receiving widget")) ||
         message.startsWith(QLatin1String("This plugin does not support"))))
        return;
    g_previousHandler(type, context, message);
}

// Default keys for pressKey; the last field marks keys that may change a box's text, so the
// focused box is added to edits_.mayEdit. Entry 0 (Return) replaces a rejected Alt+F4.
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

} // namespace

// Built once as a function-local static and returned by reference, so callers may keep the
// reference.
const QStringList& plausibleTexts()
{
    static const QStringList texts{"0",  "1",   "2",   "3",   "5",   "9",   "12",   "20",
                                   "24", "0.5", "1.5", "3.3", "100", "470", "1000", "-1"};
    return texts;
}

// Inputs that stress number parsing: blank strings, units, both thousands conventions, overflowing
// and underflowing exponents, NaN and infinities, non-ASCII digits, markup, and two
// 10000-character strings ("12V " times 2500). typeInto pastes the long ones rather than typing
// them.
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

// Texts over 24 characters are cut to their first 12 characters plus a count, so a 10000-character
// run of nines is shown as "999999999999...(10000 chars)", in quotes.
QString abbreviated(const QString& text)
{
    QString shown =
        text.size() > 24 ? text.left(12) + QStringLiteral("...(%1 chars)").arg(text.size()) : text;
    return '"' + shown + '"';
}

// Uses the object name if one is set and otherwise the class name; used in notes and as the sort
// key for windows.
QString kindOf(const QWidget* window)
{
    return window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                          : window->objectName();
}

// Sorting by kind makes the order, and so the window a seeded pick lands on, independent of the
// order in which Qt lists top-level widgets; ties keep std::sort's unspecified order.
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

// Each later step checks the guard, because a press or a release may close and delete the target.
// A double click is a press and release, then QTest's double-click event and a second release.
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

// Gives the fallback when the variable is unset or is text that toUInt cannot parse as an unsigned
// number.
unsigned fromEnvironment(const char* name, unsigned fallback)
{
    bool ok = false;
    const unsigned value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

// Hooks sanitizer death callbacks and five fatal signals so that a crash during an event prints
// the current replay line before the process ends.
void installCrashReport()
{
    // Every sanitizer runtime loaded (AddressSanitizer and UBSan each have their own) calls
    // the callback before it ends the process with its report.
    dl_iterate_phdr(
        [](dl_phdr_info* object, size_t, void*) {
            // Only loaded shared objects whose path contains "san.so" are considered; returning 0
            // keeps dl_iterate_phdr walking the list.
            if (!std::strstr(object->dlpi_name, "san.so"))
                return 0;
            // RTLD_NOLOAD gives a handle only for an object that is already loaded and never loads
            // a new one; the dlclose below balances the reference this call takes.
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
    // Saving each previous action in g_previous lets onFatalSignal pass the signal on to it.
    for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) {
        struct sigaction action {};
        action.sa_handler = onFatalSignal;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, &g_previous[signal]);
    }
}

// Clearing the first byte makes printReplay silent, so a fault after this point prints no stale
// replay line.
void forgetReplay()
{
    g_replay[0] = '\0';
}

// quietHandler forwards to the handler saved here without checking it, so it must only be
// installed through this function.
void quietenExpectedWarnings()
{
    g_previousHandler = qInstallMessageHandler(quietHandler);
}

// A span over the static array, so it stays valid for the whole program.
std::span<const Key> commonKeys()
{
    return kKeys;
}

// Seeding with both the seed and the index gives each window's storm its own stream from one
// shared seed, and the same pair always gives the same stream.
WindowStorm::WindowStorm(const char* name, int index, unsigned seed, int events)
    : name_(name)
    , seed_(seed)
    , events_(events)
{
    std::seed_seq sequence{seed, unsigned(index)};
    random_.seed(sequence);
}

WindowStorm::~WindowStorm() = default;

// The loop increments event_ once more after the last event that ran, and the decrement undoes
// that. For example, a failure at event 7 leaves event_ at 8, then 7; a full run of 500 ends at
// 500. The replay command therefore gives the number of the last event that ran.
QString WindowStorm::run()
{
    start();
    for (event_ = 1; event_ <= events_ && failure_.isEmpty(); ++event_) {
        // Rewritten before each step with the current event number, so a crash inside that step
        // replays up to and including it; snprintf truncates at 511 characters.
        std::snprintf(g_replay, sizeof g_replay,
                      "\nwindow storm died: %s seed=%u event=%d; replay: %s\n", name_, seed_,
                      event_, qPrintable(replayCommand()));
        // Cleared for each event, so the records of boxes that may have changed and of texts typed
        // over cover only the current event.
        edits_ = {};
        step();
    }
    --event_;
    if (failure_.isEmpty())
        return finish();
    return failure_;
}

// Sets the platform, seed and event count as environment variables for the same executable,
// followed by storm: and this storm's name.
QString WindowStorm::replayCommand() const
{
    return QStringLiteral(
               "QT_QPA_PLATFORM=%1 OHMIQ_STORM_SEED=%2 OHMIQ_STORM_EVENTS=%3 %4 storm:%5")
        .arg(QGuiApplication::platformName())
        .arg(seed_)
        .arg(event_)
        .arg(QCoreApplication::applicationFilePath(), QString::fromLatin1(name_));
}

// Keeps only the last kRecentEvents (8) notes, each prefixed with its event number, for the
// failure report.
void WindowStorm::note(const QString& what)
{
    recent_ << QStringLiteral("%1: %2").arg(event_).arg(what);
    if (recent_.size() > kRecentEvents)
        recent_.removeFirst();
}

// Only the first failed rule is kept; later failures are ignored but still return false, so
// callers can skip checks that depend on the rule.
bool WindowStorm::expect(bool holds, const QString& rule)
{
    if (!holds && failure_.isEmpty()) {
        failure_ = QStringLiteral("%1: seed=%2 event=%3 of %4: %5\n  last events:\n    %6\n"
                                  "  replay: %7")
                       .arg(QString::fromLatin1(name_))
                       .arg(seed_)
                       .arg(event_)
                       .arg(events_)
                       .arg(rule, recent_.join(QStringLiteral("\n    ")), replayCommand());
    }
    return holds;
}

// While a visible modal window is active, only that window is offered as a target.
QList<QWidget*> WindowStorm::reachableWindows() const
{
    // A modal window takes all input while it is shown.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible())
        return {modal};
    return shownWindows();
}

std::pair<QWidget*, QPoint> WindowStorm::aim(QWidget* window, bool favourBoxes)
{
    // Now and then at a favoured kind of control (buttons for clicks, boxes for double
    // clicks and context menus), so small targets are hit often; else at any control; else
    // anywhere in the window, background and borders included.
    QList<QWidget*> controls, favoured;
    // findChildren searches recursively, so nested controls count; hidden controls are skipped
    // because input cannot reach them.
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
    // Points are picked in the target's own coordinates; max(1, ...) keeps the argument to pick
    // positive for zero-sized widgets.
    if (target)
        return {target,
                QPoint(pick(std::max(1, target->width())), pick(std::max(1, target->height())))};
    const QPoint inWindow(pick(std::max(1, window->width())), pick(std::max(1, window->height())));
    // childAt gives the deepest visible child under the point, or the window itself for background
    // and borders; the point is then mapped into that widget's coordinates.
    target = window->childAt(inWindow) ? window->childAt(inWindow) : window;
    return {target, target->mapFrom(window, inWindow)};
}

void WindowStorm::click(QWidget* window, bool doubleClick)
{
    const auto [target, at] = aim(window, doubleClick);
    note(QStringLiteral("%1 %2/%3 at (%4,%5)")
             .arg(doubleClick ? "double click" : "click", kindOf(window), target->objectName())
             .arg(at.x())
             .arg(at.y()));
    // Capturing by reference is enough here because dispatch runs the action before it returns.
    dispatch([&] { mouseClicks(target, at, doubleClick); });
}

void WindowStorm::rightClick(QWidget* window)
{
    const auto [target, at] = aim(window, true);
    note(QStringLiteral("right click %1/%2 at (%3,%4)")
             .arg(kindOf(window), target->objectName())
             .arg(at.x())
             .arg(at.y()));
    // qobject_cast gives nullptr for anything that is not a box, so mayEdit can hold null entries.
    edits_.mayEdit << qobject_cast<QLineEdit*>(target);
    QPointer<QWidget> guard(target);
    dispatch([&] { QTest::mouseClick(target, Qt::RightButton, {}, at); });
    // The window system turns the right button into a context menu request.
    if (guard && !QApplication::activePopupWidget())
        contextMenu(target, QContextMenuEvent::Mouse, at);
}

void WindowStorm::contextMenu(QWidget* target, QContextMenuEvent::Reason reason, QPoint at)
{
    QPointer<QWidget> guard(target);
    dispatch([&] {
        QContextMenuEvent request(reason, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &request);
    });
}

void WindowStorm::pressKey(QWidget* window)
{
    const std::span<const Key> all = keys();
    // Any key in the table can be drawn; Alt+F4 aimed at the main window is usually replaced by
    // Return.
    const Key* pressed = &all[std::size_t(pick(int(all.size())))];
    // Alt+F4 on the main window ends the program; keep that rarer than other keys.
    if (pressed->key == Qt::Key_F4 && pressed->modifiers == Qt::AltModifier &&
        window == mainWindow() && !chance(20))
        pressed = &all[0];
    const Key& key = *pressed;
    // Keys go to the window's focus widget, as a real key press would, or to the window itself if
    // nothing has focus.
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    // Sometimes fills the clipboard with a random text first, so Ctrl+V pastes new content and not
    // whatever a previous copy left.
    if (key.key == Qt::Key_V && key.modifiers == Qt::ControlModifier && chance(50)) {
        const QString text = randomText(40);
        QGuiApplication::clipboard()->setText(text);
        note(QStringLiteral("clipboard %1").arg(abbreviated(text)));
    }
    note(QStringLiteral("%1 on %2/%3").arg(key.name, kindOf(window), target->objectName()));
    if (key.edits)
        edits_.mayEdit << qobject_cast<QLineEdit*>(target);
    QPointer<QWidget> guard(target);
    dispatch([&] { QTest::keyClick(target, key.key, key.modifiers); });
    // Alt+F4 is only delivered as a key, so the close from the frame is simulated separately, and
    // only if the window still exists and is shown.
    if (key.key == Qt::Key_F4 && key.modifiers == Qt::AltModifier) {
        // The window manager answers Alt+F4 by closing the active window from its frame.
        if (QPointer<QWidget> active(window); active && active->isVisible())
            frameClose(window, "Alt+F4 closes");
    } else if ((key.key == Qt::Key_Menu ||
                (key.key == Qt::Key_F10 && key.modifiers == Qt::ShiftModifier)) &&
               guard && !QApplication::activePopupWidget()) {
        // ... and the menu key into a context menu request at the focus.
        edits_.mayEdit << qobject_cast<QLineEdit*>(target);
        // A keyboard context menu request is placed at the centre of the focus widget.
        contextMenu(target, QContextMenuEvent::Keyboard, target->rect().center());
    }
}

// Draws a text from the plausible pool when chance(plausiblePercent) holds, otherwise from the
// hostile pool.
QString WindowStorm::randomText(int plausiblePercent)
{
    return chance(plausiblePercent) ? pickFrom(plausibleTexts()) : pickFrom(hostileTexts());
}

void WindowStorm::typeText(QWidget* window)
{
    QList<QLineEdit*> boxes;
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        // Read-only boxes are only occasionally included.
        if (box->isVisible() && (!box->isReadOnly() || chance(10)))
            boxes << box;
    }
    // A window with no visible box gets a key press instead, so the event still sends some input.
    if (boxes.isEmpty()) {
        pressKey(window);
        return;
    }
    QLineEdit* box = pickFrom(boxes);
    const QString text = randomText(40);
    dispatch([&] { typeInto(box, text, chance(70)); });
}

void WindowStorm::typeInto(QLineEdit* box, const QString& text, bool replace)
{
    // As a user does: click the box, perhaps select all of it, then type; long texts and
    // texts with control characters come from the clipboard.
    const bool paste = text.size() > 64 || text.contains(QLatin1Char('\t')) || chance(10);
    note(QStringLiteral("%1 %2 into %3/%4")
             .arg(paste ? "paste" : "type", abbreviated(text), kindOf(box->window()),
                  box->objectName()) +
         (replace ? QStringLiteral(" over all") : QString()));
    edits_.mayEdit << box;
    // The expected content is recorded only when the text replaces everything in an enabled,
    // editable box, cut to maxLength as the box itself would cut it.
    if (replace && box->isEnabled() && !box->isReadOnly())
        edits_.typed << std::pair<QPointer<QLineEdit>, QString>(box, text.left(box->maxLength()));
    QPointer<QLineEdit> guard(box);
    QTest::mouseClick(box, Qt::LeftButton, {},
                      QPoint(pick(std::max(1, box->width())), pick(std::max(1, box->height()))));
    // The click may have closed the box's window, so nothing more is typed if the box is gone.
    if (!guard)
        return;
    if (replace)
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    // An empty text with replace selects all and deletes it, leaving the box empty; without
    // replace, the click is all that happens.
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
            // ASCII characters go through keyClick; other characters are sent as a key event that
            // carries the character as its text, with the upper-cased code point as the key code.
            if (c.unicode() < 0x80)
                QTest::keyClick(box, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key(c.toUpper().unicode()), QString(c),
                                    Qt::NoModifier);
        }
    }
}

// Logs the close and sends it through dispatch, so a close handler that opens a confirmation in a
// nested loop is answered.
void WindowStorm::frameClose(QWidget* window, const char* how)
{
    note(QStringLiteral("%1 %2").arg(QString::fromLatin1(how), kindOf(window)));
    QPointer<QWidget> guard(window);
    // QWidget::close() reaches the window as the frame's close button does.
    dispatch([&] {
        if (guard)
            guard->close();
    });
}

// Runs one piece of input and then settles, answering anything that opens a nested event loop
// while it runs.
void WindowStorm::dispatch(const std::function<void()>& action)
{
    // A handler may run a nested event loop (a context menu run with exec()). Answer its
    // popups from inside, and the windows the storm knows how to answer; fail rather than
    // hang on anything else that waits there.
    QElapsedTimer elapsed;
    elapsed.start();
    QTimer watch;
    // A zero-interval timer fires whenever an event loop runs inside action, such as a menu's
    // exec(), which is where popups and modal windows must be answered.
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (QApplication::activePopupWidget()) {
            settlePopups();
        } else if (modal && modal->isVisible() && answerNested(modal)) {
            settle();
        } else if (elapsed.elapsed() > 5000) {
            if (modal) {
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
    // Stopped before settle, so settling does not set off the watch again.
    watch.stop();
    settle();
}

// Processes events, closes popups, deletes deferred objects, then processes events again for
// whatever the deletions posted.
void WindowStorm::settle()
{
    QCoreApplication::processEvents();
    settlePopups();
    // Windows closed from their frame are destroyed on the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void WindowStorm::settlePopups()
{
    // A context menu or a drop-down list is answered at once, by Esc or by choosing an
    // entry with the keyboard: a popup left open would swallow the rest of the storm.
    if (settlingPopups_)
        return;
    settlingPopups_ = true;
    // At most 12 rounds; each round handles whichever popup is active on top.
    for (int round = 0; round < 12; ++round) {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup)
            break;
        QWidget* keys = popup->focusWidget() ? popup->focusWidget() : popup;
        auto* menu = qobject_cast<QMenu*>(popup);
        // A popup that is not a QMenu, such as a drop-down list, is assumed to have 6 entries.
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
            // Down is pressed 1 + pick(choices) times, stopping early if the popup closes on its
            // own.
            const int downs = 1 + pick(choices);
            for (int i = 0; i < downs && QApplication::activePopupWidget() == popup; ++i)
                QTest::keyClick(keys, Qt::Key_Down);
            // If no menu entry is highlighted after the Down presses, Esc is sent instead of
            // Return.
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
    // A popup still open after 12 rounds is recorded as a failure, and every popup is closed by
    // force so the storm can go on.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        expect(false, QStringLiteral("popup %1 would not close").arg(kindOf(popup)));
        while ((popup = QApplication::activePopupWidget()))
            popup->close();
    }
    settlingPopups_ = false;
}

} // namespace storm
