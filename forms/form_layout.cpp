/*
 * Turns a window's layout tables into child widgets. makeControl creates one widget for each
 * control row by its kind, and buildControls drives it: lines first, then controls, then
 * accessible names and descriptions, then the focus chain. The accessibility passes look controls
 * up by the object names that controlName gives them, so every control must be created and named
 * before those passes run.
 */
#include "form_layout.h"

#include "controls.h"
#include "form.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <limits>
#include <map>

namespace forms {

QString controlName(const char* name, int index)
{
    const QString base = QString::fromUtf8(name);
    // Example: name "Label1" with index 11 gives "Label1(11)"; with kNoIndex it gives "Label1".
    return index == kNoIndex ? base : QStringLiteral("%1(%2)").arg(base).arg(index);
}

namespace {

// Returns a new child of the window for the row's kind, with its caption and flags applied; the
// caller names it and places it. It returns null only for a kind that the switch does not handle.
QWidget* makeControl(QWidget& window, const ControlRow& row, const char* context)
{
    // Picture and image boxes name a picture, which is not translated.
    const bool text = row.kind == Kind::Label || row.kind == Kind::CommandButton;
    const QString caption =
        text ? QCoreApplication::translate(context, row.caption) : QString::fromUtf8(row.caption);
    const Qt::Alignment horizontal = row.flags & LeftAligned ? Qt::AlignLeft : Qt::AlignHCenter;
    switch (row.kind) {
    case Kind::Label: {
        auto* label = new Label(&window);
        label->setText(caption);
        label->setAlignment(horizontal | Qt::AlignTop);
        return label;
    }
    case Kind::TextBox: {
        auto* box = new QLineEdit(&window);
        box->setAlignment(Qt::AlignCenter);
        // QLineEdit limits its text to 32767 characters by default; this lifts that limit.
        box->setMaxLength(std::numeric_limits<int>::max());
        box->setReadOnly(row.flags & ReadOnly);
        if (row.flags & ReadOnly)
            showStartWhenUnfocused(*box);
        return box;
    }
    case Kind::CommandButton: {
        auto* button = new QPushButton(caption, &window);
        button->setAutoDefault(false); // Enter is the window's business, see Form
        // Default and cancel buttons are registered only when the window is a Form; on a plain
        // QWidget these flags have no effect.
        if (auto* form = qobject_cast<Form*>(&window)) {
            if (row.flags & DefaultButton)
                form->setDefaultButton(button);
            if (row.flags & CancelButton)
                form->setCancelButton(button);
        }
        return button;
    }
    case Kind::PictureBox: {
        auto* box = new PictureControl(PictureControl::Style::PictureBox, caption, &window);
        if (row.flags & WhiteBackground) {
            QPalette colours = box->palette();
            colours.setColor(QPalette::Window, Qt::white);
            box->setPalette(colours);
        }
        return box;
    }
    case Kind::ImageBox:
        return new PictureControl(PictureControl::Style::ImageBox, caption, &window);
    }
    return nullptr;
}

} // namespace

void buildControls(QWidget& window, const Layout& layout)
{
    // Lines first: they belong to the window's background, under every control.
    for (const LineRow& row : layout.lines) {
        auto* line = new LineControl(QColor::fromRgb(row.colour), &window);
        line->setObjectName(controlName(row.name, row.index));
        const QPoint from(pixels(row.x1), pixels(row.y1));
        const QPoint to(pixels(row.x2), pixels(row.y2));
        // Ends that share y make a horizontal line, whose height is the row's pixel width.
        // Example: x1 150 and x2 1500 twips become 10 and 100 pixels, so the line is 90 pixels
        // wide.
        if (from.y() == to.y())
            line->setGeometry(from.x(), from.y(), to.x() - from.x(), row.widthPixels);
        else
            line->setGeometry(from.x(), from.y(), row.widthPixels, to.y() - from.y());
    }

    // The map keeps the controls sorted by tab index, so the chain below runs in rising order. A
    // repeated tab index keeps the first control, since emplace does not replace an existing
    // entry.
    std::map<int, QWidget*> focusOrder;
    for (const ControlRow& row : layout.controls) {
        QWidget* control = makeControl(window, row, layout.context);
        control->setObjectName(controlName(row.name, row.index));
        control->setGeometry(pixels(row.left), pixels(row.top), pixels(row.width),
                             pixels(row.height));
        if (control->focusPolicy() != Qt::NoFocus && row.tab != kNoTab)
            focusOrder.emplace(row.tab, control);
    }

    // Looks through all of the window's descendants by object name; the named control must exist.
    const auto find = [&window](const char* name) {
        auto* control = window.findChild<QWidget*>(QString::fromUtf8(name));
        Q_ASSERT_X(control, "buildControls", name);
        return control;
    };
    for (const BoxLabels& row : layout.boxLabels) {
        const auto text = [&](const char* name) {
            auto* label = qobject_cast<QLabel*>(find(name));
            // A box is named after two labels of its layout; anything else is a mistake
            // in the table.
            if (!label)
                qFatal("buildControls: %s names %s, which is not a label", row.box, name);
            return label->text();
        };
        QWidget* box = find(row.box);
        // Example: a caption label "Tensión de Alimentación" and a unit label "V" give "Tensión de
        // Alimentación (V)". These texts are already translated, because the labels were created
        // above.
        box->setAccessibleName(QStringLiteral("%1 (%2)").arg(text(row.caption), text(row.unit)));
        if (row.description)
            box->setAccessibleDescription(
                QCoreApplication::translate(layout.context, row.description));
    }
    for (const AccessibleText& row : layout.accessibleTexts) {
        QWidget* control = find(row.control);
        if (row.name)
            control->setAccessibleName(QCoreApplication::translate(layout.context, row.name));
        if (row.description)
            control->setAccessibleDescription(
                QCoreApplication::translate(layout.context, row.description));
    }

    QWidget* previous = nullptr;
    // Each control is chained after the one with the next lower tab index, and the lowest one
    // takes the focus.
    for (const auto& [tab, control] : focusOrder) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
    if (!focusOrder.empty())
        focusOrder.begin()->second->setFocus();
}

} // namespace forms
