#pragma once
// Shared main for the QtTest programs: offscreen platform unless one is set, a fixed
// locale and 96 dpi, and a temporary HOME that is removed when the program ends. A test
// linked with Qt Widgets runs under a QApplication, a test of the core library under a
// QGuiApplication (it cannot reach a widgets header).
#ifdef QT_WIDGETS_LIB
#include <QApplication>
#else
#include <QGuiApplication>
#endif
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

#include "base/uDebug.h"

namespace testsupport {

// Captures everything the console log writes while it lives.
class LogCapture
{
public:
    LogCapture()
    {
        DebugSetSink([this](const QByteArray &b) { m_text += QString::fromUtf8(b); });
    }
    ~LogCapture() { DebugSetSink(nullptr); }
    QString text() const { return m_text; }
    QStringList lines() const { return m_text.split('\n', Qt::SkipEmptyParts); }
    void clear() { m_text.clear(); }

private:
    QString m_text;
};

// The bytes of a file, or "<unreadable>" so that a comparison with real content fails.
inline QByteArray readAll(const QString &fileName)
{
    QFile f(fileName);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Writes a file whole, creating the folders above it.
inline bool writeAll(const QString &fileName, const QByteArray &bytes)
{
    if (!QDir().mkpath(QFileInfo(fileName).absolutePath()))
        return false;
    QFile f(fileName);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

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
#ifdef QT_WIDGETS_LIB
    QApplication app(argc, argv);
#else
    QGuiApplication app(argc, argv);
#endif
    app.setAttribute(Qt::AA_Use96Dpi, true);
    int rc = QTest::qExec(tc, argc, argv);
    delete tc;
    return rc;
}

} // namespace testsupport

#define QUELVARA_TEST_MAIN(TestClass)                                                                        \
    int main(int argc, char **argv)                                                                          \
    {                                                                                                        \
        return testsupport::runTest(new TestClass, argc, argv);                                              \
    }
