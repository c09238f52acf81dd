#pragma once

#include <QFrame>
#include <QLabel>
#include <QMetaMethod>
#include <QPixmap>

class QLineEdit;

// The few control kinds that the windows need beyond Qt's own line edits and buttons.
namespace forms {

// A label: opaque white text on black, wrapping between words inside its box; what does
// not fit in its height is cut off. Emits clicked so a label can be a link.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent);

    // A label with a click handler is a link: so assistive technologies present it.
    bool isClickable() const { return isSignalConnected(QMetaMethod::fromSignal(&Label::clicked)); }
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A picture shown at its own size from the top-left corner, cut off at the edge.
// An image box has no border and never takes the focus; a picture box has a sunken
// border and takes the focus like an entry box.
class PictureControl : public QFrame {
    Q_OBJECT
public:
    enum class Style { ImageBox, PictureBox };
    PictureControl(Style style, const QString& resource, QWidget* parent);

    // Decoded on first use: a window built while hidden costs no decoding until it shows.
    // A picture that cannot be loaded is null, is warned about once and is not retried:
    // the control then shows its background.
    const QPixmap& picture() const;
    const QString& resource() const { return resource_; }

    // A picture with a click handler acts like a button for assistive technologies.
    bool isClickable() const
    {
        return isSignalConnected(QMetaMethod::fromSignal(&PictureControl::clicked));
    }
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString resource_;
    mutable QPixmap picture_;
    mutable bool loaded_ = false; // tried, whether or not it worked
};

// Makes a result box show the start of its text whenever it does not have the focus. A
// long result is wider than its box; once the box has had the focus (to select or copy)
// it would stay scrolled to where the cursor was, and 1463.6671 would read as 463.6671.
// While focused, the box scrolls and selects as usual.
void showStartWhenUnfocused(QLineEdit& box);

// A tooltip that shows its text as it is: Qt renders a tooltip that looks like markup as
// rich text, so such a text is escaped first. Any other text is returned unchanged.
QString plainToolTip(const QString& text);

// A straight line, horizontal or vertical, that reacts to nothing.
class LineControl : public QWidget {
    Q_OBJECT
public:
    LineControl(const QColor& colour, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};

} // namespace forms
