/*
 * Builds the About window from fixed tables of controls, etched lines and accessible texts, then
 * fills in the texts and placements of one program's AboutProfile and wires the clicks. Every
 * handler runs its work through the program's services' run. The OK button and a close from the
 * window frame both unload the window. The banner and the web label open the web page, and the
 * mail label opens a new mail, each with a browser object that lives only for that click.
 */
#include "about_window.h"

#include "assets/pictures.h"
#include "forms/controls.h"
#include "forms/form_layout.h"
#include "link_settings.h"
#include "links.h"
#include "program_services.h"
#include "translations/translations.h"

#include <QPushButton>

using namespace forms;

namespace {

// The rows marked "profile" take their texts from the program's AboutProfile.
// clang-format off
constexpr ControlRow kControls[] = {
    // name           index    kind                caption                                                  left  top   width height tab flags
    {"Image1",        kNoIndex, Kind::ImageBox,      pictures::kLogoBanner,                                   840,  120,  4500, 1290, kNoTab, NoFlags},
    {"lblTitle",      kNoIndex, Kind::Label,         "profile",                                               1560, 1440, 2925, 240,  2, LeftAligned},
    {"lblDescription",kNoIndex, Kind::Label,         "profile",                                               600,  2040, 4965, 690,  1, NoFlags},
    {"Label3",        kNoIndex, Kind::Label,         kCopyrightNotice,                                       600,  3120, 5055, 255,  5, LeftAligned},
    {"Label2",        kNoIndex, Kind::Label,         kWebHost,                                               1200, 3600, 1935, 255,  4, LeftAligned},
    {"Label1",        39,       Kind::Label,         kContactMail,                                           1200, 3960, 1935, 255,  3, LeftAligned},
    {"cmdOK",         kNoIndex, Kind::CommandButton, QT_TRANSLATE_NOOP("Windows", "Aceptar"),                 4080, 3720, 1140, 345,  0, DefaultButton | CancelButton},
};

// Two etched rules: the wide white line first, the grey one drawn over its top row.
constexpr LineRow kLines[] = {
    // name    index x1   y1    x2    y2    colour    width
    {"Line1", 3,    360, 1800, 5775, 1800, 0xFFFFFF, 2},
    {"Line1", 2,    360, 1800, 5790, 1800, 0x808080, 1},
    {"Line1", 0,    360, 2880, 5775, 2880, 0xFFFFFF, 2},
    {"Line1", 1,    360, 2880, 5790, 2880, 0x808080, 1},
};

// These descriptions tell a screen reader what clicking each control does; the title and
// description labels need none, since their texts are read out with the window.
constexpr AccessibleText kAccessibleTexts[] = {
    // control      name (null: its text)                                 description
    {"Image1",      QT_TRANSLATE_NOOP("Windows", "Logotipo de Brivana"),  QT_TRANSLATE_NOOP("Windows", "Abre la página web de Brivana")},
    {"Label2",      nullptr,                                              QT_TRANSLATE_NOOP("Windows", "Abre la página web de Brivana")},
    {"Label1(39)",  nullptr,                                              QT_TRANSLATE_NOOP("Windows", "Escribe un correo a Brivana")},
    {"cmdOK",       nullptr,                                              QT_TRANSLATE_NOOP("Windows", "Cierra esta ventana")},
};
// clang-format on

} // namespace

// The client area is 6150 by 4365 twips, with a dialog frame; the caption keeps the profile's
// leading spaces.
AboutWindow::AboutWindow(ProgramServices& program, const AboutProfile& profile)
    : Form(QStringLiteral("frmAbout"), Translated("AboutWindow", profile.caption), 6150, 4365,
           Frame::Dialog)
    , program_(program)
{
    // The tables must be built before any lookup such as label("lblTitle") below, which finds
    // controls by the names given in kControls.
    buildControls(*this, {kControls, kLines, {}, kAccessibleTexts});
    // Both texts are translated in context "AboutWindow", the context the profile marks them with.
    const QString title = Translated("AboutWindow", profile.title);
    const QString description = Translated("AboutWindow", profile.description);
    // Read out when the window opens: what the program is.
    setAccessibleDescription(title.trimmed() + QStringLiteral(". ") + description);
    label("lblTitle")->setText(title);
    label("lblDescription")->setText(description);
    // Only the left edge and, if given, the width change; the top and height stay as kControls
    // laid them out. For example, {"lblTitle", 1200, 0} moves the title from 1560 to 1200 twips
    // and keeps its 2925-twip width.
    for (const AboutPlacement& placement : profile.placements) {
        QWidget* moved = control<QWidget>(placement.control);
        // pixels converts the profile's twips into the widget's coordinates.
        moved->move(pixels(placement.left), moved->y());
        if (placement.width)
            moved->resize(pixels(placement.width), moved->height());
    }

    // Event wiring: every event of this window that has a handler.
    connect(button("cmdOK"), &QPushButton::clicked, this, &AboutWindow::cmdOK_Click);
    // A close from the frame takes the same path as OK, so the window is always unloaded through
    // the program's services.
    connect(this, &Form::closedFromFrame, this, &AboutWindow::cmdOK_Click);
    connect(picture("Image1"), &PictureControl::clicked, this, &AboutWindow::WebLink_Click);
    connect(label("Label2"), &Label::clicked, this, &AboutWindow::WebLink_Click);
    // The mail label is the indexed control Label1 with index 39, as listed in kControls.
    connect(label(controlName("Label1", 39)), &Label::clicked, this, &AboutWindow::MailLink_Click);
}

void AboutWindow::cmdOK_Click()
{
    program_.run([this] { program_.unload(*this); });
}

void AboutWindow::WebLink_Click()
{
    program_.run([] {
        // The holder is a local, so the browser object is released when the lambda returns,
        // whether OpenWebPage succeeded or threw.
        BrowserHolder local;
        OpenWebPage(local);
    });
}

void AboutWindow::MailLink_Click()
{
    program_.run([] {
        BrowserHolder local;
        // Same as the web link, but OpenMailLink leaves the browser object hidden.
        OpenMailLink(local);
    });
}
