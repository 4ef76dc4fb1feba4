#include "testmain.h"

#include "base/uInit.h"
#include "base/uManual.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

const QString kSourceDir = QStringLiteral(QUELVARA_SOURCE_DIR);
const QString kManualInSource = QDir::cleanPath(kSourceDir + QStringLiteral("/doc/manual.html"));

bool writeFile(const QString &path, const QByteArray &bytes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QString readManual()
{
    QFile f(kManualInSource);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

} // namespace

class TestManual : public QObject
{
    Q_OBJECT

    QTemporaryDir m_tmp;
    QByteArray m_savedPath;

    QString tmp(const QString &name) const { return m_tmp.path() + QLatin1Char('/') + name; }

    // A fake browser named xdg-open in `folder`: it writes its argument count and its
    // arguments, one per line, then END, to `out`.
    void makeBrowser(const QString &folder, const QString &out)
    {
        const QString script =
            QStringLiteral("#!/bin/sh\n"
                           "{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; "
                           "done; printf 'END\\n'; } > '%1'\n")
                .arg(out);
        const QString path = folder + QStringLiteral("/xdg-open");
        QVERIFY(writeFile(path, script.toUtf8()));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    static QString waitForFile(const QString &path)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 20000) {
            QFile f(path);
            if (f.open(QIODevice::ReadOnly)) {
                const QString text = QString::fromUtf8(f.readAll());
                if (text.endsWith(QLatin1String("END\n")))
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
        // The layouts used by ManualPathFor: an installed prefix and a source tree.
        QVERIFY(writeFile(tmp("prefix/share/doc/quelvara/manual.html"), "installed"));
        QVERIFY(writeFile(tmp("src/doc/manual.html"), "source"));
        QVERIFY(QDir().mkpath(tmp("empty")));
        QVERIFY(QDir().mkpath(tmp("prefix/bin")));
        // A folder where the installed file should be.
        QVERIFY(QDir().mkpath(tmp("dirprefix/share/doc/quelvara/manual.html")));
    }

    void cleanup() { qputenv("PATH", m_savedPath); }

    void manualPathFor_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        const QString installed = tmp("prefix/share/doc/quelvara/manual.html");
        const QString source = tmp("src/doc/manual.html");
        QTest::addRow("installed copy first") << tmp("prefix/") << tmp("src") << installed;
        QTest::addRow("installed, no source") << tmp("prefix/") << tmp("empty") << installed;
        QTest::addRow("prefix without slash") << tmp("prefix") << tmp("src") << installed;
        QTest::addRow("prefix from bin/..") << tmp("prefix/bin/../") << tmp("src") << installed;
        QTest::addRow("not installed: source") << tmp("empty/") << tmp("src") << source;
        QTest::addRow("empty prefix: source") << QString() << tmp("src") << source;
        QTest::addRow("folder, not file: source") << tmp("dirprefix/") << tmp("src") << source;
        QTest::addRow("neither") << tmp("empty/") << tmp("empty") << QString();
        QTest::addRow("nothing given") << QString() << QString() << QString();
        QTest::addRow("missing folders") << tmp("nowhere/") << tmp("nowhere") << QString();
    }

    void manualPathFor()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, source);
        QFETCH(QString, expected);
        QCOMPARE(ManualPathFor(prefix, source), expected);
    }

    void manualPathInBuildTree()
    {
        // Run from the build tree, the prefix is the build folder, which holds no installed
        // manual: a developer build uses the copy in the source tree, a release build
        // knows no source tree.
        const QString installed = GetInstallPrefix() + QStringLiteral("share/doc/quelvara/manual.html");
        QVERIFY2(!QFileInfo(installed).exists(), qPrintable(installed));
        QVERIFY(QFileInfo(kManualInSource).isFile());
#ifdef QUELVARA_SOURCE_MANUAL
        QCOMPARE(ManualPath(), kManualInSource);
#else
        QCOMPARE(ManualPath(), QString());
        testsupport::LogCapture log;
        QVERIFY(!OpenManual());
        QVERIFY(log.text().contains(QLatin1String("*** ERROR: uManual.OpenManual: can't find the manual")));
#endif
    }

    void openManualPassesFileUrl()
    {
#ifndef QUELVARA_SOURCE_MANUAL
        QSKIP("built without the source-tree manual: no manual to open from the build tree");
#endif
        const QString bin = tmp("browser");
        const QString out = tmp("browser-out");
        QFile::remove(out);
        makeBrowser(bin, out);
        qputenv("PATH", bin.toLocal8Bit());

        const QString path = ManualPath();
        QVERIFY(!path.isEmpty());
        QVERIFY(OpenManual());
        const QString recorded = waitForFile(out);
        QCOMPARE(recorded, QStringLiteral("1\nfile://") + path + QStringLiteral("\nEND\n"));
    }

    void openManualWithoutBrowserFails()
    {
        qputenv("PATH", tmp("empty").toLocal8Bit());
        QVERIFY(!OpenManual());
    }

    void manualIsWellFormed()
    {
        const QString text = readManual();
        QVERIFY(!text.isEmpty());
        QVERIFY(text.startsWith(QLatin1String("<!DOCTYPE html>")));

        // Written as XML-clean HTML, so a strict reader must get through it; collect the
        // ids, the links to them and the headings on the way.
        QXmlStreamReader xml(text);
        QSet<QString> ids;
        QStringList anchors;
        QStringList headings;
        QString heading;
        bool inHeading = false;
        int elements = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                ++elements;
                const QString id = xml.attributes().value(QLatin1String("id")).toString();
                if (!id.isEmpty()) {
                    QVERIFY2(!ids.contains(id), qPrintable(QStringLiteral("duplicate id ") + id));
                    ids.insert(id);
                }
                const QString href = xml.attributes().value(QLatin1String("href")).toString();
                if (href.startsWith(QLatin1Char('#')))
                    anchors << href.mid(1);
                if (xml.name() == QLatin1String("h2")) {
                    inHeading = true;
                    heading.clear();
                }
            } else if (xml.isCharacters() && inHeading) {
                heading += xml.text();
            } else if (xml.isEndElement() && xml.name() == QLatin1String("h2")) {
                inHeading = false;
                headings << heading.simplified();
            }
        }
        QVERIFY2(!xml.hasError(),
                 qPrintable(QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString())));
        QVERIFY(elements > 100);
        for (const QString &anchor : qAsConst(anchors))
            QVERIFY2(ids.contains(anchor), qPrintable(QStringLiteral("link to missing #") + anchor));

        const QStringList sections = {QStringLiteral("Getting started"),
                                      QStringLiteral("The periodic table tab"),
                                      QStringLiteral("Picture and printing of the table"),
                                      QStringLiteral("The List tab"),
                                      QStringLiteral("The Elements database tab"),
                                      QStringLiteral("The Charts tab"),
                                      QStringLiteral("The Filters tab"),
                                      QStringLiteral("The molar mass calculator"),
                                      QStringLiteral("Units"),
                                      QStringLiteral("The discoverer list"),
                                      QStringLiteral("The quiz"),
                                      QStringLiteral("Colour options"),
                                      QStringLiteral("Console window and Heap Status"),
                                      QStringLiteral("Files and folders"),
                                      QStringLiteral("Keyboard")};
        QCOMPARE(headings, sections);
    }

    void manualContent_data()
    {
        QTest::addColumn<QString>("needle");
        // The rules a user relies on are spelled out.
        QTest::addRow("filter rule") << QStringLiteral(
            "A filter hides the elements whose known value lies inside its range");
        QTest::addRow("filter help line")
            << QStringLiteral("Elements whose value lies inside a filter's range are hidden.");
        QTest::addRow("not liquid") << QStringLiteral("Why \"Not Liquid\" cannot be added.");
        QTest::addRow("filter file") << QStringLiteral("Kind0=3");
        QTest::addRow("range example") << QStringLiteral("<code>1-10;12</code>");
        QTest::addRow("formula error") << QStringLiteral("-- Erreur au caractère");
        QTest::addRow("formula total") << QStringLiteral("Résultat final : 18.01528");
        QTest::addRow("brackets") << QStringLiteral("Brackets are not supported.");
        QTest::addRow("pictures folder") << QStringLiteral("~/.quelvara/pics");
        QTest::addRow("picture name") << QStringLiteral("<code>Fe.gif</code>");
        QTest::addRow("units file") << QStringLiteral("<code>~/.quelvara/db/settings.ini</code>");
        QTest::addRow("electronvolt") << QStringLiteral("1 eV = 96.48533212 kJ/mol");
        QTest::addRow("installed manual") << QStringLiteral("share/doc/quelvara/manual.html");
        QTest::addRow("quiz scores") << QStringLiteral("<code>~/.quelvara/db/quiz.ini</code>");
    }

    void manualContent()
    {
        QFETCH(QString, needle);
        // Line breaks of the HTML source are blanks to the reader.
        QVERIFY2(readManual().simplified().contains(needle), qPrintable(needle));
    }

    void manualHasNoDraftMarks_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addRow("todo") << QStringLiteral("(?i)\\b(todo|fixme|xxx)\\b");
        QTest::addRow("placeholder") << QStringLiteral("(?i)lorem ipsum");
    }

    void manualHasNoDraftMarks()
    {
        QFETCH(QString, pattern);
        const QRegularExpression re(pattern);
        QVERIFY(re.isValid());
        const QRegularExpressionMatch m = re.match(readManual());
        QVERIFY2(!m.hasMatch(), qPrintable(m.captured(0)));
    }
};

QUELVARA_TEST_MAIN(TestManual)
#include "tst_uManual.moc"
