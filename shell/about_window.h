#pragma once

#include "forms/form.h"

#include <QString>

#include <vector>

class ProgramServices;

// A control of the About window that stands elsewhere in one program.
struct AboutPlacement {
    const char* control;
    int left;  // twips
    int width; // twips; 0 keeps the laid-out width
};

// The About window's texts and placements for one program. The texts are the Spanish
// originals, marked with QT_TRANSLATE_NOOP("AboutWindow", ...); the window translates them.
struct AboutProfile {
    QString caption; // with its leading spaces, which push the text right in the title bar
    QString title;   // name and version, ending in a space
    QString description;
    std::vector<AboutPlacement> placements;
};

// The maker's one-line notice, shown in the About window and the main windows' footer.
inline constexpr char kCopyrightNotice[] =
    QT_TRANSLATE_NOOP("Windows", "Copyright © Brivana. Todos los derechos reservados.");

// The About window: logo banner, name and version, what the program does, the maker's
// notice and links. Not modal: the main window stays usable beside it.
class AboutWindow : public forms::Form {
    Q_OBJECT
public:
    AboutWindow(ProgramServices& program, const AboutProfile& profile);

    void cmdOK_Click();
    void WebLink_Click();  // the banner and the web address
    void MailLink_Click(); // the mail address

private:
    ProgramServices& program_;
};
