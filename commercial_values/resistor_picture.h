#pragma once

#include <QColor>
#include <QWidget>

#include <vector>

namespace forms {

// A through-hole resistor drawn on black: grey leads, a rounded body and its colour bands,
// the last (tolerance) band set apart from the others. A beige body for four bands, a
// blue one for five, as carbon-film and metal-film resistors usually come. No bands: the
// body alone. It takes no input; its accessible name should read the bands in words.
class ResistorPicture : public QWidget {
    Q_OBJECT
public:
    explicit ResistorPicture(QWidget* parent);

    void setBands(std::vector<QColor> bands);
    const std::vector<QColor>& bands() const { return bands_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<QColor> bands_;
};

} // namespace forms
