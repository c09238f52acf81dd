#include "drawing_view.h"

#include "painter.h"

#include <QPainter>

#include <cmath>
#include <variant>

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
    updateGeometry();
    update();
}

void DrawingView::clear()
{
    drawing_ = {};
    hasDrawing_ = false;
    setAccessibleDescription({});
    updateGeometry();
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
    const QSize least{160, 100};
    const double scale = smallestScale();
    if (scale <= 0)
        return least;
    return least.expandedTo(QSize(static_cast<int>(std::ceil(drawing_.width * scale)),
                                  static_cast<int>(std::ceil(drawing_.height * scale))));
}

double DrawingView::smallestScale() const
{
    if (!hasDrawing_)
        return 0;
    double smallest = 0; // units
    for (const array_design::Group& group : drawing_.groups)
        for (const array_design::Shape& shape : group.shapes)
            if (const auto* text = std::get_if<array_design::Text>(&shape))
                if (text->size > 0 && (smallest == 0 || text->size < smallest))
                    smallest = text->size;
    // The painter sets each text at its size times the scale, rounded to whole pixels.
    return smallest > 0 ? (kSmallestTextPixels - 0.5) / smallest : 0;
}

void DrawingView::paintEvent(QPaintEvent*)
{
    if (!hasDrawing_)
        return;
    QPainter painter(this);
    array_window::PaintDrawing(painter, drawing_, QRectF(rect()));
}
