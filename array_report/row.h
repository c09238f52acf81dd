#pragma once

#include <QString>

// One line of a report: what it names, its figure and unit, and words beside them. The views
// render it: the clipboard as a spreadsheet row (the number in the user's locale), the window
// and the command line as text.
namespace array_report {

struct Row {
    QString label;
    QString value; // one number with '.' as the separator; empty when the row holds words only
    QString unit;  // "Ω", "W", "mA", "A", "V", "%", "h", "°C", or empty
    QString note;
    bool operator==(const Row&) const = default;
};

} // namespace array_report
