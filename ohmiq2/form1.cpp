/*
 * Builds the three-panel LED resistor window (one LED, several in series, several in parallel)
 * from constant tables of controls, divider lines, box labels and accessible texts. The
 * constructor passes these tables, with the title and size, to MainWindow. wireEvents passes the
 * five images and diagrams to wireCommonEvents, connects the three buttons, and ties each panel's
 * pair of result boxes to a lambda that packs that panel's members into commercial::StoredValues.
 * Command1 is forwarded to the oneLed_ panel object. Command2 and Command3 call calculate with the
 * names of their panel's result boxes and a lambda that passes series_ or parallel_ and four
 * entries to CalculateSeries or CalculateParallel.
 */
#include "ohmiq2/form1.h"

#include "assets/pictures.h"
#include "forms/controls.h"
#include "shell/about_window.h"

#include <QPushButton>

using namespace forms;

namespace ohmiq2 {

namespace {

// clang-format off
constexpr ControlRow kControls[] = {
    // name       index     kind                caption                                                                                  left  top   width height tab flags
    // Header
    {"Image2",   kNoIndex, Kind::ImageBox,      pictures::kBlueLed,                                                                        600,  240, 1500, 1125, kNoTab, NoFlags},
    {"Image1",   kNoIndex, Kind::ImageBox,      pictures::kLogoBanner,                                                                    2760,  120, 4500, 1290, kNoTab, NoFlags},
    {"Image3",   kNoIndex, Kind::ImageBox,      pictures::kLedClusters,                                                                   7680,  240, 1200, 1200, kNoTab, NoFlags},
    // One LED (left)
    {"Label1",   11,       Kind::Label,         QT_TRANSLATE_NOOP("Windows", "Diagrama de Conexión Básico para 1 LED"),                    720, 1680, 1935,  375,  7, NoFlags},
    {"Picture1", kNoIndex, Kind::PictureBox,    pictures::kDiagramOneLed,                                                                  480, 2160, 2295, 1575,  1, NoFlags},
    {"Label1",   0,        Kind::Label,         QT_TRANSLATE_NOOP("Windows", "Tensión de Alimentación"),                                   480, 4200, 1335,  495, 17, NoFlags},
    {"Text1",    kNoIndex, Kind::TextBox,       "",                                                                                       1920, 4320,  615,  285,  6, NoFlags},
    {"Label1",   5,        Kind::Label,         QT_TRANSLATE_NOOP("Windows", "V"),                                                        2640, 4320,  255,  255, 14, NoFlags},
    {"Label1",   1,        Kind::Label,         QT_TRANSLATE_NOOP("Windows", "Tensión de Trabajo del LED"),                                360, 4800, 1455,  495, 16, NoFlags},
    {"Text2",    kNoIndex, Kind::TextBox,       "",                                                                                       1920, 4920,  615,  285,  5, NoFlags},
    {"Label1",   6,        Kind::Label,         QT_TRANSLATE_NOOP("Windows", "V"),                                                        2640, 4920,  255,  255, 13, NoFlags},
    {"Label1",   3,        Kind::Label,         QT_TRANSLATE_NOOP("Windows", "Corriente que desea que pase por el LED"),                   240, 5400, 1575,  495, 15, NoFlags},
    {"Text3",    kNoIndex, Kind::TextBox,       "",                                                                                       1920, 5520,  615,  285,  4, NoFlags},
    {"Label1",   7,        Kind::Label,         QT_TRANSLATE_NOOP("Windows", "mA"),                                                       2640, 5520,  255,  255, 12, NoFlags},
    {"Command1", kNoIndex, Kind::CommandButton, QT_TRANSLATE_NOOP("Windows", "Calcular Resistencia"),                                      840, 6240, 1695,  375,  2, NoFlags},
    {"Label1",   9,        Kind::Label,         QT_TRANSLATE_NOOP("Windows", "Resistencia (Aprox)"),                                       360, 6840, 1335,  495,  9, NoFlags},
    {"Text4",    kNoIndex, Kind::TextBox,       "",                                                                                       1560, 6960,  735,  285,  3, ReadOnly},
    {"Label1",   8,        Kind::Label,         QT_TRANSLATE_NOOP("Windows", "Ohm"),                                                      2400, 6960,  375,  255, 11, NoFlags},
    {"Label1",   10,       Kind::Label,         QT_TRANSLATE_NOOP("Windows", "Consumo en Potencia"),                                       360, 7320, 1335,  495,  8, NoFlags},
    {"Text5",    kNoIndex, Kind::TextBox,       "",                                                                                       1560, 7440,  735,  285,  0, ReadOnly},
    {"Label1",   4,        Kind::Label,         QT_TRANSLATE_NOOP("Windows", "W"),                                                        2400, 7440,  375,  255, 10, NoFlags},
    // LEDs in series (middle)
    {"Label1",   12,       Kind::Label,         QT_TRANSLATE_NOOP("Windows", "Diagrama de Conexión Básico Para Varios LEDs en Serie"),    3720, 1680, 2295,  495, 18, NoFlags},
    {"Picture2", kNoIndex, Kind::PictureBox,    pictures::kDiagramSeries,                                                                 3720, 2160, 2295, 1575, 20, NoFlags},
    {"Label1",   20,       Kind::Label,         QT_TRANSLATE_NOOP("Windows", "Número de LEDs en Serie"),                                  3480, 3960, 1335,  495, 26, NoFlags},
    {"Text6",    kNoIndex, Kind::TextBox,       "",                                                                                       5040, 3960,  615,  285, 42, NoFlags},
    {"Label1",   28,       Kind::Label,         QT_TRANSLATE_NOOP("Windows", "LEDs"),                                                     5760, 4080,  495,  255, 34, NoFlags},
    {"Label1",   16,       Kind::Label,         QT_TRANSLATE_NOOP("Windows", "Tensión de Alimentación"),                                  3480, 4440, 1335,  495, 23, NoFlags},
    {"Text7",    kNoIndex, Kind::TextBox,       "",                                                                                       5040, 4560,  615,  285, 43, NoFlags},
    {"Label1",   25,       Kind::Label,         QT_TRANSLATE_NOOP("Windows", "V"),                                                        5760, 4560,  255,  255, 31, NoFlags},
    {"Label1",   15,       Kind::Label,         QT_TRANSLATE_NOOP("Windows", "Tensión de Trabajo de Cada LED"),                           3480, 5040, 1455,  375, 22, NoFlags},
    {"Text8",    kNoIndex, Kind::TextBox,       "",                                                                                       5040, 5160,  615,  285, 44, NoFlags},
    {"Label1",   24,       Kind::Label,         QT_TRANSLATE_NOOP("Windows", "V"),                                                        5760, 5160,  255,  255, 30, NoFlags},
    {"Label1",   13,       Kind::Label,         QT_TRANSLATE_NOOP("Windows", "Corriente que desea que pase por los LED"),                 3360, 5640, 1575,  495, 58, NoFlags},
    {"Text9",    kNoIndex, Kind::TextBox,       "",                                                                                       5040, 5760,  615,  285, 45, NoFlags},
    {"Label1",   23,       Kind::Label,         QT_TRANSLATE_NOOP("Windows", "mA"),                                                       5760, 5760,  255,  255, 29, NoFlags},
    {"Command2", kNoIndex, Kind::CommandButton, QT_TRANSLATE_NOOP("Windows", "Calcular Resistencia"),                                     4080, 6240, 1695,  375, 56, DefaultButton},
    {"Label1",   22,       Kind::Label,         QT_TRANSLATE_NOOP("Windows", "Resistencia (Aprox)"),                                      3720, 6840,  855,  495, 28, NoFlags},
    {"Text10",   kNoIndex, Kind::TextBox,       "",                                                                                       4920, 6960,  735,  285, 46, ReadOnly},
    {"Label1",   27,       Kind::Label,         QT_TRANSLATE_NOOP("Windows", "Ohm"),                                                      5760, 6960,  375,  255, 33, NoFlags},
    {"Label1",   21,       Kind::Label,         QT_TRANSLATE_NOOP("Windows", "Consumo en Potencia"),                                      3720, 7320,  975,  495, 27, NoFlags},
    {"Text11",   kNoIndex, Kind::TextBox,       "",                                                                                       4920, 7440,  735,  285, 47, ReadOnly},
    {"Label1",   26,       Kind::Label,         QT_TRANSLATE_NOOP("Windows", "W"),                                                        5760, 7440,  375,  255, 32, NoFlags},
    // LEDs in parallel (right)
    {"Label1",   14,       Kind::Label,         QT_TRANSLATE_NOOP("Windows", "Diagrama de Conexión Básico Para Varios LEDs en Paralelo"), 6840, 1680, 2295,  495, 19, NoFlags},
    {"Picture3", kNoIndex, Kind::PictureBox,    pictures::kDiagramParallel,                                                               6840, 2160, 2415, 1575, 21, WhiteBackground},
    {"Label1",   29,       Kind::Label,         QT_TRANSLATE_NOOP("Windows", "Número de LEDs en Paralelo"),                               6600, 3960, 1335,  495, 35, NoFlags},
    {"Text12",   kNoIndex, Kind::TextBox,       "",                                                                                       8160, 3960,  615,  285, 50, NoFlags},
    {"Label1",   35,       Kind::Label,         QT_TRANSLATE_NOOP("Windows", "LEDs"),                                                     8880, 4080,  495,  255, 41, NoFlags},
    {"Label1",   19,       Kind::Label,         QT_TRANSLATE_NOOP("Windows", "Tensión de Alimentación"),                                  6600, 4440, 1335,  495, 25, NoFlags},
    {"Text13",   kNoIndex, Kind::TextBox,       "",                                                                                       8160, 4560,  615,  285, 51, NoFlags},
    {"Label1",   32,       Kind::Label,         QT_TRANSLATE_NOOP("Windows", "V"),                                                        8880, 4560,  255,  255, 38, NoFlags},
    {"Label1",   18,       Kind::Label,         QT_TRANSLATE_NOOP("Windows", "Tensión de Trabajo de Cada LED"),                           6600, 5040, 1455,  495, 24, NoFlags},
    {"Text14",   kNoIndex, Kind::TextBox,       "",                                                                                       8160, 5160,  615,  285, 52, NoFlags},
    {"Label1",   31,       Kind::Label,         QT_TRANSLATE_NOOP("Windows", "V"),                                                        8880, 5160,  255,  255, 37, NoFlags},
    {"Label1",   2,        Kind::Label,         QT_TRANSLATE_NOOP("Windows", "Corriente que desea que pase por los LED"),                 6480, 5640, 1575,  495, 59, NoFlags},
    {"Text15",   kNoIndex, Kind::TextBox,       "",                                                                                       8160, 5760,  615,  285, 53, NoFlags},
    {"Label1",   30,       Kind::Label,         QT_TRANSLATE_NOOP("Windows", "mA"),                                                       8880, 5760,  255,  255, 36, NoFlags},
    {"Command3", kNoIndex, Kind::CommandButton, QT_TRANSLATE_NOOP("Windows", "Calcular Resistencia"),                                     7200, 6240, 1695,  375, 57, NoFlags},
    {"Label1",   37,       Kind::Label,         QT_TRANSLATE_NOOP("Windows", "Resistencia (Aprox)"),                                      6720, 6840,  855,  495, 49, NoFlags},
    {"Text16",   kNoIndex, Kind::TextBox,       "",                                                                                       7920, 6960,  735,  285, 54, ReadOnly},
    {"Label1",   34,       Kind::Label,         QT_TRANSLATE_NOOP("Windows", "Ohm"),                                                      8760, 6960,  375,  255, 40, NoFlags},
    {"Label1",   36,       Kind::Label,         QT_TRANSLATE_NOOP("Windows", "Consumo en Potencia"),                                      6720, 7320,  975,  495, 48, NoFlags},
    {"Text17",   kNoIndex, Kind::TextBox,       "",                                                                                       7920, 7440,  735,  285, 55, ReadOnly},
    {"Label1",   33,       Kind::Label,         QT_TRANSLATE_NOOP("Windows", "W"),                                                        8760, 7440,  375,  255, 39, NoFlags},
    // Footer
    {"Label2",   kNoIndex, Kind::Label,         kCopyrightNotice,                                                                          360, 8160, 5055,  255, 60, LeftAligned},
    {"Label3",   kNoIndex, Kind::Label,         QT_TRANSLATE_NOOP("Windows", "¿Dudas o Sugerencias? Haga Click Aquí"),                    5640, 8160, 3015,  255, 61, LeftAligned},
    {"Image4",   kNoIndex, Kind::ImageBox,      pictures::kMail,                                                                          8760, 8040,  450,  510, kNoTab, NoFlags},
};

// Coordinates share kControls' units. Line2 at x 3240 falls between the one-LED column, ending at
// 2895 (Label1(5): 2640 + 255), and the series column, starting at 3360 with Label1(13). Line3 at
// 6360 falls between the series column, ending at 6255 (Label1(28): 5760 + 495), and the parallel
// column, starting at 6480 with Label1(2). Both run from 1680, the top of the panel headings, to
// 7800, past the lowest text boxes (7440 + 285 = 7725) and short of the footer line at 7920.
constexpr LineRow kLines[] = {
    // name   index     x1    y1    x2    y2    colour    width
    {"Line4", kNoIndex,  360, 1560, 9240, 1560, 0xFFFFFF, 1}, // under the header
    {"Line2", kNoIndex, 3240, 1680, 3240, 7800, 0xFFFFFF, 1}, // one LED | series
    {"Line3", kNoIndex, 6360, 1680, 6360, 7800, 0xFFFFFF, 1}, // series | parallel
    {"Line1", kNoIndex,  360, 7920, 9240, 7920, 0xFFFFFF, 1}, // above the footer
};

// Links each text box to its caption and unit labels as name(index), matching kControls' index
// column. The indices do not follow panel order: the series current box Text9 uses Label1(13)
// while the parallel one, Text15, uses Label1(2). Three boxes, Text1, Text7 and Text13, share the
// caption "Tensión de Alimentación", so the description naming the panel is what sets them apart;
// result boxes add "resultado".
constexpr BoxLabels kBoxLabels[] = {
    // box      caption       unit          description
    {"Text1",   "Label1(0)",   "Label1(5)",   QT_TRANSLATE_NOOP("Windows", "Panel de 1 LED")},
    {"Text2",   "Label1(1)",   "Label1(6)",   QT_TRANSLATE_NOOP("Windows", "Panel de 1 LED")},
    {"Text3",   "Label1(3)",   "Label1(7)",   QT_TRANSLATE_NOOP("Windows", "Panel de 1 LED")},
    {"Text4",   "Label1(9)",   "Label1(8)",   QT_TRANSLATE_NOOP("Windows", "Panel de 1 LED, resultado")},
    {"Text5",   "Label1(10)",  "Label1(4)",   QT_TRANSLATE_NOOP("Windows", "Panel de 1 LED, resultado")},
    {"Text6",   "Label1(20)",  "Label1(28)",  QT_TRANSLATE_NOOP("Windows", "Panel de LEDs en serie")},
    {"Text7",   "Label1(16)",  "Label1(25)",  QT_TRANSLATE_NOOP("Windows", "Panel de LEDs en serie")},
    {"Text8",   "Label1(15)",  "Label1(24)",  QT_TRANSLATE_NOOP("Windows", "Panel de LEDs en serie")},
    {"Text9",   "Label1(13)",  "Label1(23)",  QT_TRANSLATE_NOOP("Windows", "Panel de LEDs en serie")},
    {"Text10",  "Label1(22)",  "Label1(27)",  QT_TRANSLATE_NOOP("Windows", "Panel de LEDs en serie, resultado")},
    {"Text11",  "Label1(21)",  "Label1(26)",  QT_TRANSLATE_NOOP("Windows", "Panel de LEDs en serie, resultado")},
    {"Text12",  "Label1(29)",  "Label1(35)",  QT_TRANSLATE_NOOP("Windows", "Panel de LEDs en paralelo")},
    {"Text13",  "Label1(19)",  "Label1(32)",  QT_TRANSLATE_NOOP("Windows", "Panel de LEDs en paralelo")},
    {"Text14",  "Label1(18)",  "Label1(31)",  QT_TRANSLATE_NOOP("Windows", "Panel de LEDs en paralelo")},
    {"Text15",  "Label1(2)",   "Label1(30)",  QT_TRANSLATE_NOOP("Windows", "Panel de LEDs en paralelo")},
    {"Text16",  "Label1(37)",  "Label1(34)",  QT_TRANSLATE_NOOP("Windows", "Panel de LEDs en paralelo, resultado")},
    {"Text17",  "Label1(36)",  "Label1(33)",  QT_TRANSLATE_NOOP("Windows", "Panel de LEDs en paralelo, resultado")},
};

// The three buttons share the caption "Calcular Resistencia", so each description names its panel.
// The images, the three diagrams and the mail icon have no caption text and get a name here;
// Picture1 to Picture3 differ only in which connection they are said to show.
constexpr AccessibleText kAccessibleTexts[] = {
    // control    name (null: its caption)                                                 description
    {"Command1",  nullptr,                                                                     QT_TRANSLATE_NOOP("Windows", "Calcula la resistencia para 1 LED")},
    {"Command2",  nullptr,                                                                     QT_TRANSLATE_NOOP("Windows", "Calcula la resistencia para varios LEDs en serie")},
    {"Command3",  nullptr,                                                                     QT_TRANSLATE_NOOP("Windows", "Calcula la resistencia para varios LEDs en paralelo")},
    {"Picture1",  QT_TRANSLATE_NOOP("Windows", "Diagrama de conexión para 1 LED"),             QT_TRANSLATE_NOOP("Windows", "Abre la ventana Acerca de")},
    {"Picture2",  QT_TRANSLATE_NOOP("Windows", "Diagrama de conexión para LEDs en serie"),     QT_TRANSLATE_NOOP("Windows", "Abre la ventana Acerca de")},
    {"Picture3",  QT_TRANSLATE_NOOP("Windows", "Diagrama de conexión para LEDs en paralelo"),  QT_TRANSLATE_NOOP("Windows", "Abre la ventana Acerca de")},
    {"Image2",    QT_TRANSLATE_NOOP("Windows", "Foto de un LED azul encendido"),               QT_TRANSLATE_NOOP("Windows", "Abre la ventana Acerca de")},
    {"Image3",    QT_TRANSLATE_NOOP("Windows", "Foto de dos grupos de LEDs encendidos"),       QT_TRANSLATE_NOOP("Windows", "Abre la ventana Acerca de")},
    {"Image1",    QT_TRANSLATE_NOOP("Windows", "Logotipo de Brivana"),                         QT_TRANSLATE_NOOP("Windows", "Abre la página web de Brivana")},
    {"Image4",    QT_TRANSLATE_NOOP("Windows", "Correo"),                                      QT_TRANSLATE_NOOP("Windows", "Escribe un correo a Brivana")},
    {"Label3",    nullptr,                                                                     QT_TRANSLATE_NOOP("Windows", "Escribe un correo a Brivana")},
};
// clang-format on

} // namespace

// The size 9585 by 8655 is in kControls' units. By the tab column of kControls, Text5 is 0,
// Picture1 1, Command1 2, Text4 3, and Text3 down to Text1 take 4 to 6, so the one-LED panel holds
// the lowest indices. The series and parallel boxes take 42 to 55, then Command2 56 and Command3
// 57. Command2 is the only row flagged DefaultButton.
Form1::Form1(ProgramServices& program)
    : MainWindow(program, QStringLiteral("Brivana - Ohmiq v2.0.0"), 9585, 8655,
                 {kControls, kLines, kBoxLabels, kAccessibleTexts})
{
}

// Every control name here must match a kControls row exactly, since button() and
// offerCommercialValues look controls up by those strings.
void Form1::wireEvents()
{
    // Event wiring: every event of this window that has a handler. The load handler runs
    // when the program starts (Program::start); the window is destroyed only when the
    // program ends, so its end needs no handler of its own.
    wireCommonEvents({"Image2", "Image3", "Picture1", "Picture2", "Picture3"});
    // Each button's clicked signal goes to the handler with the same number; the receiver is this,
    // so the connections end with the window.
    connect(button("Command1"), &QPushButton::clicked, this, &Form1::Command1_Click);
    // Command2 drives the series panel, Command3 the parallel one.
    connect(button("Command2"), &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(button("Command3"), &QPushButton::clicked, this, &Form1::Command3_Click);

    // The "Valores comerciales" window, from each panel's result boxes.
    using commercial::PanelKind;
    // Each call names a panel's resistance and power boxes, per kBoxLabels, and a lambda that
    // captures this. The lambda reads the panel's members only when invoked, so it reports the
    // values as they stand at that time, not at wiring. The one-LED lambda takes the values
    // ready-made from oneLed_.
    offerCommercialValues("Text4", "Text5", [this] { return oneLed_.storedValues(); });
    // The braced list fills StoredValues by position, so in both lambdas the kind followed by the
    // five values must keep the member order of StoredValues.
    offerCommercialValues("Text10", "Text11", [this] {
        // m is a const reference, so series_ is not copied until the values go into StoredValues.
        const auto& m = series_;
        // For the series panel, the voltage passed second is the total across the LEDs
        // (TotalLedVoltage2), while the current is the single series current.
        return commercial::StoredValues{PanelKind::Series, m.SupplyVoltage2, m.TotalLedVoltage2,
                                        m.LedCount2,       m.Current2,       m.Resistance2};
    });
    offerCommercialValues("Text16", "Text17", [this] {
        const auto& m = parallel_;
        // For parallel the totals swap places: the voltage passed is per LED (LedVoltage3) and the
        // current is the total (TotalCurrent3), so the same StoredValues slots hold different
        // quantities depending on PanelKind.
        return commercial::StoredValues{PanelKind::Parallel, m.SupplyVoltage3, m.LedVoltage3,
                                        m.LedCount3,         m.TotalCurrent3,  m.Resistance3};
    });
}

// The one-LED click is forwarded to oneLed_ with this window as argument. The series and parallel
// panels are computed through calculate with this window's own series_ and parallel_.
void Form1::Command1_Click()
{
    oneLed_.Command1_Click(*this);
}

void Form1::Command2_Click()
{
    // calculate gets a lambda and the two result box names, Text10 for resistance and Text11 for
    // power per kBoxLabels. The lambda, not this handler, reads the entries, and it passes series_
    // first, the same member the commercial-values lambda later reads.
    calculate(
        [this] {
            // Arguments follow the series panel top to bottom: LED count (Text6), supply voltage
            // (Text7), voltage of each LED (Text8) and current in mA (Text9).
            return resistor::CalculateSeries(series_, entry("Text6"), entry("Text7"),
                                             entry("Text8"), entry("Text9"));
        },
        "Text10", "Text11");
}

void Form1::Command3_Click()
{
    // Mirrors Command2_Click for the parallel panel, with parallel_ as the member passed and
    // Text16 and Text17 as the result boxes.
    calculate(
        [this] {
            // Text12 is the LED count, Text13 the supply voltage, Text14 each LED's voltage and
            // Text15 the current in mA, matching the captions paired in kBoxLabels.
            return resistor::CalculateParallel(parallel_, entry("Text12"), entry("Text13"),
                                               entry("Text14"), entry("Text15"));
        },
        "Text16", "Text17");
}

// Each call builds a new window; the unique_ptr hands ownership to the caller, typed as
// MainWindow.
std::unique_ptr<MainWindow> MakeForm1(ProgramServices& program)
{
    return std::make_unique<Form1>(program);
}

ProgramProfile Profile()
{
    // QT_TRANSLATE_NOOP only marks these texts for extraction in the AboutWindow context and
    // leaves them unchanged. The title keeps its 20 leading spaces as part of the string, and the
    // description covers one or several LEDs. The trailing {} value-initializes the last About
    // member.
    return {
        QStringLiteral("Ohmiq"),
        {QStringLiteral(QT_TRANSLATE_NOOP("AboutWindow", "                    Acerca del Ohmiq")),
         QStringLiteral(QT_TRANSLATE_NOOP("AboutWindow", "Ohmiq Versión 2.0 ")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "AboutWindow", "Esta aplicación permite de forma rápida y sencilla el cálculo del "
                            "valor de la resistencia necesaria para colocar en serie con uno o "
                            "varios LEDs dependiendo de los parámetros del sistema.")),
         {}}};
}

} // namespace ohmiq2
