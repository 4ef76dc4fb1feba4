#pragma once
// Shared main for the QtTest programs: offscreen platform unless one is set, a fixed
// locale and 96 dpi, and a temporary HOME that is removed when the program ends.
#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

#include "app/uDebug.h"

namespace testsupport {

// Captures everything the console log writes while it lives.
class LogCapture
{
public:
    LogCapture() { DebugSetSink([this](const QByteArray &b) { m_text += QString::fromUtf8(b); }); }
    ~LogCapture() { DebugSetSink(nullptr); }
    QString text() const { return m_text; }
    QStringList lines() const { return m_text.split('\n', Qt::SkipEmptyParts); }
    void clear() { m_text.clear(); }

private:
    QString m_text;
};

inline int runTest(QObject *tc, int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    qputenv("QT_FONT_DPI", "96");
    qputenv("LC_ALL", "C");
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QLocale::setDefault(QLocale::c());
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    int rc = QTest::qExec(tc, argc, argv);
    delete tc;
    return rc;
}

} // namespace testsupport

#define QUELVARA_TEST_MAIN(TestClass)                                                        \
    int main(int argc, char **argv)                                                          \
    {                                                                                        \
        return testsupport::runTest(new TestClass, argc, argv);                              \
    }
