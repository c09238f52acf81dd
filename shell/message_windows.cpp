#include "message_windows.h"

#include "forms/controls.h"
#include "forms/form_layout.h"

#include <QCoreApplication>
#include <QPushButton>

#include <array>
#include <iterator>

using namespace forms;

namespace {

// Dialog's layout, which Dialog2, the other window about a value that cannot be used, shares.
constexpr std::array<ControlRow, 2> ValueWindowControls(const char* message)
{
    // clang-format off
    return {{
        // name       index     kind                caption   left top   width height tab flags
        {"Label1",   kNoIndex, Kind::Label,         message,                                 360, 240,  2415, 735,  1, NoFlags},
        {"OKButton", kNoIndex, Kind::CommandButton, QT_TRANSLATE_NOOP("Windows", "Aceptar"), 960, 1080, 1215, 375,  0, NoFlags},
    }};
    // clang-format on
}

constexpr auto kDialogControls = ValueWindowControls(QT_TRANSLATE_NOOP(
    "Windows",
    "La tensión de alimentación debe ser mayor que la tensión total de trabajo de los LEDs"));
constexpr auto kDialog2Controls = ValueWindowControls(
    QT_TRANSLATE_NOOP("Windows", "El número de LEDs debe ser entero y no puede ser negativo"));

// clang-format off
constexpr ControlRow kDialog1Controls[] = {
    {"Label1",   kNoIndex, Kind::Label,         QT_TRANSLATE_NOOP("Windows", "Debe verificar si los valores ingresados son correctos "),
                                                          720,  240, 2055, 495, 1, NoFlags},
    {"OKButton", kNoIndex, Kind::CommandButton, QT_TRANSLATE_NOOP("Windows", "Aceptar"), 1080, 840, 1215, 375, 0, NoFlags},
};

constexpr AccessibleText kAccessibleTexts[] = {
    {"OKButton", nullptr, QT_TRANSLATE_NOOP("Windows", "Cierra este mensaje")},
};
// clang-format on

struct MessageLayout {
    const char* objectName;
    const char* caption; // leading spaces shift the text right in the title bar
    int width, height;   // client area, twips
    std::span<const ControlRow> controls;
};

// By MessageWindowId.
constexpr MessageLayout kLayouts[] = {
    {"Dialog", QT_TRANSLATE_NOOP("Windows", "        Valor Fuera de Rango"), 3075, 1755,
     kDialogControls},
    {"Dialog1", QT_TRANSLATE_NOOP("Windows", "                       Error"), 3300, 1500,
     kDialog1Controls},
    {"Dialog2", QT_TRANSLATE_NOOP("Windows", "      Número de LEDs no Válido"), 3075, 1755,
     kDialog2Controls},
};
static_assert(std::size(kLayouts) == std::size(kMessageWindows));

const MessageLayout& layoutOf(MessageWindowId which)
{
    return kLayouts[static_cast<std::size_t>(which)];
}

} // namespace

QString MessageWindowName(MessageWindowId which)
{
    return QString::fromUtf8(layoutOf(which).objectName);
}

MessageWindow::MessageWindow(ProgramServices& program, MessageWindowId which)
    : Form(QString::fromUtf8(layoutOf(which).objectName),
           QCoreApplication::translate(kWindowTexts, layoutOf(which).caption),
           layoutOf(which).width, layoutOf(which).height, Frame::Dialog)
    , program_(program)
    , which_(which)
{
    buildControls(*this, {layoutOf(which).controls, {}, {}, kAccessibleTexts});
    // Read out when the window opens: the message itself.
    setAccessibleDescription(label("Label1")->text());

    // Event wiring: every event of this window that has a handler.
    connect(button("OKButton"), &QPushButton::clicked, this, &MessageWindow::OKButton_Click);
    connect(this, &Form::closedFromFrame, this, &MessageWindow::Form_Unload);
}

void MessageWindow::OKButton_Click()
{
    program_.run([this] { CloseMessageWindow(program_, which_); });
}

void MessageWindow::Form_Unload()
{
    program_.run([this] {
        CloseMessageWindow(program_, which_);
        program_.unload(*this);
    });
}
