#include "controls.h"

#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>

namespace forms {

namespace {

// Pictures and labels that can be clicked: a button or a link with a press action, so a
// screen reader user can find and use them; otherwise a picture or plain text. Decided
// when asked: the interface may exist before the window's events are wired.
template <class Control> class ClickableAccessible : public QAccessibleWidget {
public:
    ClickableAccessible(Control* control, QAccessible::Role clickableRole,
                        QAccessible::Role plainRole)
        : QAccessibleWidget(control, plainRole)
        , clickableRole_(clickableRole)
        , plainRole_(plainRole)
    {
    }

    QAccessible::Role role() const override { return clickable() ? clickableRole_ : plainRole_; }
    QString text(QAccessible::Text which) const override
    {
        QString own = QAccessibleWidget::text(which);
        if (which == QAccessible::Name && own.isEmpty())
            own = widget()->property("text").toString(); // a label reads its caption
        return own;
    }
    QStringList actionNames() const override
    {
        return clickable() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& action) override
    {
        if (clickable() && action == pressAction())
            control()->click();
    }

private:
    Control* control() const { return static_cast<Control*>(widget()); }
    bool clickable() const { return control()->isClickable(); }

    QAccessible::Role clickableRole_;
    QAccessible::Role plainRole_;
};

QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
{
    if (className == QLatin1String("forms::PictureControl"))
        return new ClickableAccessible(static_cast<PictureControl*>(object), QAccessible::Button,
                                       QAccessible::Graphic);
    if (className == QLatin1String("forms::Label"))
        return new ClickableAccessible(static_cast<Label*>(object), QAccessible::Link,
                                       QAccessible::StaticText);
    return nullptr;
}

void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    Q_UNUSED(installed);
}
// A click is a left press and release inside the control, as on a button.
bool isClick(const QWidget& widget, const QMouseEvent& event)
{
    return event.button() == Qt::LeftButton && widget.rect().contains(event.position().toPoint());
}
} // namespace

Label::Label(QWidget* parent)
    : QLabel(parent)
{
    installAccessibleFactory();
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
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
    installAccessibleFactory();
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
    if (!loaded_) {
        loaded_ = true;
        if (!resource_.isEmpty() && !picture_.load(resource_))
            qWarning("%s: cannot load the picture %s", qPrintable(objectName()),
                     qPrintable(resource_));
    }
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

namespace {

class StartWhenUnfocused : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A context menu of the box takes the focus only for a moment, and its Copy
        // needs the selection: that focus change leaves the box as it is.
        if (event->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            static_cast<QLineEdit*>(watched)->setCursorPosition(0);
        return false;
    }
};

} // namespace

void showStartWhenUnfocused(QLineEdit& box)
{
    box.installEventFilter(new StartWhenUnfocused(&box));
}

QString plainToolTip(const QString& text)
{
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpacePre) : text;
}

LineControl::LineControl(const QColor& colour, QWidget* parent)
    : QWidget(parent)
    , colour_(colour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void LineControl::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), colour_);
}

} // namespace forms
