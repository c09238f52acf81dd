#include "look.h"

#include "pictures.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QStyleFactory>

void ApplyLook(QApplication& application)
{
    // One style everywhere, so that the fixed layouts look the same on every desktop.
    application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    // The layouts were drawn for a small sans-serif window font whose two lines fit in 25
    // pixels: labels of that height must wrap their caption onto two lines and show both.
    // Liberation Sans has the metrics of the classic window fonts; at 11 pixels a line
    // takes about 12.3 pixels. Given in pixels, the font scales with the screen's scale
    // factor like the layout does.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    font.setStyleHint(QFont::SansSerif);
    application.setFont(font);

    QIcon icon;
    for (const char* size : pictures::kIconPngs)
        icon.addFile(QString::fromUtf8(size));
    application.setWindowIcon(icon);
}
