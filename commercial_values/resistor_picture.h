#pragma once

#include <QColor>
#include <QRectF>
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

    // Where band `index` (0 on the left) of the bands set is painted, in the widget's
    // pixels: the value bands evenly from the left end of the body, the last (tolerance)
    // band near its right end.
    QRectF bandArea(std::size_t index) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF body() const;

    std::vector<QColor> bands_;
};

} // namespace forms
