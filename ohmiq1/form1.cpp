/*
 * Defines the single-panel LED resistor window as constant tables and hands them, with its title
 * and size, to SinglePanelWindow. kControls places each control with its position, size, tab index
 * and flags, kLines draws the dividers, kBoxLabels ties each text box to its caption and unit
 * labels, and kAccessibleTexts gives names and descriptions. The button handler and the stored
 * values go to the oneLed_ panel object. MakeForm1 and Profile are what main passes to RunProgram:
 * the window factory and the program name with its About texts.
 */
#include "ohmiq1/form1.h"

#include "assets/pictures.h"
#include "shell/about_window.h"

using namespace forms;

namespace ohmiq1 {

namespace {

// clang-format off
constexpr ControlRow kControls[] = {
    // name       index     kind                caption                                                                   left  top   width height tab flags
    {"Image6",   kNoIndex, Kind::ImageBox,      pictures::kAssortedLeds,                                                    480,  240, 1500, 1125, kNoTab, NoFlags},
    {"Image1",   kNoIndex, Kind::ImageBox,      pictures::kLogoBanner,                                                     2400,  120, 4500, 1290, kNoTab, NoFlags},
    {"Image3",   kNoIndex, Kind::ImageBox,      pictures::kLedWordStrips,                                                  6840,  120, 1500, 1125, kNoTab, NoFlags},
    {"Label1",   11,       Kind::Label,         QT_TRANSLATE_NOOP("Windows", "Diagrama de Conexión Básico para 1 LED"),     720, 1560, 1935,  375,  7, NoFlags},
    {"Picture1", kNoIndex, Kind::PictureBox,    pictures::kDiagramOneLed,                                                   480, 2040, 2295, 1575,  1, NoFlags},
    {"Label1",   0,        Kind::Label,         QT_TRANSLATE_NOOP("Windows", "Tensión de Alimentación"),                   3240, 1920, 1335,  495, 17, NoFlags},
    {"Text1",    kNoIndex, Kind::TextBox,       "",                                                                        4680, 2040,  615,  285,  6, NoFlags},
    {"Label1",   5,        Kind::Label,         QT_TRANSLATE_NOOP("Windows", "V"),                                         5400, 2040,  255,  255, 14, NoFlags},
    {"Label1",   1,        Kind::Label,         QT_TRANSLATE_NOOP("Windows", "Tensión de Trabajo del LED"),                3120, 2520, 1455,  495, 16, NoFlags},
    {"Text2",    kNoIndex, Kind::TextBox,       "",                                                                        4680, 2640,  615,  285,  5, NoFlags},
    {"Label1",   6,        Kind::Label,         QT_TRANSLATE_NOOP("Windows", "V"),                                         5400, 2640,  255,  255, 13, NoFlags},
    {"Label1",   3,        Kind::Label,         QT_TRANSLATE_NOOP("Windows", "Corriente que desea que pase por el LED"),   3000, 3120, 1575,  495, 15, NoFlags},
    {"Text3",    kNoIndex, Kind::TextBox,       "",                                                                        4680, 3240,  615,  285,  4, NoFlags},
    {"Label1",   7,        Kind::Label,         QT_TRANSLATE_NOOP("Windows", "mA"),                                        5400, 3240,  255,  255, 12, NoFlags},
    {"Command1", kNoIndex, Kind::CommandButton, QT_TRANSLATE_NOOP("Windows", "Calcular Resistencia"),                      6480, 1920, 1695,  375,  2, NoFlags},
    {"Label1",   9,        Kind::Label,         QT_TRANSLATE_NOOP("Windows", "Resistencia (Aprox)"),                       6000, 2520, 1335,  495,  9, NoFlags},
    {"Text4",    kNoIndex, Kind::TextBox,       "",                                                                        7200, 2640,  735,  285,  3, ReadOnly},
    {"Label1",   8,        Kind::Label,         QT_TRANSLATE_NOOP("Windows", "Ohm"),                                       8040, 2640,  375,  255, 11, NoFlags},
    {"Label1",   10,       Kind::Label,         QT_TRANSLATE_NOOP("Windows", "Consumo en Potencia"),                       6000, 3000, 1335,  495,  8, NoFlags},
    {"Text5",    kNoIndex, Kind::TextBox,       "",                                                                        7200, 3120,  735,  285,  0, ReadOnly},
    {"Label1",   4,        Kind::Label,         QT_TRANSLATE_NOOP("Windows", "W"),                                         8040, 3120,  375,  255, 10, NoFlags},
    {"Label2",   kNoIndex, Kind::Label,         kCopyrightNotice,                                                          2040, 4080, 5055,  255, 18, LeftAligned},
    {"Label3",   kNoIndex, Kind::Label,         QT_TRANSLATE_NOOP("Windows", "¿Dudas o Sugerencias? Haga Click Aquí"),     2640, 4440, 3015,  255, 19, LeftAligned},
    {"Image4",   kNoIndex, Kind::ImageBox,      pictures::kMail,                                                           5760, 4320,  450,  510, kNoTab, NoFlags},
};

// Coordinates share kControls' units. Line2 at x 5880 sits between the entry column, which ends at
// 5655 (Label1(6): 5400 + 255), and the result column, which starts at 6000. It spans y 1680 to
// 3840, between Line4 at 1440 and Line1 at 3960.
constexpr LineRow kLines[] = {
    // name   index     x1    y1    x2    y2    colour    width
    {"Line4", kNoIndex,  360, 1440, 8520, 1440, 0xFFFFFF, 1}, // under the header
    {"Line2", kNoIndex, 5880, 1680, 5880, 3840, 0xFFFFFF, 1}, // entries | results
    {"Line1", kNoIndex,  480, 3960, 8520, 3960, 0xFFFFFF, 1}, // above the footer
};

// Links each text box to its caption and unit labels as name(index), matching the index column of
// kControls; for example Text3 pairs with Label1(3), the current caption, and Label1(7), mA. Only
// the two read-only result boxes get a description; the entry boxes have nullptr.
constexpr BoxLabels kBoxLabels[] = {
    // box    caption       unit          description
    {"Text1",  "Label1(0)",   "Label1(5)",  nullptr},
    {"Text2",  "Label1(1)",   "Label1(6)",  nullptr},
    {"Text3",  "Label1(3)",   "Label1(7)",  nullptr},
    {"Text4",  "Label1(9)",   "Label1(8)",  QT_TRANSLATE_NOOP("Windows", "Resultado")},
    {"Text5",  "Label1(10)",  "Label1(4)",  QT_TRANSLATE_NOOP("Windows", "Resultado")},
};

// The images and the diagram have no caption text, so each gets a name here; Command1 and Label3,
// which show captions, get only a description, with a nullptr name.
constexpr AccessibleText kAccessibleTexts[] = {
    // control    name                                                            description
    {"Command1",  nullptr,                                                                         QT_TRANSLATE_NOOP("Windows", "Calcula la resistencia para 1 LED")},
    {"Picture1",  QT_TRANSLATE_NOOP("Windows", "Diagrama de conexión para 1 LED"),                 QT_TRANSLATE_NOOP("Windows", "Abre la ventana Acerca de")},
    {"Image6",    QT_TRANSLATE_NOOP("Windows", "Foto de LEDs y componentes"),                      QT_TRANSLATE_NOOP("Windows", "Abre la ventana Acerca de")},
    {"Image3",    QT_TRANSLATE_NOOP("Windows", "Foto de la palabra LED escrita con LEDs azules"),  QT_TRANSLATE_NOOP("Windows", "Abre la ventana Acerca de")},
    {"Image1",    QT_TRANSLATE_NOOP("Windows", "Logotipo de Brivana"),                             QT_TRANSLATE_NOOP("Windows", "Abre la página web de Brivana")},
    {"Image4",    QT_TRANSLATE_NOOP("Windows", "Correo"),                                          QT_TRANSLATE_NOOP("Windows", "Escribe un correo a Brivana")},
    {"Label3",    nullptr,                                                                         QT_TRANSLATE_NOOP("Windows", "Escribe un correo a Brivana")},
};
// clang-format on

} // namespace

// The size 8805 by 4770 is in kControls' units; the window test pairs it with QSize(587, 318), a
// factor of exactly 15 on both sides.
Form1::Form1(ProgramServices& program)
    : SinglePanelWindow(program, QStringLiteral("Brivana - Ohmiq v1.0.0"), 8805, 4770,
                        {kControls, kLines, kBoxLabels, kAccessibleTexts})
{
}

// Form1 does no calculation itself; the click is forwarded to oneLed_, which is given this window
// as its argument.
void Form1::Command1_Click()
{
    oneLed_.Command1_Click(*this);
}

// Private override reached through the base class's virtual call; it reports whatever oneLed_
// currently holds.
commercial::StoredValues Form1::storedValues() const
{
    return oneLed_.storedValues();
}

// Each call builds a new window; main and the window tests pass this factory on.
std::unique_ptr<MainWindow> MakeForm1(ProgramServices& program)
{
    return std::make_unique<Form1>(program);
}

ProgramProfile Profile()
{
    // QT_TRANSLATE_NOOP only marks the texts for extraction under the AboutWindow context and
    // leaves them unchanged here. The title's 20 leading spaces are part of the string, and the
    // window test lists QString(20, ' ') followed by the title. The trailing {} value-initializes
    // the last About member.
    return {
        QStringLiteral("Ohmiq"),
        {QStringLiteral(QT_TRANSLATE_NOOP("AboutWindow", "                    Acerca del Ohmiq")),
         QStringLiteral(QT_TRANSLATE_NOOP("AboutWindow", "Ohmiq Versión 1.0 ")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "AboutWindow", "Esta aplicación permite de forma rápida y sencilla el cálculo del "
                            "valor de la resistencia necesaria para colocar en serie con un LED "
                            "dependiendo de los parámetros del sistema.")),
         {}}};
}

} // namespace ohmiq1
