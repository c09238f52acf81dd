/*
 * Picks and installs translators from a list of UI languages, best first. Only the first entry
 * decides English. Translations installs the built-in English file for English, and otherwise the
 * built-in Spanish plural forms plus Qt's qtbase_es; it keeps each translator that both loaded and
 * installed, and removes them all when destroyed. TranslatedWithoutApplication loads its own
 * temporary English translator, for use with no installed ones.
 */
#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

QStringList PreferredUiLanguages()
{
    const QLocale system = QLocale::system();
    // Under the C locale an empty list is returned, so PrefersEnglish gives false and the programs
    // stay Spanish.
    if (system.language() == QLocale::C)
        return {};
    return system.uiLanguages();
}

bool PrefersEnglish(const QStringList& uiLanguages)
{
    if (uiLanguages.isEmpty())
        return false;
    // Only the first entry is parsed: "en_GB" and "en-US" both give English.
    return QLocale(uiLanguages.first()).language() == QLocale::English;
}

namespace {

// Where the programs' English texts are built in, and their file's name there.
const QString kOwnTranslationFolder = QStringLiteral(":/i18n");
const QString kOwnEnglish = QStringLiteral("ohmiq_en");
// The Spanish forms of the texts that count ("1 LED", "5 LEDs"): Spanish is the source, but a
// counting text has one source for every count.
const QString kOwnSpanishPlurals = QStringLiteral("ohmiq_es");

} // namespace

Translations::Translations(const QStringList& uiLanguages)
    : english_(PrefersEnglish(uiLanguages))
{
    if (english_) {
        install(kOwnTranslationFolder, kOwnEnglish);
    } else {
        install(kOwnTranslationFolder, kOwnSpanishPlurals);
        install(QLibraryInfo::path(QLibraryInfo::TranslationsPath), QStringLiteral("qtbase_es"));
    }
}

Translations::~Translations()
{
    for (const auto& translator : translators_)
        QCoreApplication::removeTranslator(translator.get());
}

void Translations::install(const QString& directory, const QString& name)
{
    auto translator = std::make_unique<QTranslator>();
    // A translator that fails to load or install is freed with the unique_ptr on return, so
    // translators_ holds only installed ones and the destructor removes only those.
    if (translator->load(name, directory) && QCoreApplication::installTranslator(translator.get()))
        translators_.push_back(std::move(translator));
}

QStringList Translations::loadedFiles() const
{
    QStringList files;
    for (const auto& translator : translators_)
        files << translator->filePath();
    return files;
}

QString Translated(const char* context, const QString& source)
{
    return QCoreApplication::translate(context, source.toUtf8().constData());
}

QString TranslatedWithoutApplication(const QStringList& uiLanguages, const char* context,
                                     const char* source)
{
    if (PrefersEnglish(uiLanguages)) {
        QTranslator english;
        if (english.load(kOwnEnglish, kOwnTranslationFolder)) {
            const QString translated = english.translate(context, source);
            // An empty result means the text has no English entry, so the Spanish source is
            // returned instead.
            if (!translated.isEmpty())
                return translated;
        }
    }
    return QString::fromUtf8(source);
}
