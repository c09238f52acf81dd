/*
 * Produces every user-visible text of the LED-array window: table column titles and cells, the
 * notes, the drawing's caption templates, the message when no arrangement works, and translated
 * preset names. Source strings are Spanish and pass through `ArrayTexts::tr`, so which language
 * comes out depends on the translations installed when these functions are called. Numbers go
 * through `numeric::FormatReadable`, which supplies units and prefixes. Cells that cover both the
 * full strings and the optional short string join the two figures with a comma.
 */
#include "texts.h"

#include "numeric/readable.h"

#include <QCoreApplication>

namespace array_window {

namespace {

// The translation context of these texts.
struct ArrayTexts {
    // Gives `tr` the context name `ArrayTexts`, which the translation catalogues must use for
    // these strings.
    Q_DECLARE_TR_FUNCTIONS(ArrayTexts)
};

QString Readable(double value, numeric::Unit unit)
{
    return QString::fromStdString(numeric::FormatReadable(value, unit));
}

QString Rating(const array_design::LedString& string)
{
    // The label is turned into a string using its explicit size rather than a terminator; with no
    // rating, the over-100-W text stands in.
    return string.rating ? QString::fromUtf8(string.rating->label.data(),
                                             static_cast<qsizetype>(string.rating->label.size()))
                         : ArrayTexts::tr("más de 100 W");
}

// The full strings' figure, then the short string's after a comma when there is one.
template <typename Figure>
QString BothStrings(const array_design::Arrangement& arrangement, Figure figure)
{
    // With a short string, for example, the resistors cell reads "110 Ω, 330 Ω": the full strings'
    // value first, then the short string's.
    QString text = figure(arrangement.full);
    if (arrangement.shortString)
        text += QStringLiteral(", ") + figure(*arrangement.shortString);
    return text;
}

} // namespace

QString NoteWords(array_design::Note note)
{
    switch (note) {
    case array_design::Note::Ok:
        return ArrayTexts::tr("correcta");
    case array_design::Note::Dim:
        return ArrayTexts::tr("tenue");
    case array_design::Note::NoHeadroom:
        return ArrayTexts::tr("sin margen");
    }
    // Reached only for a value outside the enum's cases, giving an empty string.
    return {};
}

array_design::DrawingTexts CaptionTexts()
{
    // Only the five caption templates are set here; the placeholders are filled later by the
    // drawing code.
    array_design::DrawingTexts texts;
    //: The drawing's caption: %1 strings of %2 LEDs each, on a resistor of %3.
    texts.strings = ArrayTexts::tr("%1 × %2 LEDs, %3").toStdString();
    //: The drawing's caption: %1 strings of one LED each, on a resistor of %2.
    texts.stringsOfOne = ArrayTexts::tr("%1 × 1 LED, %2").toStdString();
    texts.supply = ArrayTexts::tr("Alimentación: %1").toStdString();
    //: The supply's nominal voltage %1, and its range from %2 to %3.
    texts.supplyRange = ArrayTexts::tr("Alimentación: %1 (%2 a %3)").toStdString();
    //: Beside the mark of a long string: %1 LEDs not drawn.
    texts.ledsLeftOut = ArrayTexts::tr("%1 más").toStdString();
    return texts;
}

bool HoldsFigures(Column column)
{
    // True for the five columns whose cell is a single count or measurement; the cells holding two
    // values, a range or words return false.
    switch (column) {
    case Column::Rank:
    case Column::Current:
    case Column::SupplyCurrent:
    case Column::SupplyPower:
    case Column::Efficiency:
        return true;
    case Column::Arrangement:
    case Column::Resistors:
    case Column::Rating:
    case Column::CurrentRange:
    case Column::Note:
        return false;
    }
    // Fallback for values outside the enum, which are treated as holding no figures.
    return false;
}

QString ColumnTitle(Column column)
{
    switch (column) {
    case Column::Rank:
        // Titles are translated on every call, so they follow the language current at that moment.
        return ArrayTexts::tr("Nº");
    case Column::Arrangement:
        //: Strings × LEDs in each, as the drawing's caption counts them.
        return ArrayTexts::tr("Cadenas × LEDs");
    case Column::Resistors:
        return ArrayTexts::tr("Resistencia");
    case Column::Rating:
        return ArrayTexts::tr("Potencia nominal");
    case Column::Current:
        return ArrayTexts::tr("Corriente");
    case Column::CurrentRange:
        return ArrayTexts::tr("Corriente mín. a máx.");
    case Column::SupplyCurrent:
        return ArrayTexts::tr("Corriente total");
    case Column::SupplyPower:
        return ArrayTexts::tr("Potencia total");
    case Column::Efficiency:
        return ArrayTexts::tr("Eficiencia");
    case Column::Note:
        return ArrayTexts::tr("Nota");
    }
    return {};
}

QString Cell(Column column, int rank, const array_design::Arrangement& arrangement)
{
    using array_design::LedString;
    switch (column) {
    case Column::Rank:
        // The rank comes from the caller and is not derived from the arrangement.
        return QString::number(rank);
    case Column::Arrangement: {
        // Strings × LEDs, and the short string after a "+", as the drawing's caption has them.
        QString text =
            QStringLiteral("%1 × %2").arg(arrangement.fullStrings).arg(arrangement.ledsPerString);
        // A short string appends " + 1 × n", giving "4 × 5 + 1 × 3" for the 23-LED case.
        if (arrangement.shortString)
            text += QStringLiteral(" + 1 × %1").arg(arrangement.shortString->leds);
        return text;
    }
    case Column::Resistors:
        return BothStrings(arrangement,
                           [](const LedString& s) { return Readable(s.ohms, numeric::Unit::Ohm); });
    case Column::Rating:
        return BothStrings(arrangement, [](const LedString& s) { return Rating(s); });
    case Column::Current:
        return Readable(arrangement.amperes, numeric::Unit::Ampere);
    case Column::CurrentRange:
        //: From the lowest current %1 to the highest %2.
        return ArrayTexts::tr("%1 a %2").arg(
            Readable(arrangement.amperesLowest, numeric::Unit::Ampere),
            Readable(arrangement.amperesHighest, numeric::Unit::Ampere));
    case Column::SupplyCurrent:
        return Readable(arrangement.supplyAmperes, numeric::Unit::Ampere);
    case Column::SupplyPower:
        return Readable(arrangement.supplyWatts, numeric::Unit::Watt);
    case Column::Efficiency:
        // Efficiency is stored as a fraction and scaled to percent, so 0.7667 prints as "76.67 %".
        return QString::fromStdString(
            numeric::FormatReadable(arrangement.efficiency * 100, numeric::Unit::Percent));
    case Column::Note:
        return NoteWords(arrangement.note);
    }
    // Out-of-range columns give an empty cell.
    return {};
}

QString NoArrangementSentence(const array_design::Design& design)
{
    const array_design::Conditions& c = design.conditions;
    // Only the three failure statuses have a sentence; any other status returns an empty string.
    switch (design.status) {
    case array_design::Status::SupplyTooLow:
        // Both voltages are substituted in a single `arg` call, so text from the first value can
        // never be read as a placeholder by the second.
        return ArrayTexts::tr("La alimentación (%1) no supera la tensión de un LED (%2): no se "
                              "enciende ni un LED.")
            .arg(Readable(c.supplyVolts, numeric::Unit::Volt),
                 Readable(c.ledVolts, numeric::Unit::Volt));
    case array_design::Status::NoStandardResistor:
        return ArrayTexts::tr("Ninguna disposición sirve: todas necesitarían una resistencia de "
                              "más de 10 MΩ.");
    case array_design::Status::FiguresOutOfRange:
        return ArrayTexts::tr("Ninguna disposición sirve: sus cifras quedan fuera de lo que se "
                              "puede calcular.");
    default:
        return {};
    }
}

QString PresetName(std::string_view spanishName)
{
    // Copied into a `QByteArray` because `translate` needs a null-terminated C string, which a
    // `string_view` does not guarantee.
    const QByteArray source(spanishName.data(), static_cast<qsizetype>(spanishName.size()));
    // Looked up under the "Presets" context, with the Spanish name as the key; if there is no
    // translation, the Spanish name is returned.
    return QCoreApplication::translate("Presets", source.constData());
}

} // namespace array_window
