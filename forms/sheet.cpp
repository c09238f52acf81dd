#include "sheet.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <charconv>
#include <string>

namespace forms {

namespace {

// The translation context of the header.
struct Sheet {
    Q_DECLARE_TR_FUNCTIONS(Sheet)
};

QString Cell(QString text)
{
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QStringLiteral("; "));
    return text;
}

} // namespace

QList<QString> SheetHeader()
{
    return {Sheet::tr("Concepto"), Sheet::tr("Valor"), Sheet::tr("Unidad"), Sheet::tr("Detalle")};
}

QString InLocale(const QString& number)
{
    const std::string text = number.toStdString();
    double value = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || read.ec != std::errc() || read.ptr != text.data() + text.size())
        return number;
    // The digits stay as they are: the text is read as a double and written back in its
    // shortest form, in the locale's way.
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    const bool exponent = text.find_first_of("eE") != std::string::npos;
    return locale.toString(value, exponent ? 'e' : 'f', QLocale::FloatingPointShortest);
}

QString SheetText(const QList<SheetRow>& rows)
{
    QStringList lines{QStringList(SheetHeader()).join(QLatin1Char('\t'))};
    for (const SheetRow& row : rows)
        lines << QStringList{Cell(row.name), Cell(InLocale(row.number)), Cell(row.unit),
                             Cell(row.details)}
                     .join(QLatin1Char('\t'));
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace forms
