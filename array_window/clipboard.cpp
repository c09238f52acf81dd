#include "clipboard.h"

#include "forms/sheet.h"

namespace array_window {

QString ClipboardText(const QList<array_report::Row>& rows)
{
    QList<forms::SheetRow> sheet;
    sheet.reserve(rows.size());
    for (const array_report::Row& row : rows)
        sheet.push_back({row.label, row.value, row.unit, row.note});
    return forms::SheetText(sheet);
}

} // namespace array_window
