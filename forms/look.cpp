#include "look.h"

#include "assets/pictures.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QStyleFactory>

void ApplyLook(QApplication& application)
{
    // One style everywhere, so that the fixed layouts look the same on every desktop.
    application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    // The layouts were drawn for a small sans-serif window font: two lines fit in 25
    // pixels, and "Corriente que desea que pase por los LED" wraps onto two lines in 105.
    // Liberation Sans at 11 pixels, condensed by 6%, does both. Given in pixels, the font
    // scales with the screen's scale factor like the layout does.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    font.setStretch(94);
    font.setStyleHint(QFont::SansSerif);
    application.setFont(font);
}

QIcon WindowIcon(pictures::Icon which)
{
    // Title bars and task switchers use up to 64 pixels; the larger sizes are for the
    // desktop's menus, which read them from the installed icon theme.
    QIcon icon;
    for (const pictures::Picture& picture : pictures::kAll) {
        if (picture.icon == which && QLatin1String(picture.format) == QLatin1String("png") &&
            picture.width <= 64)
            icon.addFile(QString::fromUtf8(picture.path), QSize(picture.width, picture.height));
    }
    return icon;
}
