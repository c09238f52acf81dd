/*
 * Keeps a single registry of factories that create objects by class name. It also provides the
 * desktop browser component and opens links through it. open() creates an object of kBrowserClass
 * into the caller's holder and calls Navigate with the address. For the web page it then also sets
 * Visible. DesktopBrowser maps those two members onto QDesktopServices::openUrl. Every failure,
 * including an unknown class or member, throws a RunTimeError of kind Component that carries the
 * untranslated message.
 */
#include "links.h"

#include "link_settings.h"

#include "numeric/run_time_error.h"

#include <QDesktopServices>
#include <QStandardPaths>
#include <QUrl>

namespace {

// The message is the untranslated text; the windows translate it (context "RunTimeError").
RunTimeError componentError(const char* message, const QString& detail = {})
{
    // A null detail builds the error with no detail; any other, even an empty string, is passed on
    // as a std::string.
    if (detail.isNull())
        return RunTimeError(RunTimeError::Kind::Component, message);
    return RunTimeError(RunTimeError::Kind::Component, message, detail.toStdString());
}

class DesktopBrowser : public AutomationObject {
public:
    // Only "Navigate" is accepted. The address is stored without checking, and any earlier address
    // is replaced.
    void Invoke(const QString& member, const QVariant& argument) override
    {
        if (member != QLatin1String("Navigate"))
            throw unknownMember(member);
        address_ = QUrl(argument.toString());
        // A mail link starts the new mail at once; a web page waits for the window.
        if (address_.scheme() == QLatin1String("mailto"))
            open(QT_TRANSLATE_NOOP("RunTimeError",
                                   "No se pudo abrir el programa de correo del equipo."));
    }

    // Setting Visible to false does nothing and opens nothing.
    void SetProperty(const QString& property, const QVariant& value) override
    {
        if (property != QLatin1String("Visible"))
            throw unknownMember(property);
        // The page "loaded" with the window hidden; the desktop browser shows it now. Each
        // object is navigated once and made visible at most once, right after.
        if (value.toBool())
            open(
                QT_TRANSLATE_NOOP("RunTimeError", "No se pudo abrir el navegador web del equipo."));
    }

private:
    static RunTimeError unknownMember(const QString& name)
    {
        return componentError(
            QT_TRANSLATE_NOOP("RunTimeError",
                              "El navegador no admite la propiedad o el método «%1»."),
            name);
    }

    // openUrl reporting failure turns into the caller's failure message, thrown as a component
    // error.
    void open(const char* failure) const
    {
        if (!QDesktopServices::openUrl(address_))
            throw componentError(failure);
    }

    QUrl address_;
};

void open(BrowserHolder& holder, const QString& address, bool show)
{
    // The holder is assigned only after create returns, so a failed create leaves the old object
    // in place. If Navigate then throws, the holder already keeps the new object.
    holder = AutomationClasses::instance().create(kBrowserClass);
    holder->Invoke(QStringLiteral("Navigate"), address);
    if (show)
        holder->SetProperty(QStringLiteral("Visible"), true);
}

} // namespace

AutomationClasses& AutomationClasses::instance()
{
    static AutomationClasses classes;
    return classes;
}

AutomationFactory AutomationClasses::registerClass(const QString& className,
                                                   AutomationFactory factory)
{
    // operator[] inserts an empty factory for a new name, so the moved-out value is empty when
    // nothing was registered before.
    AutomationFactory previous = std::move(classes_[className]);
    classes_[className] = std::move(factory);
    return previous;
}

std::unique_ptr<AutomationObject> AutomationClasses::create(const QString& className) const
{
    const auto found = classes_.find(className);
    // A name that is registered with an empty factory counts the same as an unknown class.
    if (found == classes_.end() || !found->second)
        throw componentError(
            QT_TRANSLATE_NOOP("RunTimeError", "No se puede crear el componente «%1»."), className);
    std::unique_ptr<AutomationObject> object = found->second();
    // A factory that returns null gives the same error as an unknown class; a factory that throws
    // passes its own error on.
    if (!object)
        throw componentError(
            QT_TRANSLATE_NOOP("RunTimeError", "No se puede crear el componente «%1»."), className);
    return object;
}

QString WebPageAddress()
{
    return QString::fromUtf8(kWebPageAddress);
}

QString MailLinkAddress()
{
    return QString::fromUtf8(kMailLinkAddress);
}

void OpenWebPage(BrowserHolder& holder)
{
    open(holder, WebPageAddress(), true);
}
void OpenMailLink(BrowserHolder& holder)
{
    open(holder, MailLinkAddress(), false);
}

void RegisterDesktopBrowser()
{
    AutomationClasses::instance().registerClass(
        kBrowserClass, []() -> std::unique_ptr<AutomationObject> {
            // The desktop hands addresses to its browser and mail program through
            // xdg-open; without it nothing could be opened.
            if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
                throw componentError(QT_TRANSLATE_NOOP(
                    "RunTimeError",
                    "No se encontró un navegador web ni un programa de correo en este equipo."));
            return std::make_unique<DesktopBrowser>();
        });
}
