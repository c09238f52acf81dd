/*
 * Builds the "Valores comerciales" window from static layout tables, then adds the controls the
 * tables cannot describe (the series box and two resistor pictures) and wires the events. showFor
 * stores a panel name with its optional values and calls refresh, which asks commercial::Describe
 * for a report in the series currently selected and copies its texts into the labels; showCard
 * fills or hides one resistor card. Each handler hands its work to the WindowHost through run, so
 * the host decides when it happens. report_ is written only by refresh and read by the copy
 * handler, so Copiar copies what the window last showed.
 */
#include "window.h"

#include "forms/controls.h"
#include "forms/form_layout.h"
#include "resistor_picture.h"

#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QShortcut>

using namespace forms;

namespace {

// The same string is the context of every QT_TRANSLATE_NOOP in the tables below, so the marked
// captions and descriptions are looked up under the name handed to buildControls.
constexpr char kContext[] = "CommercialValuesWindow";

// Rows with an empty caption are filled from the report when the window shows it.
// clang-format off
constexpr ControlRow kControls[] = {
    // name                  index     kind                caption                                                  left  top   width height tab flags
    {"lblPanel",             kNoIndex, Kind::Label,         "",                                                       240,  150, 5100,  450, kNoTab, LeftAligned},
    {"lblSeries",            kNoIndex, Kind::Label,         QT_TRANSLATE_NOOP("CommercialValuesWindow", "Serie"),    5580,  210,  540,  255, kNoTab, NoFlags},
    {"lblCalculatedCaption", kNoIndex, Kind::Label,         "",                                                       240,  780, 1350,  255, kNoTab, LeftAligned},
    {"lblCalculated",        kNoIndex, Kind::Label,         "",                                                      1650,  780, 5910,  255, kNoTab, LeftAligned},
    {"lblCard1Heading",      kNoIndex, Kind::Label,         "",                                                       240, 1140, 3540,  255, kNoTab, LeftAligned},
    {"lblCard1Bands",        kNoIndex, Kind::Label,         "",                                                       240, 2100, 3540,  450, kNoTab, LeftAligned},
    {"lblCard1",             kNoIndex, Kind::Label,         "",                                                       240, 2580, 3540,  900, kNoTab, LeftAligned},
    {"lblCard2Heading",      kNoIndex, Kind::Label,         "",                                                      4020, 1140, 3540,  255, kNoTab, LeftAligned},
    {"lblCard2Bands",        kNoIndex, Kind::Label,         "",                                                      4020, 2100, 3540,  450, kNoTab, LeftAligned},
    {"lblCard2",             kNoIndex, Kind::Label,         "",                                                      4020, 2580, 3540,  900, kNoTab, LeftAligned},
    {"lblCurrentCaption",    kNoIndex, Kind::Label,         QT_TRANSLATE_NOOP("CommercialValuesWindow", "Corriente"), 240, 3720, 1350,  255, kNoTab, LeftAligned},
    {"lblCurrent",           kNoIndex, Kind::Label,         "",                                                      1650, 3720, 5910,  450, kNoTab, LeftAligned},
    {"lblEfficiencyCaption", kNoIndex, Kind::Label,         QT_TRANSLATE_NOOP("CommercialValuesWindow", "Eficiencia"), 240, 4230, 1350, 255, kNoTab, LeftAligned},
    {"lblEfficiency",        kNoIndex, Kind::Label,         "",                                                      1650, 4230, 5910,  450, kNoTab, LeftAligned},
    {"lblNoteCaption",       kNoIndex, Kind::Label,         QT_TRANSLATE_NOOP("CommercialValuesWindow", "Consejo"),   240, 4740, 1350,  255, kNoTab, LeftAligned},
    {"lblNote",              kNoIndex, Kind::Label,         "",                                                      1650, 4740, 5910, 1380, kNoTab, LeftAligned},
    {"lblSentence",          kNoIndex, Kind::Label,         "",                                                       240,  780, 7320, 1200, kNoTab, LeftAligned},
    {"cmdCopy",              kNoIndex, Kind::CommandButton, QT_TRANSLATE_NOOP("CommercialValuesWindow", "Copiar"),   4920, 6360, 1260,  375,  1, NoFlags},
    {"cmdClose",             kNoIndex, Kind::CommandButton, QT_TRANSLATE_NOOP("CommercialValuesWindow", "Cerrar"),   6300, 6360, 1260,  375,  2, CancelButton},
};

// Both lines span 240 to 7560 twips, the same range as the widest rows (1650 + 5910 = 7560).
constexpr LineRow kLines[] = {
    // name   index     x1   y1    x2    y2    colour    width
    {"Line1", kNoIndex, 240,  660, 7560,  660, 0xFFFFFF, 1}, // under the panel and series
    {"Line2", kNoIndex, 240, 6210, 7560, 6210, 0xFFFFFF, 1}, // above the buttons
};

// Only the buttons get descriptions here; the figure labels get their accessible names from
// refresh, because their texts change with every report.
constexpr AccessibleText kAccessibleTexts[] = {
    // control     name (null: its caption)  description
    {"cmdCopy",    nullptr,                  QT_TRANSLATE_NOOP("CommercialValuesWindow", "Copia todo el contenido como texto, una fila por línea y columnas separadas por tabuladores")},
    {"cmdClose",   nullptr,                  QT_TRANSLATE_NOOP("CommercialValuesWindow", "Cierra esta ventana")},
};

// Controls that are not in the table's kinds, in twips.
struct Placed { const char* name; int left, top, width, height; };
// Starts just right of lblSeries (5580 + 540 = 6120) and ends at 7560 like the other rows.
constexpr Placed kSeriesBox{"cboSeries", 6150, 150, 1410, 330};
// Each picture fills the gap between its card's heading (1140 + 255) and its band words at 2100,
// with the same left and width as that card's labels: 1440 + 600 = 2040.
constexpr Placed kPictures[] = {
    {"picCard1", 240, 1440, 3540, 600},
    {"picCard2", 4020, 1440, 3540, 600},
};

// The figures a screen reader reaches with Tab, in reading order, and the caption that
// names each; a null caption: the label names itself.
struct Figure { const char* value; const char* caption; };
// This order is used twice: the constructor chains the Tab order through it, and refresh builds
// each label's accessible name from it.
constexpr Figure kFigures[] = {
    {"lblSentence",   nullptr},
    {"lblCalculated", "lblCalculatedCaption"},
    {"lblCard1",      "lblCard1Heading"},
    {"lblCard2",      "lblCard2Heading"},
    {"lblCurrent",    "lblCurrentCaption"},
    {"lblEfficiency", "lblEfficiencyCaption"},
    {"lblNote",       "lblNoteCaption"},
};
// clang-format on

void place(QWidget* control, const Placed& where)
{
    // The object name is how these widgets are found again, as showCard does for the pictures and
    // the test does for cboSeries.
    control->setObjectName(QString::fromUtf8(where.name));
    // The table measures are twips; pixels converts each one separately.
    control->setGeometry(pixels(where.left), pixels(where.top), pixels(where.width),
                         pixels(where.height));
}

} // namespace

// The window is 7800 by 6930 twips; the combo box is created with the window as parent, so Qt
// deletes it with the window.
CommercialValuesWindow::CommercialValuesWindow(WindowHost& program)
    : Form(QStringLiteral("frmCommercialValues"), tr("Valores comerciales"), 7800, 6930,
           Frame::Dialog)
    , program_(program)
    , series_(new QComboBox(this))
{
    // Must come first: label() and button() below look up controls that only exist once the tables
    // are built.
    buildControls(*this, {kControls, kLines, {}, kAccessibleTexts, kContext});

    place(series_, kSeriesBox);
    // Each item carries the series as an int in its data, which findData and currentData turn back
    // into a Series.
    for (standard_values::Series series : standard_values::kAllSeries) {
        const std::string_view name = standard_values::Name(series);
        series_->addItem(QString::fromLatin1(name.data(), int(name.size())), int(series));
    }
    // Selected before any refresh, so the first showFor already describes the values in the
    // remembered series.
    series_->setCurrentIndex(series_->findData(int(commercial::RememberedSeries())));
    series_->setAccessibleName(tr("Serie de valores normalizados"));
    label("lblSeries")->setBuddy(series_);
    // Parented to the window and named from kPictures; refresh reaches them only through those
    // names.
    for (const Placed& where : kPictures)
        place(new ResistorPicture(this), where);

    // The figures take the focus so that Tab reads them in order; a dotted frame shows
    // where the focus is.
    QWidget* previous = series_;
    // Qt::TabFocus lets the labels take the focus from Tab only, not from a click, and the style
    // sheet draws the dotted frame only while a label has it.
    for (const Figure& figure : kFigures) {
        Label* value = label(QString::fromUtf8(figure.value));
        value->setFocusPolicy(Qt::TabFocus);
        value->setStyleSheet(QStringLiteral("QLabel:focus { border: 1px dotted #c0c0c0; }"));
        if (figure.caption)
            label(QString::fromUtf8(figure.caption))->setBuddy(value);
        // Chains series box, then each figure in table order; Copiar and Cerrar follow, so Tab
        // never lands on a hidden position out of reading order.
        setTabOrder(previous, value);
        previous = value;
    }
    setTabOrder(previous, button("cmdCopy"));
    setTabOrder(button("cmdCopy"), button("cmdClose"));
    series_->setFocus();

    // Event wiring: every event of this window that has a handler.
    using W = CommercialValuesWindow;
    // activated fires only on a user choice, not on setCurrentIndex, so selecting the remembered
    // series in code neither saves it again nor emits seriesChosen.
    connect(series_, &QComboBox::activated, this, &W::cboSeries_Click);
    connect(button("cmdCopy"), &QPushButton::clicked, this, &W::cmdCopy_Click);
    // Ctrl+C anywhere in the window copies the same text as the Copiar button.
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this,
            &W::cmdCopy_Click);
    connect(button("cmdClose"), &QPushButton::clicked, this, &W::cmdClose_Click);
    // Closing from the frame goes through the same handler as Cerrar, so the host unloads the
    // window either way.
    connect(this, &Form::closedFromFrame, this, &W::cmdClose_Click);
}

// values is empty when the panel's last click gave no result; Describe receives it as it is.
void CommercialValuesWindow::showFor(const QString& panel,
                                     const std::optional<commercial::StoredValues>& values)
{
    panel_ = panel;
    values_ = values;
    refresh();
}

void CommercialValuesWindow::cboSeries_Click()
{
    // Order matters: the series is saved before refresh, and seriesChosen comes last, so receivers
    // see the stored series and an updated window.
    program_.run([this] {
        const auto series = standard_values::Series(series_->currentData().toInt());
        commercial::RememberSeries(series);
        refresh();
        emit seriesChosen(series);
    });
}

void CommercialValuesWindow::cmdCopy_Click()
{
    // Copies the report as of the last refresh, through commercial::ClipboardText.
    program_.run(
        [this] { QGuiApplication::clipboard()->setText(commercial::ClipboardText(report_)); });
}

void CommercialValuesWindow::cmdClose_Click()
{
    // The window never closes itself; the host's unload decides what happens to it.
    program_.run([this] { program_.unload(*this); });
}

void CommercialValuesWindow::refresh()
{
    report_ =
        commercial::Describe(values_, standard_values::Series(series_->currentData().toInt()));
    // A non-empty sentence replaces the figures: lblSentence sits at the same top (780) as
    // lblCalculated, so only one of the two groups is shown.
    const bool figures = report_.sentence.isEmpty();
    label("lblPanel")->setText(report_.panel);
    label("lblSentence")->setText(report_.sentence);
    label("lblSentence")->setVisible(!figures);
    label("lblCalculatedCaption")->setText(report_.calculatedCaption);
    label("lblCalculated")->setText(report_.calculated);
    label("lblCurrent")->setText(report_.current);
    label("lblEfficiency")->setText(report_.efficiency);
    label("lblNote")->setText(report_.note);
    // The captions are hidden with their values, so a sentence report shows no empty headings.
    for (const char* name :
         {"lblCalculatedCaption", "lblCalculated", "lblCurrentCaption", "lblCurrent",
          "lblEfficiencyCaption", "lblEfficiency", "lblNoteCaption", "lblNote"})
        label(QString::fromUtf8(name))->setVisible(figures);
    // Left to right as the report gives them; a standard value has one card, on the left.
    const auto card = [this](std::size_t index) {
        // A missing index gives nullopt, which makes showCard hide that card; a standard value
        // gives one card, so card(1) is empty and the right card disappears.
        return index < report_.cards.size() ? std::optional(report_.cards[index]) : std::nullopt;
    };
    showCard("lblCard1Heading", "picCard1", "lblCard1Bands", "lblCard1", card(0));
    showCard("lblCard2Heading", "picCard2", "lblCard2Bands", "lblCard2", card(1));

    // A screen reader reads each figure with its caption.
    for (const Figure& figure : kFigures) {
        Label* value = label(QString::fromUtf8(figure.value));
        const QString caption =
            figure.caption ? label(QString::fromUtf8(figure.caption))->text() : QString();
        QString text = value->text();
        // The band words come before the figures, so a reader hears the colours first; for caption
        // "C" this gives "C: words; line1; line2" once the newlines become "; ".
        if (figure.value == std::string_view("lblCard1") && card(0))
            text = card(0)->bandWords + QLatin1Char('\n') + text;
        if (figure.value == std::string_view("lblCard2") && card(1))
            text = card(1)->bandWords + QLatin1Char('\n') + text;
        text.replace(QLatin1Char('\n'), QStringLiteral("; "));
        value->setAccessibleName(caption.isEmpty() ? text : caption + QStringLiteral(": ") + text);
    }
    // The window's description follows what is visible: the panel text with figures, otherwise the
    // sentence.
    setAccessibleDescription(figures ? report_.panel : report_.sentence);
}

void CommercialValuesWindow::showCard(const char* heading, const char* picture, const char* bands,
                                      const char* figures,
                                      const std::optional<commercial::Card>& card)
{
    // Without a card the colour list stays empty, so the picture gets no bands; the label texts
    // keep their old values but are hidden below.
    auto* drawing = control<ResistorPicture>(QString::fromUtf8(picture));
    std::vector<QColor> colours;
    if (card) {
        for (standard_values::Colour colour : card->bands)
            colours.push_back(QColor::fromRgb(standard_values::Rgb(colour)));
        label(QString::fromUtf8(heading))->setText(card->heading);
        label(QString::fromUtf8(bands))->setText(card->bandWords);
        label(QString::fromUtf8(figures))->setText(card->figures);
        // Only the first line of the figures goes into the picture's name, followed by the band
        // words.
        drawing->setAccessibleName(
            tr("Resistencia de %1 con bandas %2")
                .arg(card->figures.section(QLatin1Char('\n'), 0, 0), card->bandWords));
    }
    drawing->setBands(std::move(colours));
    // Heading, band words, figures and picture are shown or hidden together, so a card is never
    // half visible.
    for (QWidget* part :
         {static_cast<QWidget*>(label(QString::fromUtf8(heading))),
          static_cast<QWidget*>(label(QString::fromUtf8(bands))),
          static_cast<QWidget*>(label(QString::fromUtf8(figures))), static_cast<QWidget*>(drawing)})
        part->setVisible(card.has_value());
}
