/*
 * Qt Test slots that check the "frmCommercialValues" window of a program's main window by driving
 * it through real mouse and key events. Each slot first types a panel's entries and clicks its
 * button with calculate, then opens the window by a double click or a context menu on a result
 * box. It then compares the window's report, clipboard text, tooltips and saved series with a
 * CommercialValuesExpectations held for the program under test. The window needs a result before
 * it opens, so slots calculate before opening it. Slots share the application clipboard, QSettings
 * and the default QLocale, and the copy slot restores the locale it changes.
 */
#include "commercial_values_window_test.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <algorithm>

// The profile and window factory go to ProgramTest; every slot reads only the moved-in
// expectations.
CommercialValuesWindowTest::CommercialValuesWindowTest(ProgramProfile profile,
                                                       Program::MainWindowFactory makeMainWindow,
                                                       CommercialValuesExpectations expected)
    : ProgramTest(std::move(profile), std::move(makeMainWindow))
    , expected_(std::move(expected))
{
}

void CommercialValuesWindowTest::calculate(const Entries& entries, const QString& button)
{
    // Entries are typed in list order, so a later entry for the same box overwrites an earlier
    // one.
    for (const auto& [box, text] : entries)
        ProgramFixture::typeInto(find<QLineEdit>(&form(), box), text);
    // An empty button means the panel's own, so calculate(expected_.example) clicks
    // expected_.button.
    ProgramFixture::click(find<QPushButton>(&form(), button.isEmpty() ? expected_.button : button));
}

QWidget* CommercialValuesWindowTest::window()
{
    // Null once the window is closed or was never opened, which the slots use as "not shown".
    return fixture().shownWindow("frmCommercialValues");
}

QWidget* CommercialValuesWindowTest::openByDoubleClick(const QString& box)
{
    auto* edit = find<QLineEdit>(&form(), box);
    // A double click at the box's centre; the result is null when no calculation has given a
    // result.
    QTest::mouseDClick(edit, Qt::LeftButton, {}, edit->rect().center());
    return window();
}

// The box's context menu, opened as the user opens it: through the main window's
// platform window, so that Qt turns the click or key into the menu as it does for real.
QMenu* CommercialValuesWindowTest::openMenu(const QString& box, const QString& how)
{
    auto* edit = find<QLineEdit>(&form(), box);
    // Focus goes to the box first, so that the Menu key and Shift+F10 reach it rather than another
    // widget.
    edit->setFocus();
    QWindow* platform = form().windowHandle();
    if (how == "right click")
        QTest::mouseClick(platform, Qt::RightButton, {},
                          edit->mapTo(&form(), edit->rect().center()));
    else if (how == "Menu key") {
        // The platform turns the Menu key into a context-menu event besides the key itself
        // (QTest's keys do not pass through the platform plugin, so the test sends both).
        QTest::keyClick(platform, Qt::Key_Menu);
        // The keyboard-reason event is placed at the box's centre, in local and global
        // coordinates.
        const QPoint centre = edit->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, centre, edit->mapToGlobal(centre));
        QApplication::sendEvent(edit, &event);
    } else
        QTest::keyClick(platform, Qt::Key_F10, Qt::ShiftModifier);
    // Null when no popup opened; a menu that opens but is never exposed also gives null, so the
    // caller's QVERIFY(menu) fails either way.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu && !QTest::qWaitForWindowExposed(menu))
        return nullptr;
    return menu;
}

void CommercialValuesWindowTest::waysIn_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("how");
    // Six rows in all: a double click and a right click on each of the two boxes, then one
    // keyboard row per box.
    for (const QString& box : {expected_.resultBox, expected_.powerBox}) {
        QTest::addRow("double click on %s", qPrintable(box)) << box << "double click";
        QTest::addRow("right click on %s, menu by mouse", qPrintable(box)) << box << "right click";
    }
    QTest::addRow("Menu key on %s, then Up and Enter", qPrintable(expected_.resultBox))
        << expected_.resultBox << "Menu key";
    QTest::addRow("Shift+F10 on %s, then Up and Enter", qPrintable(expected_.powerBox))
        << expected_.powerBox << "Shift+F10";
}

void CommercialValuesWindowTest::waysIn()
{
    QFETCH(QString, box);
    QFETCH(QString, how);
    // Without a result first, no way opens the window.
    calculate(expected_.example);
    if (how == "double click") {
        openByDoubleClick(box);
    } else {
        QMenu* menu = openMenu(box, how);
        QVERIFY(menu);
        auto* action = menu->findChild<QAction*>("actCommercialValues");
        QVERIFY(action && action->isEnabled());
        // The box's own entries are still there, and copying still works.
        QVERIFY(menu->actions().size() > 3);
        if (how == "right click") {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        } else {
            // The check below only holds if the window's action is the menu's last entry.
            QTest::keyClick(menu, Qt::Key_Up); // the last entry
            QCOMPARE(menu->activeAction(), action);
            QTest::keyClick(menu, Qt::Key_Return);
        }
    }
    QWidget* shown = window();
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    auto* commercial = static_cast<CommercialValuesWindow*>(shown);
    // Whichever box opened the window, including the power box, the window names the result box as
    // its panel.
    QCOMPARE(commercial->panel(), expected_.resultBox);
    QCOMPARE(commercial::ClipboardText(commercial->report()), expected_.exampleClipboard);
    // Opening it again must not create a second instance.
    QCOMPARE(ProgramFixture::shownWindows().count("frmCommercialValues"), 1);
    // Esc closes it; the main window is as it was.
    ProgramFixture::pressKey(shown, Qt::Key_Escape);
    QVERIFY(!window());
    // Esc must also leave the main window enabled.
    QVERIFY(form().isEnabled());
}

void CommercialValuesWindowTest::noResultOpensNothing_data()
{
    QTest::addColumn<bool>("failedClick"); // else no click at all
    QTest::newRow("before any click") << false;
    QTest::newRow("after a click that opened the range window") << true;
}

void CommercialValuesWindowTest::noResultOpensNothing()
{
    QFETCH(bool, failedClick);
    // A good calculation, then a failing one: the box still shows the old text, but there is no
    // current result.
    if (failedClick) {
        calculate(expected_.example);
        calculate(expected_.failing);
        fixture().dismissMessageWindows();
    }
    openByDoubleClick(expected_.resultBox);
    QVERIFY(!window());
    QMenu* menu = openMenu(expected_.powerBox, "right click");
    QVERIFY(menu);
    // The entry stays in the menu but is disabled.
    QVERIFY(!menu->findChild<QAction*>("actCommercialValues")->isEnabled());
    menu->close();
    // Neither way left any window besides the main one.
    QCOMPARE(ProgramFixture::shownWindows(), QStringList{"Form1"});
}

void CommercialValuesWindowTest::followsThePanel()
{
    calculate(expected_.example);
    QWidget* shown = openByDoubleClick(expected_.resultBox);
    QVERIFY(shown);
    auto* calculated = find<QLabel>(shown, "lblCalculated");
    auto* sentence = find<QLabel>(shown, "lblSentence");

    // Recalculating with the window open updates that same window rather than opening another.
    calculate(expected_.other);
    QCOMPARE(window(), shown);
    QCOMPARE(calculated->text(), expected_.otherCalculated);
    QVERIFY(!sentence->isVisibleTo(shown));

    // A click without a result: no stale figures, a sentence instead.
    calculate(expected_.failing);
    // The failing click opens a message window that disables the main window.
    QVERIFY(fixture().shownWindow("Dialog"));
    QVERIFY(!form().isEnabled());
    QVERIFY(sentence->isVisibleTo(shown));
    QVERIFY(sentence->text().contains("no dio resultado"));
    QVERIFY(!calculated->isVisibleTo(shown));
    QVERIFY(!find<QWidget>(shown, "picCard1")->isVisibleTo(shown));

    // With the main window disabled by the message window, this one still works.
    QVERIFY(shown->isEnabled());
    QApplication::clipboard()->clear();
    ProgramFixture::click(find<QPushButton>(shown, "cmdCopy"));
    // Copying with no result gives a Nota row in place of the figures.
    QVERIFY(QApplication::clipboard()->text().contains("\nNota\t"));
    fixture().dismissMessageWindows();

    // A new result hides the sentence again and restores the example's full report.
    calculate(expected_.example);
    QVERIFY(!sentence->isVisibleTo(shown));
    QCOMPARE(commercial::ClipboardText(static_cast<CommercialValuesWindow*>(shown)->report()),
             expected_.exampleClipboard);
    shown->close(); // from the frame
    QVERIFY(!window());
    // Closing from the frame either destroys the window or only hides it; both pass.
    QVERIFY(!program().existingWindow("frmCommercialValues") ||
            !program().existingWindow("frmCommercialValues")->isVisible());
}

void CommercialValuesWindowTest::cardsStandWhereTheyBelong()
{
    calculate(expected_.example);
    QWidget* shown = openByDoubleClick(expected_.resultBox);
    QVERIFY(shown);
    // What the window shows, card by card from the left: its heading and the value it names.
    QStringList cards;
    // Two cards, read left to right; a card counts only when its heading shows, and its picture
    // must match that.
    for (const char* card : {"Card1", "Card2"}) {
        auto* heading = find<QLabel>(shown, QStringLiteral("lbl%1Heading").arg(card));
        auto* figures = find<QLabel>(shown, QStringLiteral("lbl%1").arg(card));
        auto* picture = find<QWidget>(shown, QStringLiteral("pic%1").arg(card));
        QCOMPARE(picture->isVisibleTo(shown), heading->isVisibleTo(shown));
        if (heading->isVisibleTo(shown))
            cards << heading->text() << figures->text().section('\n', 0, 0);
    }
    QCOMPARE(cards, expected_.exampleCards);
    ProgramFixture::pressKey(shown, Qt::Key_Escape);
}

void CommercialValuesWindowTest::copy_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("Copiar") << false << QLocale::c();
    QTest::newRow("Ctrl+C") << true << QLocale::c();
    QTest::newRow("Copiar, Spanish locale") << false << QLocale(QLocale::Spanish, QLocale::Spain);
}

void CommercialValuesWindowTest::copy()
{
    QFETCH(bool, byKey);
    QFETCH(QLocale, locale);
    // The current default is taken before it is changed, so it can be put back.
    const QLocale before;
    QLocale::setDefault(locale);
    calculate(expected_.example);
    QWidget* shown = openByDoubleClick(expected_.resultBox);
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QApplication::clipboard()->clear();
    if (byKey)
        QTest::keyClick(shown->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    else
        ProgramFixture::click(find<QPushButton>(shown, "cmdCopy"));
    // Restored before the comparisons so that a failing check does not leave the locale changed
    // for later slots.
    QLocale::setDefault(before);
    // The same rows; only the numbers in the second column are written the locale's way.
    QStringList rows = expected_.exampleClipboard.split('\n');
    for (QString& row : rows) {
        QStringList cells = row.split('\t');
        if (cells.size() > 1)
            cells[1].replace('.', locale.decimalPoint());
        row = cells.join('\t');
    }
    QCOMPARE(QApplication::clipboard()->text().split('\n'), rows);
    ProgramFixture::click(find<QPushButton>(shown, "cmdClose"));
}

void CommercialValuesWindowTest::extremeResultGivesASentence()
{
    calculate(expected_.extreme);
    // An extreme supply must not raise a run-time error in the program.
    QVERIFY(fixture().takeRunTimeError().isEmpty());
    QWidget* shown = openByDoubleClick(expected_.resultBox);
    QVERIFY(shown);
    auto* sentence = find<QLabel>(shown, "lblSentence");
    QVERIFY(sentence->isVisibleTo(shown));
    QVERIFY2(sentence->text().contains("Infinito"), qPrintable(sentence->text()));
    // Every figure and the second card's picture hide, leaving only the sentence.
    for (const char* figure : {"lblCalculated", "lblCard1", "lblCard2", "picCard2", "lblCurrent"})
        QVERIFY2(!find<QWidget>(shown, figure)->isVisibleTo(shown), figure);
    ProgramFixture::click(find<QPushButton>(shown, "cmdClose"));
}

void CommercialValuesWindowTest::seriesIsRemembered()
{
    calculate(expected_.example);
    QWidget* shown = openByDoubleClick(expected_.resultBox);
    QVERIFY(shown);
    auto* series = find<QComboBox>(shown, "cboSeries");
    // With nothing saved, the series starts at E24 and takes the focus.
    QCOMPARE(series->currentText(), QString("E24"));
    QCOMPARE(shown->focusWidget(), series);
    // Two steps down from E24 go through E48 to E96.
    QTest::keyClick(series, Qt::Key_Down); // E48
    QTest::keyClick(series, Qt::Key_Down); // E96
    const commercial::Report& report = static_cast<CommercialValuesWindow*>(shown)->report();
    QVERIFY(std::any_of(report.rows.begin(), report.rows.end(), [](const commercial::Row& row) {
        return row.name == "Serie" && row.number == "E96" && row.details == "±1 %";
    }));
    // The choice is saved at once, without closing the window.
    QCOMPARE(QSettings().value("ValoresComerciales/Serie").toString(), QString("E96"));
    ProgramFixture::pressKey(shown, Qt::Key_Escape);

    shown = openByDoubleClick(expected_.resultBox);
    QCOMPARE(find<QComboBox>(shown, "cboSeries")->currentText(), QString("E96"));
    ProgramFixture::pressKey(shown, Qt::Key_Escape);

    // A value this program never wrote: the default, silently.
    QSettings().setValue("ValoresComerciales/Serie", "E192");
    shown = openByDoubleClick(expected_.resultBox);
    QCOMPARE(find<QComboBox>(shown, "cboSeries")->currentText(), QString("E24"));
    QCOMPARE(ProgramFixture::shownWindows(), (QStringList{"Form1", "frmCommercialValues"}));
    ProgramFixture::pressKey(shown, Qt::Key_Escape);
}

void CommercialValuesWindowTest::tooltipSumsUp()
{
    auto* box = find<QLineEdit>(&form(), expected_.resultBox);
    calculate(expected_.example);
    // The result box's tooltip is its text, a newline, then the summary, such as "Comercial E24:
    // 510 Ω · 1/2 W — doble clic para más".
    QCOMPARE(box->toolTip(), box->text() + "\n" + expected_.exampleSummary);
    // The power box keeps its value alone.
    auto* power = find<QLineEdit>(&form(), expected_.powerBox);
    QCOMPARE(power->toolTip(), power->text());
    // The accessible description tells keyboard and screen-reader users how to open the window.
    QVERIFY(box->accessibleDescription().contains("Doble clic o menú contextual"));
}

void CommercialValuesWindowTest::tooltipFollowsThePanelAndTheSeries()
{
    auto* box = find<QLineEdit>(&form(), expected_.resultBox);
    calculate(expected_.example);
    // A click without a result recommends nothing, while the box still shows the old value.
    calculate(expected_.failing);
    fixture().dismissMessageWindows();
    // section('\n', 1) keeps everything after the first line, which is the box's value.
    QCOMPARE(box->toolTip().section('\n', 1),
             QString("Sin valores comerciales: el último cálculo no dio resultado"));

    // Another series chosen in the window: the tooltip names it at once.
    calculate(expected_.example);
    QWidget* shown = openByDoubleClick(expected_.resultBox);
    QVERIFY(shown);
    auto* series = find<QComboBox>(shown, "cboSeries");
    // One step up from E24 gives E12, and the tooltip must follow without recalculating.
    QTest::keyClick(series, Qt::Key_Up); // E12
    QCOMPARE(series->currentText(), QString("E12"));
    const QString summary = box->toolTip().section('\n', 1);
    QVERIFY2(summary.startsWith("Comercial E12: "), qPrintable(summary));
    // The tooltip's second line is exactly the report's summary.
    QCOMPARE(summary, static_cast<CommercialValuesWindow*>(shown)->report().summary);
    ProgramFixture::pressKey(shown, Qt::Key_Escape);
}

void CommercialValuesWindowTest::mainWindowKeepsItsKeys()
{
    calculate(expected_.example);
    QWidget* shown = openByDoubleClick(expected_.resultBox);
    QVERIFY(shown);
    ProgramFixture::pressKey(shown, Qt::Key_Escape);
    form().activateWindow();
    find<QWidget>(&form(), "Text5")->setFocus();
    // tabCycle starts and ends at Text5, so n entries take n − 1 Tab presses.
    QCOMPARE(ProgramFixture::tabOrder(form(), int(expected_.tabCycle.size()) - 1),
             expected_.tabCycle);
    QPushButton* defaultButton = nullptr;
    // If several buttons are default, the last one found is compared.
    for (auto* button : form().findChildren<QPushButton*>()) {
        if (button->isDefault())
            defaultButton = button;
    }
    // No default button is compared as an empty name, which is what expected_.defaultButton holds
    // when none is wanted.
    QCOMPARE(defaultButton ? defaultButton->objectName() : QString(), expected_.defaultButton);
}
