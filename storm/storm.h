#pragma once

// What every window storm shares: a seeded stream of choices, the texts a user might type or
// paste, input delivered as a user gives it (clicks, double clicks, context menus, keys,
// typing and pasting into a box, closes from the frame), popups and nested event loops
// answered at once, the log of the last events, and a failure as a sentence with the command
// that replays it. A storm over one program derives from WindowStorm and says what one event
// is, which rules it checks after it, and what must still work after the last.

#include <QContextMenuEvent>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <random>
#include <span>
#include <utility>

class QLineEdit;
class QWidget;

namespace storm {

// Texts a user might type or paste: plausible numbers, so that calculations succeed and
// open what a result opens, and the hostile ones.
const QStringList& plausibleTexts();
const QStringList& hostileTexts();

// A text short enough for a log line, quoted.
QString abbreviated(const QString& text);

// What a window is, for counting windows of a kind: its object name, else its class.
QString kindOf(const QWidget* window);

// Every window shown on the screen, popups and tooltips aside, in a fixed order.
QList<QWidget*> shownWindows();

// A click, or a double click as the window system delivers it: press, release, double
// click, release. A handler may destroy the control on the way.
void mouseClicks(QWidget* target, QPoint at, bool doubleClick);

// The number in an environment variable, else the fallback.
unsigned fromEnvironment(const char* name, unsigned fallback);

// A crash or a sanitizer's report ends with the replay line of the event that caused it.
void installCrashReport();
// No replay line to print: the storm is over.
void forgetReplay();

// QtTest warns about every event that no widget accepted, and the offscreen display about
// every window brought to the front; storms do thousands of those on purpose.
void quietenExpectedWarnings();

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
    bool edits; // may change the text of the box that has the focus
};

// The keys any window is given: Enter, Esc, Tab, editing keys, the clipboard's, arrows,
// Alt+F4 and the menu keys.
std::span<const Key> commonKeys();

// The storm over one program, started afresh as often as the storm ends it.
class WindowStorm {
public:
    // `index` gives each program its own stream of choices from the one seed.
    WindowStorm(const char* name, int index, unsigned seed, int events);
    virtual ~WindowStorm();
    WindowStorm(const WindowStorm&) = delete;
    WindowStorm& operator=(const WindowStorm&) = delete;

    // Empty when every event kept every rule and the program works after the storm; else
    // the first rule broken, with the last events and the replay command.
    QString run();
    int eventsRun() const { return event_; }
    // What the storm reached, for the log.
    virtual QString statistics() const = 0;

protected:
    // What the current event may change in the boxes.
    struct Edits {
        QList<QPointer<QLineEdit>> mayEdit; // the boxes whose text the event may change
        // Boxes typed over in full, and what each must hold afterwards.
        QList<std::pair<QPointer<QLineEdit>, QString>> typed;
    };

    // Before the first event.
    virtual void start() = 0;
    // One event and the rules checked after it.
    virtual void step() = 0;
    // After the last event, when none failed: what must still work. Returns the failure.
    virtual QString finish() = 0;
    // The program's main window: Alt+F4 on it is kept rare.
    virtual QWidget* mainWindow() = 0;
    // The keys pressKey chooses from.
    virtual std::span<const Key> keys() const { return commonKeys(); }
    // A text to type or paste, plausible that often in a hundred.
    virtual QString randomText(int plausiblePercent);
    // A modal window that showed up inside a nested event loop of an event; answering it
    // returns true. Left unanswered, the storm fails after five seconds.
    virtual bool answerNested(QWidget* /*modal*/) { return false; }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool chance(int percent) { return pick(100) < percent; }
    template <class T> const T& pickFrom(const QList<T>& list) { return list[pick(list.size())]; }

    // The event log and the failure with its replay line.
    void note(const QString& what);
    bool expect(bool holds, const QString& rule);
    bool failed() const { return !failure_.isEmpty(); }
    const QString& failure() const { return failure_; }
    int event() const { return event_; }

    // Input, as a user gives it.
    QList<QWidget*> reachableWindows() const;
    std::pair<QWidget*, QPoint> aim(QWidget* window, bool favourBoxes);
    void click(QWidget* window, bool doubleClick);
    void rightClick(QWidget* window);
    void contextMenu(QWidget* target, QContextMenuEvent::Reason reason, QPoint at);
    void pressKey(QWidget* window);
    void typeText(QWidget* window);
    void typeInto(QLineEdit* box, const QString& text, bool replace);
    virtual void frameClose(QWidget* window, const char* how);
    // Runs an input action, answering popups and nested loops, then lets events settle.
    void dispatch(const std::function<void()>& action);
    void settle();
    void settlePopups();

    Edits edits_;

private:
    QString replayCommand() const;

    const char* name_;
    unsigned seed_;
    int events_;
    std::mt19937 random_;
    int event_ = 0;
    QStringList recent_;
    QString failure_;
    bool settlingPopups_ = false;
};

} // namespace storm
