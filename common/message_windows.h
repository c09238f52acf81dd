#pragma once

#include "form.h"

class Program;

enum class MessageWindowId { Dialog, Dialog1 };

// The two message windows: Dialog says the supply voltage must exceed the LEDs' total
// working voltage; Dialog1 asks the user to check the values entered. Neither is modal
// to the platform: showing one disables the main window, dismissing one enables it.
class MessageWindow : public forms::Form {
    Q_OBJECT
public:
    MessageWindow(Program& program, MessageWindowId which);

    void OKButton_Click();
    void Form_Unload();

private:
    Program& program_;
    MessageWindowId which_;
};

// Sets the message window enabled (creating it if needed), then visible, then disables
// the main window; returns at once, without waiting for the user.
void ShowMessageWindow(Program& program, MessageWindowId which);
// Enables the main window, then hides and disables the message window. The main window's
// enabled state is one flag: dismissing either window enables it.
void CloseMessageWindow(Program& program, MessageWindowId which);
