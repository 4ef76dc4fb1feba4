#include "testmain.h"

#include "data/uElements.h"
#include "data/uExport.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <unistd.h>

namespace {

using testsupport::readAll;
using testsupport::writeAll;

QStringList datFiles(const QString &folder)
{
    return QDir(folder).entryList({"*.dat"}, QDir::Files, QDir::Name);
}

// Every file of the folder with its bytes.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    for (const QString &name : datFiles(folder))
        files.insert(name, readAll(folder + name));
    return files;
}

} // namespace

class TestExport : public QObject
{
    Q_OBJECT
private slots:
    // One export that the tests which only read the files share.
    void initTestCase()
    {
        QVERIFY(m_prefix.isValid());
        m_folder = m_prefix.path() + "/datas/";
        QCOMPARE(ExportElementData(m_folder), QString());
    }

    void writesOneFilePerElement()
    {
        const QStringList files = datFiles(m_folder);
        QCOMPARE(files.size(), 112);
        QSet<QString> expected;
        for (int i = 0; i < ElementCount; ++i)
            expected.insert(ElementTable()[i].ShortName + ".dat");
        QCOMPARE(QSet<QString>(files.begin(), files.end()), expected);
        QVERIFY(files.contains("H.dat"));
        QVERIFY(files.contains("Cn.dat"));
    }

    void createsMissingFoldersAboveDatas()
    {
        QTemporaryDir root;
        const QString folder = root.path() + "/not/yet/there/datas/";
        QCOMPARE(ExportElementData(folder), QString());
        QCOMPARE(datFiles(folder).size(), 112);
    }

    void hydrogenFileByteForByte()
    {
        // The free texts come from the table; layout, order and every number are fixed.
        const TElement &h = ElementTable()[0];
        QCOMPARE(h.ShortName, QString("H"));
        const QByteArray expected = "[Global]\n"
                                    "Number=1\n"
                                    "ShortName=H\n"
                                    "CAS=1333-74-0\n"
                                    "Name=Hydrogen\n"
                                    "Bloc=s\n"
                                    "Family=Non-metal\n"
                                    "Wikipedia=" +
                                    h.Wikipedia.toUtf8() +
                                    "\n"
                                    "\n"
                                    "[History]\n"
                                    "Year=1766\n"
                                    "Discoverer=" +
                                    h.Discoverer.toUtf8() +
                                    "\n"
                                    "Etymology=" +
                                    h.Etymology.toUtf8() +
                                    "\n"
                                    "\n"
                                    "[Values]\n"
                                    "MeltingPoint=14.01\n"
                                    "BoilingPoint=20.28\n"
                                    "Mass=1.00794\n"
                                    "CovalentRadius=31\n"
                                    "VanDerWaalsRadius=120\n"
                                    "ElectronicAffinity=0.754204\n"
                                    "Electronegativity=2.2\n"
                                    "ElectronicConf=1s1\n"
                                    "FirstIonistionEnergy=1312\n"
                                    "SecondIonisationEnergy=-1\n"
                                    "ThirdIonisationEnergy=-1\n";
        QCOMPARE(readAll(m_folder + "H.dat"), expected);
        QVERIFY(!h.Discoverer.isEmpty());
        QVERIFY(h.Wikipedia.startsWith(QLatin1String(WikipediaBaseAddress)));
    }

    void valuesPerElement_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("line");
        QTest::addRow("antiquity: empty discoverer") << "C.dat" << QByteArray("\nDiscoverer=\n");
        QTest::addRow("antiquity: year 0") << "C.dat" << QByteArray("\nYear=0\n");
        QTest::addRow("no discoverer recorded") << "Rf.dat" << QByteArray("\nDiscoverer=\n");
        QTest::addRow("whole-number mass") << "Tc.dat" << QByteArray("\nMass=98\n");
        QTest::addRow("unknown melting point") << "Cn.dat" << QByteArray("\nMeltingPoint=0\n");
        QTest::addRow("unknown ionisation energy") << "Cn.dat" << QByteArray("\nFirstIonistionEnergy=0\n");
        QTest::addRow("unknown electronegativity") << "He.dat" << QByteArray("\nElectronegativity=-1\n");
        QTest::addRow("negative affinity") << "N.dat" << QByteArray("\nElectronicAffinity=-0.07\n");
        QTest::addRow("family with blank") << "He.dat" << QByteArray("\nFamily=Noble gas\n");
        QTest::addRow("f block") << "Ce.dat" << QByteArray("\nBloc=f\n");
        QTest::addRow("two-digit number") << "Cn.dat" << QByteArray("[Global]\nNumber=112\nShortName=Cn\n");
        QTest::addRow("several discoverers")
            << "He.dat" << QByteArray("\nDiscoverer=" + ElementTable()[1].Discoverer.toUtf8() + "\n");
    }
    void valuesPerElement()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, line);
        const QByteArray bytes = readAll(m_folder + file);
        QVERIFY2(bytes.contains(line), bytes.constData());
    }

    void secondRunGivesIdenticalFiles()
    {
        QTemporaryDir prefix;
        const QString folder = prefix.path() + "/datas/";
        QCOMPARE(ExportElementData(folder), QString());
        const auto first = snapshot(folder);
        QCOMPARE(ExportElementData(folder), QString());
        QCOMPARE(snapshot(folder), first);
    }

    void handAddedKeysSurviveAndExportedKeysAreReplacedInPlace()
    {
        QTemporaryDir prefix;
        const QString folder = prefix.path() + "/datas/";
        QCOMPARE(ExportElementData(folder), QString());
        const QByteArray original = readAll(folder + "Fe.dat");

        // A key of our own in an exported section, a section of our own, and a changed value.
        QByteArray edited = original;
        edited.replace("\n[History]\n", "Remark=my own note\n\n[History]\n");
        edited.replace("ShortName=Fe\n", "ShortName=XX\n");
        edited += "\n[Notes]\nSeen=yes\n";
        QVERIFY(writeAll(folder + "Fe.dat", edited));

        QCOMPARE(ExportElementData(folder), QString());
        QByteArray expected = original;
        expected.replace("\n[History]\n", "Remark=my own note\n\n[History]\n");
        expected += "\n[Notes]\nSeen=yes\n";
        QCOMPARE(readAll(folder + "Fe.dat"), expected);
    }

    void prefixThatIsAFileReportsOneErrorAndWritesNothing()
    {
        QTemporaryDir root;
        const QString blocker = root.path() + "/prefix";
        QVERIFY(writeAll(blocker, "not a folder"));
        const QString folder = blocker + "/datas/";

        const QString error = ExportElementData(folder);
        QVERIFY(!error.isEmpty());
        QVERIFY2(error.contains(folder), qPrintable(error));
        QVERIFY2(!error.endsWith(": "), qPrintable(error)); // a reason follows the path
        QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList({"prefix"}));
        QCOMPARE(readAll(blocker), QByteArray("not a folder"));
    }

    void readOnlyPrefixReportsOneErrorAndWritesNothing()
    {
        if (::geteuid() == 0)
            QSKIP("permissions do not stop root");
        QTemporaryDir root;
        const QString prefix = root.path() + "/prefix";
        QVERIFY(QDir().mkpath(prefix));
        QVERIFY(QFile::setPermissions(prefix, QFile::ReadOwner | QFile::ExeOwner));
        const QString error = ExportElementData(prefix + "/datas/");
        QFile::setPermissions(prefix, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!error.isEmpty());
        QVERIFY2(error.contains(prefix + "/datas/"), qPrintable(error));
        QVERIFY(QDir(prefix).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }

    void unwritableFirstFileStopsBeforeAnyFile()
    {
        QTemporaryDir prefix;
        const QString folder = prefix.path() + "/datas/";
        QVERIFY(QDir().mkpath(folder + "H.dat")); // a folder where the first file belongs
        const QString error = ExportElementData(folder);
        QVERIFY2(error.contains(folder + "H.dat"), qPrintable(error));
        QVERIFY(datFiles(folder).isEmpty());
    }

    void failureStopsAtThatElementAndKeepsEarlierFiles()
    {
        QTemporaryDir prefix;
        const QString folder = prefix.path() + "/datas/";
        QVERIFY(QDir().mkpath(folder + "Li.dat"));
        const QString error = ExportElementData(folder);
        QVERIFY2(error.contains(folder + "Li.dat"), qPrintable(error));
        QCOMPARE(datFiles(folder), QStringList({"H.dat", "He.dat"}));
    }

private:
    QTemporaryDir m_prefix;
    QString m_folder;
};

QUELVARA_TEST_MAIN(TestExport)
#include "tst_uExport.moc"
