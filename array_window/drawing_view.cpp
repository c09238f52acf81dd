#include "drawing_view.h"

#include "painter.h"

#include <QPainter>

DrawingView::DrawingView(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::black);
    setPalette(colours);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void DrawingView::setDrawing(array_design::Drawing drawing)
{
    drawing_ = std::move(drawing);
    hasDrawing_ = true;
    setAccessibleDescription(caption());
    update();
}

void DrawingView::clear()
{
    drawing_ = {};
    hasDrawing_ = false;
    setAccessibleDescription({});
    update();
}

QString DrawingView::caption() const
{
    return QString::fromStdString(array_design::Caption(drawing_));
}

QSize DrawingView::sizeHint() const
{
    return {480, 320};
}

QSize DrawingView::minimumSizeHint() const
{
    return {160, 100};
}

void DrawingView::paintEvent(QPaintEvent*)
{
    if (!hasDrawing_)
        return;
    QPainter painter(this);
    array_window::PaintDrawing(painter, drawing_, QRectF(rect()));
}
