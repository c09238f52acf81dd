/*
 * Keeps the band colours and paints them on demand: setBands replaces the list and schedules a
 * repaint, and paintEvent draws black, the leads, then the body tinted by the band count, then
 * each band where bandArea puts it. body() gives the geometry both painting and bandArea use.
 */
#include "resistor_picture.h"

#include "standard_values/standard_values.h"

#include <QPainter>
#include <QPainterPath>

namespace forms {

ResistorPicture::ResistorPicture(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // Allowed because paintEvent fills the whole rect with black first, so Qt need not erase the
    // background.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ResistorPicture::setBands(std::vector<QColor> bands)
{
    bands_ = std::move(bands);
    update();
}

// The body takes the middle 70 % of the width and 80 % of the height, inside a pixel's
// margin.
QRectF ResistorPicture::body() const
{
    const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
    const double width = area.width() * 0.7;
    const double height = area.height() * 0.8;
    return {area.center().x() - width / 2, area.center().y() - height / 2, width, height};
}

QRectF ResistorPicture::bandArea(std::size_t index) const
{
    const QRectF body = this->body();
    const double width = body.width() / 14;
    const double step = width * 1.8;
    // Only the last band counts as tolerance, so a single band is drawn at the right end. For a
    // body 140 wide: bands are 10 wide, step 18, band 1 starts 40.4 from the left, tolerance 29.6
    // from the right.
    const bool tolerance = index + 1 == bands_.size();
    const double left = tolerance ? body.right() - body.width() * 0.14 - width
                                  : body.left() + body.width() * 0.16 + double(index) * step;
    return {left, body.top(), width, body.height()};
}

void ResistorPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.setRenderHint(QPainter::Antialiasing);

    // The leads run the whole width, behind the body.
    const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
    const double middle = area.center().y();
    painter.setPen(
        QPen(QColor::fromRgb(standard_values::kLeadRgb), qMax(2.0, area.height() / 12), Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(area.left() + 2, middle), QPointF(area.right() - 2, middle));

    const QRectF body = this->body();
    const QColor bodyColour = QColor::fromRgb(standard_values::BodyRgb(bands_.size()));
    QPainterPath outline;
    outline.addRoundedRect(body, body.height() / 3, body.height() / 3);
    painter.setPen(QPen(bodyColour.darker(140), 1));
    painter.setBrush(bodyColour);
    painter.drawPath(outline);
    if (bands_.empty())
        return;

    painter.save();
    // Clipping keeps band corners inside the rounded ends; save/restore drops the clip afterwards.
    painter.setClipPath(outline);
    painter.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < bands_.size(); ++i) {
        painter.setBrush(bands_[i]);
        painter.drawRect(bandArea(i));
    }
    painter.restore();
}

} // namespace forms
