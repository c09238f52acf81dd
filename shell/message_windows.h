#pragma once

#include "forms/form.h"
#include "program_services.h"

// The message windows: Dialog says the supply voltage must exceed the LEDs' total working
// voltage; Dialog1 asks the user to check the values entered; Dialog2 says the number of
// LEDs must be whole and not negative. None is modal to the platform: showing one disables
// the main window, dismissing one enables it.
class MessageWindow : public forms::Form {
    Q_OBJECT
public:
    MessageWindow(ProgramServices& program, MessageWindowId which);

    void OKButton_Click();
    void Form_Unload();

private:
    ProgramServices& program_;
    MessageWindowId which_;
};

// The object name of a message window: "Dialog", "Dialog1", "Dialog2".
QString MessageWindowName(MessageWindowId which);
