#include "testmain.h"

#include "base/uUtils.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

// PATH fixtures made of fake programs: a fake browser writes its argument count and its
// arguments, one per line, to a file named after it.
class TestUtils : public QObject
{
    Q_OBJECT

    QTemporaryDir m_tmp;
    QByteArray m_savedPath;

    QString dir(const QString &name) const { return m_tmp.path() + "/" + name; }

    void makeProgram(const QString &folder, const QString &name, bool executable = true)
    {
        QVERIFY(QDir().mkpath(dir(folder)));
        QFile f(dir(folder) + "/" + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        const QString out = dir("out-" + folder + "-" + name);
        f.write("#!/bin/sh\n");
        // Read back only once END is there: the file may be seen half written.
        f.write(QString("{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; "
                        "printf 'END\\n'; } > '%1'\n")
                    .arg(out)
                    .toUtf8());
        f.close();
        QFile::Permissions p = QFile::ReadOwner | QFile::WriteOwner;
        if (executable)
            p |= QFile::ExeOwner;
        QVERIFY(f.setPermissions(p));
    }

    static QString waitForFile(const QString &path)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 20000) {
            QFile f(path);
            if (f.open(QIODevice::ReadOnly)) {
                const QString text = QString::fromUtf8(f.readAll());
                if (text.endsWith("END\n"))
                    return text;
            }
            QTest::qWait(20);
        }
        return QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        m_savedPath = qgetenv("PATH");
        makeProgram("a", "firefox");
        makeProgram("b", "xdg-open");
        makeProgram("b", "firefox");
        makeProgram("c", "opera");
        makeProgram("c", "iexplore");
        QVERIFY(QDir().mkpath(dir("d/xdg-open"))); // a directory, not a program
        makeProgram("e", "konqueror", false);
        makeProgram("cwd", "xdg-open");
    }

    void cleanupTestCase() { qputenv("PATH", m_savedPath); }

    void findWebBrowser_data()
    {
        QTest::addColumn<QString>("path");  // folder names joined by ":", "<unset>" for none
        QTest::addColumn<QString>("found"); // folder/name, or empty
        QTest::addRow("xdg-open before firefox whatever the order") << "a:b"
                                                                    << "b/xdg-open";
        QTest::addRow("xdg-open first folder") << "b:a"
                                               << "b/xdg-open";
        QTest::addRow("earlier folder wins") << "a:c:b"
                                             << "b/xdg-open";
        QTest::addRow("firefox in two folders") << "a:c"
                                                << "a/firefox";
        QTest::addRow("firefox in two folders, other order") << "c:a"
                                                             << "a/firefox";
        QTest::addRow("opera before iexplore") << "c"
                                               << "c/opera";
        QTest::addRow("a directory does not count") << "d:c"
                                                    << "c/opera";
        QTest::addRow("not executable still found") << "e:c"
                                                    << "e/konqueror";
        QTest::addRow("empty entries skipped") << "::c:"
                                               << "c/opera";
        QTest::addRow("trailing slash") << "c/"
                                        << "c/opera";
        QTest::addRow("empty PATH") << ""
                                    << "";
        QTest::addRow("unset PATH") << "<unset>"
                                    << "";
        QTest::addRow("nothing there") << "d"
                                       << "";
        QTest::addRow("current directory not searched") << "f"
                                                        << "";
    }
    void findWebBrowser()
    {
        QFETCH(QString, path);
        QFETCH(QString, found);
        if (path == "<unset>") {
            qunsetenv("PATH");
        } else {
            QStringList dirs;
            for (const QString &d : path.split(':'))
                dirs << (d.isEmpty() ? QString() : dir(d));
            qputenv("PATH", dirs.join(':').toUtf8());
        }
        const QString savedCwd = QDir::currentPath();
        QDir::setCurrent(dir("cwd"));
        QString browser = "x";
        QString pattern;
        const bool ok = FindWebBrowser(browser, pattern);
        QDir::setCurrent(savedCwd);
        qputenv("PATH", m_savedPath);
        QCOMPARE(pattern, QStringLiteral("%s"));
        QCOMPARE(ok, !found.isEmpty());
        if (found.isEmpty()) {
            QVERIFY(browser.isEmpty());
        } else {
            const QString expected = dir(found.section('/', 0, 0)) + "/" + found.section('/', 1);
            QCOMPARE(browser, expected);
        }
    }

    void openWebPage_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addRow("plain") << "https://en.wikipedia.org/wiki/Iron";
        QTest::addRow("blank in the address") << "https://en.wikipedia.org/wiki/Marie Curie";
        QTest::addRow("two blanks and shell characters") << "http://x/a  b;$(touch PWNED) `id` 'q' \"d\" *";
        QTest::addRow("empty") << "";
    }
    void openWebPage()
    {
        QFETCH(QString, url);
        const QString out = dir("out-b-xdg-open");
        QFile::remove(out);
        qputenv("PATH", (dir("a") + ":" + dir("b")).toUtf8());
        const QString savedCwd = QDir::currentPath();
        QDir::setCurrent(m_tmp.path());
        const bool ok = OpenWebPage(url);
        qputenv("PATH", m_savedPath);
        QVERIFY(ok);
        const QString text = waitForFile(out);
        QDir::setCurrent(savedCwd);
        QCOMPARE(text, "1\n" + url + "\nEND\n");
        QVERIFY(!QFile::exists(dir("PWNED")));
        QVERIFY(!QFile::exists(dir("cwd/PWNED")));
    }

    void openWithoutBrowser()
    {
        qputenv("PATH", dir("d").toUtf8());
        const bool ok = OpenWebPage("https://example.org/");
        qputenv("PATH", m_savedPath);
        QVERIFY(!ok);
    }

    void openUnstartable()
    {
        // Found (a file named konqueror) but it cannot run: nothing started, false.
        qputenv("PATH", dir("e").toUtf8());
        const bool ok = OpenWebPage("https://example.org/");
        qputenv("PATH", m_savedPath);
        QVERIFY(!ok);
    }
};

QUELVARA_TEST_MAIN(TestUtils)
#include "tst_uUtils.moc"
