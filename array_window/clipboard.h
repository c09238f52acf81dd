#pragma once

#include "array_report/row.h"

#include <QList>
#include <QString>

// The report's rows as the clipboard takes them: a spreadsheet's header row, then one row per
// line of the report with its number in the user's locale and its unit in a column of its own
// (forms/sheet.h).
namespace array_window {

QString ClipboardText(const QList<array_report::Row>& rows);

} // namespace array_window
