#pragma once

#include "array_drawing/drawing.h"

#include <QWidget>

// The drawing of the chosen arrangement, painted to fit the widget with its proportions kept,
// so that it grows and shrinks with the window, but never so small that its smallest text is
// set below kSmallestTextPixels: below that the view asks for the room (minimumSizeHint), and
// the scroll area it sits in scrolls. Without a drawing it shows the window's black alone.
class DrawingView : public QWidget {
    Q_OBJECT
public:
    // The window's small text, in pixels: the size the drawing's smallest texts (a regulator's
    // pin names, a resistor's rating) have in the window's first size on a 1280 × 1024 screen,
    // below the window's own 11 pixels. Smaller, they cannot be read.
    static constexpr double kSmallestTextPixels = 8;

    explicit DrawingView(QWidget* parent = nullptr);

    void setDrawing(array_design::Drawing drawing);
    void clear();
    const array_design::Drawing& drawing() const { return drawing_; }
    bool hasDrawing() const { return hasDrawing_; }
    // The caption's texts, one a line, as the drawing writes them: what a screen reader
    // hears, and what tells one drawing from another.
    QString caption() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The least scale, in pixels a unit of the drawing, at which its smallest text is set at
    // kSmallestTextPixels; 0 without a drawing or a text.
    double smallestScale() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    array_design::Drawing drawing_;
    bool hasDrawing_ = false;
};
