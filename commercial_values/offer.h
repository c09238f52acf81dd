#pragma once

#include "report.h"

#include <QObject>

#include <functional>
#include <vector>

class QLineEdit;

// The ways from a main window's result boxes to the "Valores comerciales" window: a
// double click on a result box, and an entry "Valores comerciales…" added to the boxes'
// context menu (right click, the Menu key, Shift+F10). Each panel keeps the values its
// last successful click stored; after each click the resistor (or current) box's tooltip
// sums up the recommendation. Nothing here changes what a click, a key or Enter did before.
// The window itself belongs to the program: this asks for it with its two signals.
class CommercialValuesOffer : public QObject {
    Q_OBJECT
public:
    using StoredValuesReader = std::function<commercial::StoredValues()>;

    using QObject::QObject;

    // A panel with its two result boxes; `read` reads the values its click stored.
    void addPanel(QLineEdit* resultBox, QLineEdit* powerBox, StoredValuesReader read);

    // After a click of the panel whose result box is `resultBox`: `gaveResult` when both
    // result boxes were written and nothing failed.
    void calculated(const QString& resultBox, bool gaveResult);

    // The remembered series changed: every result box's tooltip names the new one.
    void seriesChanged();

    // The values of the panel's last successful click, if its last click gave a result.
    std::optional<commercial::StoredValues> lastResult(const QString& resultBox) const;

    // Asks for the window for the panel of a result box, if that panel has a result.
    void open(const QString& resultBox);

signals:
    // The user asked for the window for this panel, which has a result.
    void openRequested(const QString& resultBox,
                       const std::optional<commercial::StoredValues>& values);
    // The panel's click gave these values (none: no result); a window showing the panel
    // should follow.
    void panelCalculated(const QString& resultBox,
                         const std::optional<commercial::StoredValues>& values);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Panel {
        QLineEdit* resultBox;
        QLineEdit* powerBox;
        StoredValuesReader read;
        std::optional<commercial::StoredValues> last;
    };
    Panel* panelOf(const QObject* box);
    Panel* panelNamed(const QString& resultBox);
    const Panel* panelNamed(const QString& resultBox) const;
    // The result box's tooltip: its text, then what the panel's last click means here.
    void showTip(const Panel& panel) const;
    void showMenu(QLineEdit* box, const QPoint& globalPosition);

    std::vector<Panel> panels_;
};
