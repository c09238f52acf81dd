#include "resistor_picture.h"

#include <QPainter>
#include <QPainterPath>

namespace forms {

ResistorPicture::ResistorPicture(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ResistorPicture::setBands(std::vector<QColor> bands)
{
    bands_ = std::move(bands);
    update();
}

void ResistorPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
    const double middle = area.center().y();
    // The leads run the whole width; the body takes the middle 70 % of it.
    painter.setPen(
        QPen(QColor(0xB0B0B0), qMax(2.0, area.height() / 12), Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(area.left() + 2, middle), QPointF(area.right() - 2, middle));

    const double bodyWidth = area.width() * 0.7;
    const double bodyHeight = area.height() * 0.8;
    const QRectF body(area.center().x() - bodyWidth / 2, middle - bodyHeight / 2, bodyWidth,
                      bodyHeight);
    const bool fiveBands = bands_.size() >= 5;
    const QColor bodyColour = fiveBands ? QColor(0x6FA8DC) : QColor(0xE3CFA4);
    QPainterPath outline;
    outline.addRoundedRect(body, bodyHeight / 3, bodyHeight / 3);
    painter.setPen(QPen(bodyColour.darker(140), 1));
    painter.setBrush(bodyColour);
    painter.drawPath(outline);
    if (bands_.empty())
        return;

    // Value bands evenly from the left end, the tolerance band near the right end.
    painter.save();
    painter.setClipPath(outline);
    const double bandWidth = bodyWidth / 14;
    const double start = body.left() + bodyWidth * 0.16;
    const double step = bandWidth * 1.8;
    for (std::size_t i = 0; i < bands_.size(); ++i) {
        const bool tolerance = i + 1 == bands_.size();
        const double left =
            tolerance ? body.right() - bodyWidth * 0.14 - bandWidth : start + double(i) * step;
        painter.setPen(Qt::NoPen);
        painter.setBrush(bands_[i]);
        painter.drawRect(QRectF(left, body.top(), bandWidth, body.height()));
    }
    painter.restore();
}

} // namespace forms
