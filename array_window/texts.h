#pragma once

#include "array_design/design.h"
#include "array_design/drawing.h"

#include <QString>

#include <array>
#include <string_view>

// The words the LED array designer's window and its command line share, in the language of
// the translators installed when they are asked for (Spanish as written, or English).
namespace array_window {

// An arrangement's note in words: "correcta", "tenue", "sin margen".
QString NoteWords(array_design::Note note);

// The caption's and the marks' words for array_design::Draw.
array_design::DrawingTexts CaptionTexts();

// The columns of the table of arrangements, left to right.
enum class Column {
    Rank,
    Arrangement,   // "5 × 4 + 3": LEDs in each full string × full strings + the short string
    Resistors,     // "110 Ω", or "110 Ω, 56 Ω" with the short string's
    Rating,        // the power rating to order, likewise
    Current,       // the full strings' nominal current
    CurrentRange,  // the lowest to the highest current over all strings
    SupplyCurrent, // drawn from the supply
    SupplyPower,
    Efficiency,
    Note,
};
inline constexpr std::array kColumns{
    Column::Rank,       Column::Arrangement,  Column::Resistors,     Column::Rating,
    Column::Current,    Column::CurrentRange, Column::SupplyCurrent, Column::SupplyPower,
    Column::Efficiency, Column::Note,
};
// Whether the column holds figures, which read best aligned to the right.
bool HoldsFigures(Column column);

QString ColumnTitle(Column column);
// The cell of an arrangement ranked `rank` (from 1), its figures as numeric::FormatReadable
// writes them.
QString Cell(Column column, int rank, const array_design::Arrangement& arrangement);

// Why a well-formed request gives no arrangement, in one sentence: for the statuses
// SupplyTooLow, NoStandardResistor and FiguresOutOfRange (empty for the others).
QString NoArrangementSentence(const array_design::Design& design);

// A preset's display name (array_design::SupplyPreset::spanishName or
// LedPreset::spanishName), translated.
QString PresetName(std::string_view spanishName);

} // namespace array_window
