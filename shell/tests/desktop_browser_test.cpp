// The browser component the programs register: it hands the link addresses to the
// desktop's xdg-open, here a stand-in on PATH that writes down what it was given.
#include "numeric/run_time_error.h"
#include "shell/links.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class DesktopBrowserTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void linksReachTheDesktop();
    void withoutXdgOpenNothingIsCreated();

private:
    QStringList opened(int count);

    QTemporaryDir bin_;
    QByteArray path_;
};

void DesktopBrowserTest::initTestCase()
{
    QVERIFY(bin_.isValid());
    QFile script(bin_.filePath(QStringLiteral("xdg-open")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$0.log\"\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    path_ = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin_.path()) + ':' + path_);
    RegisterDesktopBrowser();
}

// The addresses xdg-open was given, once it has been given count of them.
QStringList DesktopBrowserTest::opened(int count)
{
    QFile log(bin_.filePath(QStringLiteral("xdg-open.log")));
    QStringList lines;
    // What arrived in time is compared by the caller.
    static_cast<void>(QTest::qWaitFor(
        [&] {
            lines.clear();
            if (log.open(QIODevice::ReadOnly)) {
                lines = QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
                log.close();
            }
            return lines.size() >= count;
        },
        10000));
    return lines;
}

void DesktopBrowserTest::linksReachTheDesktop()
{
    // Each xdg-open runs apart and may end after the next one starts: the web page's address is
    // waited for before the mail link goes, so that the log's order is the links' order.
    BrowserHolder holder;
    OpenWebPage(holder);
    QVERIFY(holder);
    QCOMPARE(opened(1), QStringList{WebPageAddress()});
    OpenMailLink(holder);
    QCOMPARE(opened(2), (QStringList{WebPageAddress(), MailLinkAddress()}));
}

void DesktopBrowserTest::withoutXdgOpenNothingIsCreated()
{
    qputenv("PATH", "/nonexistent");
    BrowserHolder holder;
    try {
        OpenWebPage(holder);
        QFAIL("a browser was created without xdg-open");
    } catch (const RunTimeError& error) {
        QCOMPARE(error.kind(), RunTimeError::Kind::Component);
    }
    QVERIFY(!holder);
    qputenv("PATH", path_);
}

QTEST_MAIN(DesktopBrowserTest)
#include "desktop_browser_test.moc"
