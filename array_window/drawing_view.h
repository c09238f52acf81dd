#pragma once

#include "array_design/drawing.h"

#include <QWidget>

// The drawing of the chosen arrangement, painted to fit the widget with its proportions kept,
// so that it grows and shrinks with the window. Without a drawing it shows the window's
// black alone.
class DrawingView : public QWidget {
    Q_OBJECT
public:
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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    array_design::Drawing drawing_;
    bool hasDrawing_ = false;
};
