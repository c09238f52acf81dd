#include "single_panel_window.h"

#include "controls.h"

#include <QPushButton>
#include <QTimer>

using forms::Label;
using forms::PictureControl;

void SinglePanelWindow::wireEvents()
{
    // Event wiring: every event of the window that has a handler. The load handler runs
    // when the program starts (Program::start); the window is destroyed only when the
    // program ends, so its end needs no handler of its own.
    using W = SinglePanelWindow;
    connect(Timer1(), &QTimer::timeout, this, &W::Timer1_Timer);
    connect(this, &Form::closedFromFrame, this, &W::Form_Unload);
    connect(button("Command1"), &QPushButton::clicked, this, &W::Command1_Click);
    connect(picture("Image6"), &PictureControl::clicked, this, &W::AboutLink_Click);
    connect(picture("Image3"), &PictureControl::clicked, this, &W::AboutLink_Click);
    connect(picture("Picture1"), &PictureControl::clicked, this, &W::AboutLink_Click);
    connect(picture("Image1"), &PictureControl::clicked, this, &W::WebLink_Click);
    connect(picture("Image4"), &PictureControl::clicked, this, &W::MailLink_Click);
    connect(label("Label3"), &Label::clicked, this, &W::MailLink_Click);

    // The "Valores comerciales" window, from the result boxes.
    offerCommercialValues("Text4", "Text5", [this] { return storedValues(); });
}
