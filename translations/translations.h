#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <vector>

// The windows are written in Spanish; an English translation is built into the programs
// (translations/ohmiq_en.ts) and Qt's own texts (context menus, standard buttons) come
// from Qt's shipped translations.

// The user's preferred languages for messages, best first: the system's UI languages
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). Under the C or POSIX locale there is no
// preference: like gettext, that locale overrides LANGUAGE, so the programs stay Spanish.
QStringList PreferredUiLanguages();

// True when the first preferred language is English ("en", "en-GB", "en_US", ...).
bool PrefersEnglish(const QStringList& uiLanguages);

// Installs the translators that the preferences call for into the running application,
// and removes them again when destroyed. English first: the programs' English texts.
// Anything else: the programs' own texts stay Spanish, but for the Spanish forms of the texts
// that count (ohmiq_es, built in), and Qt's texts are made Spanish too from qtbase_es in Qt's
// translations folder. A missing file is skipped: the program runs with untranslated texts.
class Translations {
public:
    explicit Translations(const QStringList& uiLanguages);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    bool english() const { return english_; }
    // The file of every translator that was installed, for diagnostics and tests.
    QStringList loadedFiles() const;

private:
    void install(const QString& directory, const QString& name);

    bool english_;
    std::vector<std::unique_ptr<QTranslator>> translators_;
};

// A text kept in Spanish as data (a program's About texts), translated when shown.
QString Translated(const char* context, const QString& source);

// A text of ours in the language the preferences call for, read straight from the built-in
// English translation: for when there is no application to install the translators into,
// as when none could be made.
QString TranslatedWithoutApplication(const QStringList& uiLanguages, const char* context,
                                     const char* source);
