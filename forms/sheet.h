#pragma once

#include <QList>
#include <QString>

// Anything copied for a spreadsheet: a header row, then one row per figure with its name, at
// most one number, its unit alone and words, columns joined by tabs. The number is kept with
// '.' and written, when copied, as the user's locale writes numbers (QLocale(): a decimal
// comma under Spanish, a point under English and the C locale), with no group separators, so
// that a spreadsheet reads it as a number whatever its language.
namespace forms {

struct SheetRow {
    QString name;
    QString number; // '.' as separator; empty when the row holds words only
    QString unit;   // "Ω", "W", "mA", "A", "V", "%", or empty
    QString details;
};

// The header row, in the user's language: Concepto, Valor, Unidad, Detalle.
QList<QString> SheetHeader();

// The header and the rows as text: tabs between columns, a newline after every row. A tab
// or line break inside a cell becomes a space or "; ".
QString SheetText(const QList<SheetRow>& rows);

// A number written with '.' as the user's locale writes it, without group separators; a
// text that is not such a number is returned as it is.
QString InLocale(const QString& number);

} // namespace forms
