#pragma once

#include "commercial_values/window.h"
#include "examples.h"
#include "program_test.h"

#include <QList>
#include <utility>

class QMenu;

using Entries = QList<std::pair<QString, QString>>; // entry box, text

// What sets one program apart for the "Valores comerciales" window; the checks are the same.
struct CommercialValuesExpectations {
    QString button;    // the panel's calculate button
    QString resultBox; // its resistor (or current) box
    QString powerBox;
    Entries example;          // a result checked by hand...
    QString exampleClipboard; // ...what Copiar gives for it in E24, under the C locale
    QString exampleSummary;   // ...the second line of the result box's tooltip
    QStringList exampleCards; // ...and the cards left to right: heading, then value
    Entries other;            // another result...
    QString otherCalculated;  // ...as the window's second row shows it
    Entries failing;          // a click that opens the range window
    Entries extreme;          // a supply of 1e39 V
    QStringList tabCycle;     // the main window's focus order from Text5, back to Text5
    QString defaultButton;    // the main window's default button, or empty
};

// The one-LED panel's example, as typed: 12 V, 2 V and 20 mA.
const Entries kOneLedExample{{"Text1", "12"}, {"Text2", "2"}, {"Text3", "20"}};

// The ways into the window from a panel's result boxes, the window following the panel,
// Copiar, extreme results, the remembered series, and the main window left as it was.
class CommercialValuesWindowTest : public ProgramTest {
    Q_OBJECT
public:
    CommercialValuesWindowTest(ProgramProfile profile, Program::MainWindowFactory makeMainWindow,
                               CommercialValuesExpectations expected);

protected:
    // Types the entries and clicks the button (the panel's own by default).
    void calculate(const Entries& entries, const QString& button = {});
    QWidget* window();
    // Opens the window by a double click on a box.
    QWidget* openByDoubleClick(const QString& box);

private slots:
    void waysIn_data();
    void waysIn();
    void noResultOpensNothing_data();
    void noResultOpensNothing();
    void followsThePanel();
    void cardsStandWhereTheyBelong();
    void copy_data();
    void copy();
    void extremeResultGivesASentence();
    void seriesIsRemembered();
    void tooltipSumsUp();
    void tooltipFollowsThePanelAndTheSeries();
    void mainWindowKeepsItsKeys();

private:
    QMenu* openMenu(const QString& box, const QString& how);
    CommercialValuesExpectations expected_;
};
