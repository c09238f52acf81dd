/*
 * Hooks a main window's result and power boxes so that a double click, a context menu request or
 * Shift+F10 asks for the commercial values window. For each registered panel it keeps the values
 * stored by its last successful calculation. The program calls addPanel once per panel and
 * calculated after every calculation of that panel. calculated refreshes the panel's remembered
 * values and the result box tooltip, then emits panelCalculated. Events find their panel by widget
 * pointer, while the public methods find it by the result box's objectName, taking the first panel
 * with that name.
 */
#include "offer.h"

#include "forms/controls.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

void CommercialValuesOffer::addPanel(QLineEdit* resultBox, QLineEdit* powerBox,
                                     StoredValuesReader read)
{
    // A new panel starts with no result, so its menu entry stays disabled until calculated reports
    // a success. Panel pointers from panelOf and panelNamed last only until the next addPanel,
    // because the vector may reallocate.
    panels_.push_back({resultBox, powerBox, std::move(read), std::nullopt});
    // Both boxes get the filter, so either one opens the window for the panel. The hint is
    // appended to any accessible description already set, joined with ". ".
    for (QLineEdit* box : {resultBox, powerBox}) {
        box->installEventFilter(this);
        const QString own = box->accessibleDescription();
        const QString hint = tr("Doble clic o menú contextual: valores comerciales");
        box->setAccessibleDescription(own.isEmpty() ? hint : own + QStringLiteral(". ") + hint);
    }
}

CommercialValuesOffer::Panel* CommercialValuesOffer::panelOf(const QObject* box)
{
    for (Panel& panel : panels_) {
        if (panel.resultBox == box || panel.powerBox == box)
            return &panel;
    }
    return nullptr;
}

CommercialValuesOffer::Panel* CommercialValuesOffer::panelNamed(const QString& resultBox)
{
    for (Panel& panel : panels_) {
        if (panel.resultBox->objectName() == resultBox)
            return &panel;
    }
    return nullptr;
}

const CommercialValuesOffer::Panel*
CommercialValuesOffer::panelNamed(const QString& resultBox) const
{
    for (const Panel& panel : panels_) {
        if (panel.resultBox->objectName() == resultBox)
            return &panel;
    }
    return nullptr;
}

void CommercialValuesOffer::showTip(const Panel& panel) const
{
    // The box's text stays the tooltip's first line: a long result is cut in the box. A
    // click without a result recommends nothing, whatever the box still shows.
    const QString meaning =
        panel.last ? commercial::Describe(panel.last, commercial::RememberedSeries()).summary
                   : tr("Sin valores comerciales: el último cálculo no dio resultado");
    const QString shown = panel.resultBox->text();
    panel.resultBox->setToolTip(
        forms::plainToolTip(shown.isEmpty() ? meaning : shown + QLatin1Char('\n') + meaning));
}

void CommercialValuesOffer::calculated(const QString& resultBox, bool gaveResult)
{
    Panel* panel = panelNamed(resultBox);
    if (!panel)
        return;
    // read is called only on success. A failed calculation clears the old values, so open and the
    // menu entry do nothing until a later success.
    panel->last = gaveResult ? std::optional(panel->read()) : std::nullopt;
    showTip(*panel);
    emit panelCalculated(resultBox, panel->last);
}

void CommercialValuesOffer::seriesChanged()
{
    // Only panels that have been calculated say anything about the series.
    for (const Panel& panel : panels_) {
        if (panel.last)
            showTip(panel);
    }
}

std::optional<commercial::StoredValues>
CommercialValuesOffer::lastResult(const QString& resultBox) const
{
    const Panel* panel = panelNamed(resultBox);
    return panel ? panel->last : std::nullopt;
}

void CommercialValuesOffer::open(const QString& resultBox)
{
    const Panel* panel = panelNamed(resultBox);
    if (!panel || !panel->last)
        return;
    emit openRequested(resultBox, panel->last);
}

// Only eventFilter calls this, after panelOf has found the box, so the unchecked panelOf below
// always has a panel. The power box's menu therefore acts for its panel's result box.
void CommercialValuesOffer::showMenu(QLineEdit* box, const QPoint& globalPosition)
{
    // The box's own menu, as it shows it, with one entry more.
    QMenu* menu = box->createStandardContextMenu();
    // popup returns at once, so the menu deletes itself when it closes instead of being deleted
    // here.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName(QStringLiteral("ResultBoxMenu"));
    menu->addSeparator();
    QAction* action = menu->addAction(tr("Valores comerciales…"));
    action->setObjectName(QStringLiteral("actCommercialValues"));
    const QString resultBox = panelOf(box)->resultBox->objectName();
    action->setEnabled(lastResult(resultBox).has_value());
    // The lambda captures the name, not the Panel pointer, so the panel is looked up again when
    // the entry is triggered.
    connect(action, &QAction::triggered, this, [this, resultBox] { open(resultBox); });
    menu->popup(globalPosition);
}

bool CommercialValuesOffer::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    Panel* panel = box ? panelOf(box) : nullptr;
    if (!panel)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        // The box still selects the word under the pointer, as before.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            open(panel->resultBox->objectName());
        // Returning false lets the line edit handle the double click as well.
        return false;
    case QEvent::ContextMenu:
        showMenu(box, static_cast<QContextMenuEvent*>(event)->globalPos());
        // Returning true suppresses the box's own menu, because showMenu already showed an
        // extended copy of it.
        return true;
    case QEvent::KeyPress: {
        // Shift+F10 opens the context menu, as the Menu key does.
        auto* key = static_cast<QKeyEvent*>(event);
        // Modifiers must be exactly Shift, so Ctrl+Shift+F10 still reaches the box.
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
            // A key has no pointer position, so the menu opens at the box's centre.
            showMenu(box, box->mapToGlobal(box->rect().center()));
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}
