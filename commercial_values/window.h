#pragma once

#include "forms/form.h"
#include "forms/window_host.h"
#include "report.h"

class QComboBox;

namespace forms {
class ResistorPicture;
}

// "Valores comerciales": for one panel's last result, the standard resistors next to it
// with their colour bands, the rating to order, the current they give and the efficiency,
// in a series the user chooses (remembered between runs). Not modal, like the About
// window: a message window that disables the main window leaves this one usable. It
// follows its panel: each click of the panel's button shows the new result here, or says
// that the click gave none.
class CommercialValuesWindow : public forms::Form {
    Q_OBJECT
public:
    explicit CommercialValuesWindow(forms::WindowHost& program);

    // Shows the figures for a panel, named by its result box; `values` is empty when the
    // panel's last click gave no result.
    void showFor(const QString& panel, const std::optional<commercial::StoredValues>& values);
    const QString& panel() const { return panel_; }
    const commercial::Report& report() const { return report_; }

    void cboSeries_Click();
    void cmdCopy_Click();
    void cmdClose_Click();

signals:
    // The user chose another series, which is now the remembered one.
    void seriesChosen(standard_values::Series series);

private:
    void refresh();
    void showCard(const char* heading, const char* picture, const char* bands, const char* figures,
                  const std::optional<commercial::Card>& card);

    forms::WindowHost& program_;
    QComboBox* series_;
    QString panel_;
    std::optional<commercial::StoredValues> values_;
    commercial::Report report_;
};
