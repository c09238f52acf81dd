/*
 * Keeps a registry of automation factories by class name and a DesktopBrowser object that hands
 * addresses to the desktop. Navigate records the address and opens mailto links at once; setting
 * Visible to true opens any other page. OpenWebPage and OpenMailLink create the browser class
 * through the registry, navigate, and show only the web page. RegisterDesktopBrowser must have run
 * first, or create throws a component error.
 */
#include "links.h"

#include "link_settings.h"

#include "run_time_error.h"

#include <QDesktopServices>
#include <QStandardPaths>
#include <QUrl>

namespace {

// Every failure here is reported as a RunTimeError of kind Component.
RunTimeError componentError(const QString& message)
{
    return RunTimeError(RunTimeError::Kind::Component, message.toStdString());
}

class DesktopBrowser : public AutomationObject {
public:
    void Invoke(const QString& member, const QVariant& argument) override
    {
        // Navigate is the only method; any other name throws.
        if (member != QLatin1String("Navigate"))
            throw unknownMember(member);
        address_ = QUrl(argument.toString());
        // A mail link starts the new mail at once; a web page waits for the window.
        if (address_.scheme() == QLatin1String("mailto"))
            open(QStringLiteral("No se pudo abrir el programa de correo del equipo."));
    }

    // Visible is the only property; false does nothing.
    void SetProperty(const QString& property, const QVariant& value) override
    {
        if (property != QLatin1String("Visible"))
            throw unknownMember(property);
        // The page "loaded" with the window hidden; the desktop browser shows it now. Each
        // object is navigated once and made visible at most once, right after.
        if (value.toBool())
            open(QStringLiteral("No se pudo abrir el navegador web del equipo."));
    }

private:
    static RunTimeError unknownMember(const QString& name)
    {
        return componentError(
            QStringLiteral("El navegador no admite la propiedad o el método «%1».").arg(name));
    }

    void open(const QString& failure) const
    {
        // openUrl returning false becomes a thrown error carrying the caller's message.
        if (!QDesktopServices::openUrl(address_))
            throw componentError(failure);
    }

    QUrl address_;
};

void open(BrowserHolder& holder, const QString& address, bool show)
{
    // The holder receives a new object on each call.
    holder = AutomationClasses::instance().create(kBrowserClass);
    holder->Invoke(QStringLiteral("Navigate"), address);
    // For the mail link this stays false, because Navigate has already opened it.
    if (show)
        holder->SetProperty(QStringLiteral("Visible"), true);
}

} // namespace

AutomationClasses& AutomationClasses::instance()
{
    // Created on first use and shared by every caller.
    static AutomationClasses classes;
    return classes;
}

AutomationFactory AutomationClasses::registerClass(const QString& className,
                                                   AutomationFactory factory)
{
    // Returns the factory it replaces, empty if the name was new.
    AutomationFactory previous = std::move(classes_[className]);
    classes_[className] = std::move(factory);
    return previous;
}

std::unique_ptr<AutomationObject> AutomationClasses::create(const QString& className) const
{
    const auto found = classes_.find(className);
    // A name registered with an empty factory counts as unknown.
    if (found == classes_.end() || !found->second)
        throw componentError(
            QStringLiteral("No se puede crear el componente «%1».").arg(className));
    std::unique_ptr<AutomationObject> object = found->second();
    // A factory that returns null is treated like a missing one.
    if (!object)
        throw componentError(
            QStringLiteral("No se puede crear el componente «%1».").arg(className));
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
                throw componentError(QStringLiteral(
                    "No se encontró un navegador web ni un programa de correo en este equipo."));
            return std::make_unique<DesktopBrowser>();
        });
}
