#include "painter.h"

#include "array_drawing/svg.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <variant>

namespace array_window {

namespace {

using namespace array_design;

QColor ColourOf(Rgb rgb)
{
    return QColor::fromRgb(rgb);
}

QPen PenOf(const std::optional<Rgb>& colour, double width)
{
    if (!colour)
        return Qt::NoPen;
    QPen pen(ColourOf(*colour), width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QBrush BrushOf(const std::optional<Rgb>& colour)
{
    return colour ? QBrush(ColourOf(*colour)) : QBrush(Qt::NoBrush);
}

// From the drawing's units to the target's coordinates. The texts are placed through it
// but sized by hand, so that glyphs are hinted at the size they are shown at.
struct Placement {
    double scale = 1;
    QPointF origin;

    QPointF operator()(Point point) const
    {
        return origin + QPointF(point.x * scale, point.y * scale);
    }
};

struct ShapePainter {
    QPainter& painter;
    const Placement& place;

    void operator()(const Line& line) const
    {
        painter.setPen(PenOf(line.colour, line.width * place.scale));
        painter.drawLine(place(line.from), place(line.to));
    }
    void operator()(const Rectangle& rectangle) const
    {
        painter.setPen(PenOf(rectangle.stroke, rectangle.strokeWidth * place.scale));
        painter.setBrush(BrushOf(rectangle.fill));
        const QRectF area(place(rectangle.topLeft),
                          QSizeF(rectangle.width * place.scale, rectangle.height * place.scale));
        const double radius = rectangle.cornerRadius * place.scale;
        if (radius > 0)
            painter.drawRoundedRect(area, radius, radius);
        else
            painter.drawRect(area);
    }
    void operator()(const Polygon& polygon) const
    {
        painter.setPen(PenOf(polygon.stroke, polygon.strokeWidth * place.scale));
        painter.setBrush(BrushOf(polygon.fill));
        QPolygonF points;
        for (const Point& point : polygon.points)
            points << place(point);
        painter.drawPolygon(points);
    }
    void operator()(const Circle& circle) const
    {
        painter.setPen(PenOf(circle.stroke, circle.strokeWidth * place.scale));
        painter.setBrush(BrushOf(circle.fill));
        const double radius = circle.radius * place.scale;
        painter.drawEllipse(place(circle.centre), radius, radius);
    }
    void operator()(const Text& text) const
    {
        const double pixels = text.size * place.scale;
        if (pixels < 1)
            return; // too small to read or to set
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
        font.setBold(text.bold);
        const QString words = QString::fromStdString(text.text);
        const double width = QFontMetricsF(font).horizontalAdvance(words);
        QPointF at = place(text.baseline);
        if (text.anchor == Anchor::Middle)
            at.rx() -= width / 2;
        else if (text.anchor == Anchor::End)
            at.rx() -= width;
        painter.setFont(font);
        painter.setPen(ColourOf(text.colour));
        painter.drawText(at, words);
    }
};

} // namespace

void PaintDrawing(QPainter& painter, const Drawing& drawing, const QRectF& target)
{
    painter.save();
    painter.fillRect(target, ColourOf(drawing.background));
    if (drawing.width > 0 && drawing.height > 0 && !target.isEmpty()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        Placement place;
        place.scale = std::min(target.width() / drawing.width, target.height() / drawing.height);
        place.origin = target.center() -
                       QPointF(drawing.width * place.scale, drawing.height * place.scale) / 2;
        const ShapePainter paint{painter, place};
        for (const Group& group : drawing.groups)
            for (const Shape& shape : group.shapes)
                std::visit(paint, shape);
    }
    painter.restore();
}

namespace {

bool Failed(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

} // namespace

bool SavePng(const Drawing& drawing, const QString& path, double pixelsPerUnit, QString* error)
{
    const int width = static_cast<int>(std::ceil(drawing.width * pixelsPerUnit));
    const int height = static_cast<int>(std::ceil(drawing.height * pixelsPerUnit));
    QImage image(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    image.fill(ColourOf(drawing.background));
    {
        QPainter painter(&image);
        PaintDrawing(painter, drawing, QRectF(image.rect()));
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Failed(error, file.errorString());
    if (!image.save(&file, "PNG")) {
        file.cancelWriting();
        return Failed(error, file.errorString());
    }
    if (!file.commit())
        return Failed(error, file.errorString());
    return true;
}

bool SaveSvg(const Drawing& drawing, const QString& path, QString* error)
{
    const std::string svg = Svg(drawing);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Failed(error, file.errorString());
    if (file.write(svg.data(), static_cast<qint64>(svg.size())) !=
        static_cast<qint64>(svg.size())) {
        file.cancelWriting();
        return Failed(error, file.errorString());
    }
    if (!file.commit())
        return Failed(error, file.errorString());
    return true;
}

} // namespace array_window
