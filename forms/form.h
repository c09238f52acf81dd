#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace forms {

class Label;
class PictureControl;

// Where a window goes on the screen: the top-left corner of its frame (frameSize, title bar
// and border included as far as they are known) for a screen whose free area is available.
// Centred in that area, then moved so that the whole frame is inside it; a frame larger
// than the area starts at the area's left or top edge, so its title bar stays reachable.
QPoint centredPlacement(const QSize& frameSize, const QRect& available);

// A top-level window with the behaviour that every window of the programs shares: a
// fixed client area given in twips, a black background, centred on the screen the first
// time it is shown after its creation, Enter and Esc routed to its default and cancel
// buttons, and a close from the frame that a disabled window ignores.
class Form : public QWidget {
    Q_OBJECT
public:
    enum class Frame {
        MainWindow, // title bar with system menu, minimize and close; no maximize
        Dialog,     // title bar with close only
        Bare,       // a border only: nothing to press
    };

    Form(const QString& objectName, const QString& caption, int clientWidthTwips,
         int clientHeightTwips, Frame frame);

    // The default button is drawn as such and takes Enter wherever the focus is, except
    // on another button.
    void setDefaultButton(QPushButton* button);
    void setCancelButton(QPushButton* button) { cancelButton_ = button; }

    // Showing also brings the window to the front: a window that is asked to show itself
    // should not stay hidden behind another one.
    void setVisible(bool visible) override;

    // Finds a control of this window by its object name; the control must exist.
    template <class Control> Control* control(const QString& name) const
    {
        auto* found = findChild<Control*>(name, Qt::FindDirectChildrenOnly);
        Q_ASSERT_X(found, "Form::control", qPrintable(name));
        return found;
    }

    // The same, typed, for the wiring blocks and handlers.
    QPushButton* button(const char* name) const;
    QLineEdit* box(const char* name) const;
    Label* label(const QString& name) const;
    PictureControl* picture(const char* name) const;

signals:
    // The user closed the window from its frame (close button, system menu, Alt+F4) and
    // the window was enabled. The receiver decides what closing means.
    void closedFromFrame();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void centreOnScreen();

    QPushButton* defaultButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    bool centred_ = false;
};

} // namespace forms
