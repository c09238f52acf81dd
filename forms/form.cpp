#include "form.h"

#include "controls.h"
#include "twips.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace forms {

namespace {

Qt::WindowFlags flagsFor(Form::Frame frame)
{
    const Qt::WindowFlags custom = Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint;
    switch (frame) {
    case Form::Frame::MainWindow:
        return Qt::Window | custom | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    case Form::Frame::Dialog:
        return Qt::Dialog | custom | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
               Qt::WindowCloseButtonHint;
    case Form::Frame::Bare:
        return Qt::Window | custom;
    }
    return Qt::Window;
}

} // namespace

QPoint centredPlacement(const QSize& frameSize, const QRect& available)
{
    QRect frame(QPoint(), frameSize);
    frame.moveCenter(available.center());
    // Clamped to the far edge first, then to the near one, which wins when the frame is
    // larger than the area.
    const auto clamp = [](int start, int size, int areaStart, int areaSize) {
        return std::max(areaStart, std::min(start, areaStart + areaSize - size));
    };
    return {clamp(frame.left(), frameSize.width(), available.left(), available.width()),
            clamp(frame.top(), frameSize.height(), available.top(), available.height())};
}

Form::Form(const QString& objectName, const QString& caption, int clientWidthTwips,
           int clientHeightTwips, Frame frame)
    : QWidget(nullptr, flagsFor(frame))
{
    setObjectName(objectName);
    setWindowTitle(caption);
    // Leading spaces push a caption right in the title bar; a screen reader needs none.
    setAccessibleName(caption.trimmed());
    setFixedSize(pixels(clientWidthTwips), pixels(clientHeightTwips));
    // The program decides when it ends, not Qt's last-window rule.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::black);
    setPalette(colours);
}

QPushButton* Form::button(const char* name) const
{
    return control<QPushButton>(QString::fromUtf8(name));
}

QLineEdit* Form::box(const char* name) const
{
    return control<QLineEdit>(QString::fromUtf8(name));
}

Label* Form::label(const QString& name) const
{
    return control<Label>(name);
}

PictureControl* Form::picture(const char* name) const
{
    return control<PictureControl>(QString::fromUtf8(name));
}

void Form::setDefaultButton(QPushButton* button)
{
    defaultButton_ = button;
    button->setDefault(true);
}

void Form::setVisible(bool visible)
{
    if (visible && !centred_) {
        centreOnScreen();
        centred_ = true;
    }
    QWidget::setVisible(visible);
    if (visible) {
        raise();
        activateWindow();
    }
}

void Form::centreOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    move(centredPlacement(frameGeometry().size(), screen->availableGeometry()));
}

void Form::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier) {
        // A focused command button takes Enter itself; anywhere else it goes to the
        // window's default button, if it has one.
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget())) {
            event->accept();
            focused->click();
            return;
        }
        if (defaultButton_ && defaultButton_->isEnabled()) {
            event->accept();
            defaultButton_->click();
            return;
        }
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && cancelButton_ &&
        cancelButton_->isEnabled()) {
        event->accept();
        cancelButton_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form::closeEvent(QCloseEvent* event)
{
    // Windows are closed and destroyed by the program itself; a close that arrives here
    // comes from the frame. A disabled window ignores its close button, as it ignores
    // every other input. The close counts as done when the receiver took the window off
    // the screen (a desktop that is logging out asks exactly that).
    if (isEnabled())
        emit closedFromFrame();
    event->setAccepted(!isVisible());
}

} // namespace forms
