#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <string>

// The web page and mail links. They drive a browser component that is created by class
// name and called by member name at run time, the way an automation object is: the
// programs know only the class name and the two members they use.

// An object created by class name; members are called by name. An unknown member, or a
// failure inside the component, throws RunTimeError.
class AutomationObject {
public:
    virtual ~AutomationObject() = default;
    virtual void Invoke(const QString& member, const QVariant& argument) = 0;
    virtual void SetProperty(const QString& property, const QVariant& value) = 0;
};

using AutomationFactory = std::function<std::unique_ptr<AutomationObject>()>;

// The classes that can be created by name. Creating an unknown class, or one whose factory
// fails, throws RunTimeError.
class AutomationClasses {
public:
    static AutomationClasses& instance();

    // Registers (or replaces) a class; returns the factory it replaced, empty if none.
    AutomationFactory registerClass(const QString& className, AutomationFactory factory);
    std::unique_ptr<AutomationObject> create(const QString& className) const;

private:
    std::map<QString, AutomationFactory> classes_;
};

// The class the links create.
inline const QString kBrowserClass = QStringLiteral("InternetExplorer.Application");

// The maker's addresses, fixed when the programs are built (link_settings.h).
QString WebPageAddress();  // http://<host>/espanol
QString MailLinkAddress(); // mailto:<address>, no subject or other field

// Who keeps the browser object: the main window keeps the newest in a member until the
// next link click or the end of the program; an About window handler keeps it in a local
// that goes when the handler ends, normally or by an error.
using BrowserHolder = std::unique_ptr<AutomationObject>;

// Creates a browser object into the holder (releasing what it held only once the new one
// exists), navigates it to the web page and makes its window visible.
void OpenWebPage(BrowserHolder& holder);
// The same with the mail link, without making the browser window visible.
void OpenMailLink(BrowserHolder& holder);

// Our browser component: hands addresses to the desktop's web browser and mail program.
// A mailto: address starts the new mail at once; a web page opens when the component is
// made visible. Registered under kBrowserClass by the programs at start-up.
void RegisterDesktopBrowser();
