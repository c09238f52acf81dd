#pragma once

#include "program_test.h"

#include <QMap>
#include <QSize>

// What sets one single-panel main window apart; the checks are the same for each.
struct SinglePanelExpectations {
    QString caption;
    QSize size;
    QStringList example;      // Text1, Text2, Text3 of a worked example
    QStringList exampleShows; // what Text4 and Text5 show for it
    QStringList aboutOpeners; // the pictures that open the About window
    QString aboutCaption;
    QString aboutTitle;
    QMap<QString, int> aboutLefts; // About controls and their left edges, pixels
};

// The checks every single-panel main window passes: its frame, the worked example, the
// focus order, no default or cancel button, the About window's texts and places, and
// captions that fit.
class SinglePanelWindowTest : public ProgramTest {
    Q_OBJECT
public:
    SinglePanelWindowTest(ProgramProfile profile, Program::MainWindowFactory makeMainWindow,
                          SinglePanelExpectations expected);

private slots:
    void window();
    void workedExample();
    void focusOrder();
    void enterAndEscapeDoNothing_data();
    void enterAndEscapeDoNothing();
    void resultBoxesCannotBeEdited();
    void typedTextShowsAsTyped_data();
    void typedTextShowsAsTyped();
    void aboutWindow();
    void links();
    void captionsFit();
    void everyPictureLoads();
    void everyControlHasAnAccessibleName();

private:
    void type(const QStringList& entries);
    SinglePanelExpectations expected_;
};
