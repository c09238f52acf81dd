/*
 * Widgets in the manner of classic form controls: a wrapping plain-text label in white on black, a
 * picture control with a sunken, focusable picture-box style or a bare frameless style, and a line
 * drawn as a filled rectangle. Label and PictureControl emit clicked on the same test, isClick,
 * applied when the mouse button is released.
 */
#include "controls.h"

#include <QMouseEvent>
#include <QPainter>

namespace forms {

namespace {
// A click is a left press and release inside the control, as on a button.
bool isClick(const QWidget& widget, const QMouseEvent& event)
{
    // Only the release is checked: it must be the left button and lie inside rect(), so releasing
    // after dragging out gives no click.
    return event.button() == Qt::LeftButton && widget.rect().contains(event.position().toPoint());
}
} // namespace

Label::Label(QWidget* parent)
    : QLabel(parent)
{
    // Plain text keeps report texts containing markup characters from being read as rich text.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    // Without autoFillBackground the black Window colour would not be painted.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::black);
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (isClick(*this, *event))
        emit clicked();
}

PictureControl::PictureControl(Style style, const QString& resource, QWidget* parent)
    : QFrame(parent)
    , resource_(resource)
{
    // Picture boxes take the focus by Tab and click; the other style never takes it.
    if (style == Style::PictureBox) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
        setFocusPolicy(Qt::StrongFocus);
        setAutoFillBackground(true);
    } else {
        setFrameStyle(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
    }
}

const QPixmap& PictureControl::picture() const
{
    // Loaded on first use; if loading fails the pixmap stays null and the next call tries again.
    if (picture_.isNull() && !resource_.isEmpty())
        picture_.load(resource_);
    return picture_;
}

void PictureControl::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    // Scaled screens draw the picture larger; keep it smooth rather than blocky.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect inside = contentsRect();
    painter.setClipRect(inside);
    // Drawn at its own size from the top-left corner; the clip cuts off whatever exceeds the frame
    // instead of scaling it.
    painter.drawPixmap(QRect(inside.topLeft(), picture().size()), picture());
    if (hasFocus()) {
        // Picture boxes take the focus; show where it is.
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(inside.adjusted(0, 0, -1, -1));
    }
}

void PictureControl::mouseReleaseEvent(QMouseEvent* event)
{
    QFrame::mouseReleaseEvent(event);
    if (isClick(*this, *event))
        emit clicked();
}

LineControl::LineControl(const QColor& colour, QWidget* parent)
    : QWidget(parent)
    , colour_(colour)
{
    // Clicks pass through the line to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void LineControl::paintEvent(QPaintEvent*)
{
    // The whole widget is the line: its height or width is the line's thickness.
    QPainter(this).fillRect(rect(), colour_);
}

} // namespace forms
