// Filter-set files that are huge, claim a huge count or hold binary junk, opened through the
// filter page with "Add filter set...": each load returns, shows only the messages the filter
// code defines (and a bounded number of them), and the filters already held stay in front.
#include "testmain.h"
#include "testfixtures.h"

#include "faultsupport.h"

#include "data/uElemListClass.h"
#include "data/uFilterSet.h"
#include "data/uIniDocument.h"
#include "ui/frmFilterPage.h"
#include "ui/frmTable.h"
#include "ui/uDialogs.h"

#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTreeWidget>

#include <memory>

namespace {

constexpr qint64 MB = 1024 * 1024;

using testsupport::filter;

QString describe(const TFilter &f)
{
    return QStringLiteral("%1:%2..%3:%4").arg(int(f.Kind)).arg(f.Min).arg(f.Max).arg(f.DispUnknow);
}

QStringList describeFilters()
{
    QStringList parts;
    for (int i = 0; i < ElemList->FilterCount(); ++i) {
        TFilter f;
        ElemList->GetFilter(i, f);
        parts << describe(f);
    }
    return parts;
}

QByteArray padTo(QByteArray bytes, qint64 size, const QByteArray &line)
{
    bytes.reserve(int(size + line.size()));
    while (bytes.size() < size)
        bytes += line;
    return bytes;
}

QByteArray randomBytes(quint32 seed, int size)
{
    QRandomGenerator rng(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(rng.bounded(256));
    return bytes;
}

// Random lines built from the characters a filter set is made of, so that keys, values and
// section headers turn up among the junk.
QByteArray iniLikeJunk(quint32 seed, int size)
{
    static const char alphabet[] = "[]=;#\n\r \tKindMaxMinDispUnknowCountFilterSet0123456789.-e+\xff";
    QRandomGenerator rng(seed);
    QByteArray bytes("[FilterSet]\nCount=40\n");
    while (bytes.size() < size)
        bytes += alphabet[rng.bounded(int(sizeof alphabet - 1))];
    return bytes;
}

enum THostile {
    hoComments,
    hoOtherSection,
    hoHugeValue,
    hoOneLine,
    hoTooLarge,
    hoHugeCount,
    hoHugeCountEnds,
    hoHugeCountBeyond,
    hoJunk,
    hoJunkAfterEntry,
    hoIniJunk,
    hoNul,
    hoNulInEntries,
};

const QByteArray kOneEntry = "[FilterSet]\nCount=1\nKind0=3\nMin0=1\nMax0=2\nDispUnknow0=0\n";

QByteArray hostileContent(THostile content)
{
    switch (content) {
    case hoComments:
        return padTo(kOneEntry, 50 * MB, "; a comment that fills the file to fifty megabytes.........\n");
    case hoOtherSection:
        return padTo(kOneEntry + "[Other]\n", 50 * MB, "Kind0=1\n");
    case hoHugeValue:
        return padTo("[FilterSet]\nCount=2\nKind0=3\nMin0=1\nMax0=2\nDispUnknow0=0\nKind1=1\nMin1=", 50 * MB,
                     "x");
    case hoOneLine:
        return padTo(QByteArray(), 50 * MB, "Kind0=1 ");
    case hoTooLarge:
        return padTo(kOneEntry, IniDocument::MaxFileSize + 1, "; padding\n");
    case hoHugeCount:
        return "[FilterSet]\nCount=2000000000\n";
    case hoHugeCountEnds:
        return "[FilterSet]\nCount=2000000000\nKind0=3\nMin0=1\nMax0=2\nDispUnknow0=0\n"
               "Kind1999999999=1\nMin1999999999=5\nMax1999999999=6\n";
    case hoHugeCountBeyond:
        return "[FilterSet]\nCount=2000000000\nKind0=3\nMin0=1\nMax0=2\nDispUnknow0=0\n"
               "Kind2000000000=1\nKind99999999999=1\n";
    case hoJunk:
        return randomBytes(1, 4 * int(MB));
    case hoJunkAfterEntry:
        return kOneEntry + randomBytes(2, 4 * int(MB));
    case hoIniJunk:
        return iniLikeJunk(3, 2 * int(MB));
    case hoNul:
        return QByteArray(int(MB), '\0');
    case hoNulInEntries: {
        static const char text[] = "[FilterSet]\nCount=2\nKind0=3\0\nMin0=1\nMax0=\0\nKind1=1\n";
        return QByteArray(text, int(sizeof text) - 1);
    }
    }
    return QByteArray();
}

// The texts the filter code shows while loading a set.
bool isFilterMessage(const QString &m)
{
    static const QRegularExpression forms[] = {
        QRegularExpression(QStringLiteral("^Error at index \\d+$")),
        QRegularExpression(
            QStringLiteral("^Error at index \\d+: .{1,20} is not a number \\(\".{0,40}(\\.\\.\\.)?\"\\)\\. "
                           "Loading stopped here\\.$"),
            QRegularExpression::DotMatchesEverythingOption),
        QRegularExpression(QStringLiteral("^Error at index \\d+: \\d+ more entries up to index \\d+ are "
                                          "missing or invalid and were skipped\\.$")),
        QRegularExpression(QStringLiteral("^Unable to read the filter set .+: .+$"),
                           QRegularExpression::DotMatchesEverythingOption),
    };
    for (const QRegularExpression &re : forms)
        if (re.match(m).hasMatch())
            return true;
    return false;
}

} // namespace

class TestFaultsFilterSet : public QObject
{
    Q_OBJECT

    std::unique_ptr<TTableForm> m_form;
    TFilterPage *m_page = nullptr;
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_form = testsupport::openMainWindow();
        QVERIFY(m_form);
        m_page = m_form->filterPage();
    }

    void cleanupTestCase()
    {
        m_form.reset();
        ElemList->ClearFilters();
    }

    void hostileFiles_data()
    {
        QTest::addColumn<int>("content");          // a THostile value; built when the row runs
        QTest::addColumn<QStringList>("added");    // the filters the file adds; "*" any
        QTest::addColumn<QStringList>("messages"); // exactly these; "*" any of the filter texts

        const QString melting = describe(filter(fkMeltingPoint, 1, 2, false));
        const QStringList any{QStringLiteral("*")};

        QTest::addRow("50 MB of comments after one entry")
            << int(hoComments) << QStringList{melting} << QStringList();
        QTest::addRow("50 MB of lines outside the section")
            << int(hoOtherSection) << QStringList{melting} << QStringList();
        QTest::addRow("50 MB in one value")
            << int(hoHugeValue) << QStringList{melting}
            << QStringList{
                   QStringLiteral("Error at index 1: Min1 is not a number (\"%1...\"). Loading stopped "
                                  "here.")
                       .arg(QString(40, QLatin1Char('x')))};
        QTest::addRow("50 MB without a line break") << int(hoOneLine) << QStringList() << QStringList();
        QTest::addRow("larger than a filter set can be") << int(hoTooLarge) << QStringList() << any;

        QStringList missing;
        for (int i = 0; i < FilterSet::MaxIndexErrors; ++i)
            missing << QStringLiteral("Error at index %1").arg(i);
        QTest::addRow("Count=2000000000 and no entry")
            << int(hoHugeCount) << QStringList()
            << (QStringList(missing) << QStringLiteral(
                    "Error at index 10: 1999999990 more entries up to index "
                    "1999999999 are missing or invalid and were skipped."));
        QStringList gap;
        for (int i = 1; i <= FilterSet::MaxIndexErrors; ++i)
            gap << QStringLiteral("Error at index %1").arg(i);
        QTest::addRow("Count=2000000000 with the first and the last entry")
            << int(hoHugeCountEnds) << QStringList{melting, describe(filter(fkMass, 5, 6, true))}
            << (QStringList(gap) << QStringLiteral("Error at index 11: 1999999988 more entries up to index "
                                                   "1999999998 are missing or invalid and were skipped."));
        QTest::addRow("Count=2000000000 with entries beyond it")
            << int(hoHugeCountBeyond) << QStringList{melting}
            << (QStringList(gap) << QStringLiteral("Error at index 11: 1999999989 more entries up to index "
                                                   "1999999999 are missing or invalid and were skipped."));

        QTest::addRow("binary junk") << int(hoJunk) << any << any;
        QTest::addRow("binary junk after a valid entry") << int(hoJunkAfterEntry) << any << any;
        QTest::addRow("filter-set characters at random") << int(hoIniJunk) << any << any;
        QTest::addRow("NUL bytes") << int(hoNul) << QStringList() << QStringList();
        QTest::addRow("NUL bytes inside the entries") << int(hoNulInEntries) << any << any;
    }

    void hostileFiles()
    {
        QFETCH(int, content);
        QFETCH(QStringList, added);
        QFETCH(QStringList, messages);
        testsupport::LogCapture log;
        const QString name = m_dir.filePath(QStringLiteral("hostile.qflt"));
        QVERIFY(testsupport::writeAll(name, hostileContent(THostile(content))));

        // What the user held before.
        m_page->btnClearFilterSetClick();
        ElemList->AddFilter(filter(fkMass, 10, 20, true));
        ElemList->AddFilter(filter(fkBoilingPoint, 100, 200, false));
        m_page->RefreshFilterList();
        const QStringList held = describeFilters();
        Dialogs::clearShownMessages();

        Dialogs::queueFileName(name);
        m_page->btnAddFilterSet->click();
        QFile::remove(name);

        const QStringList now = describeFilters();
        QCOMPARE(now.mid(0, held.size()), held);
        if (added != QStringList{QStringLiteral("*")})
            QCOMPARE(now.mid(held.size()), added);
        QCOMPARE(m_page->lvFilters->topLevelItemCount(), now.size());

        const QStringList shown = Dialogs::shownMessages();
        if (messages != QStringList{QStringLiteral("*")})
            QCOMPARE(shown, messages);
        for (const QString &m : shown)
            QVERIFY2(isFilterMessage(m), qPrintable(m.left(300)));
        // Index errors one by one up to the limit, one summary, one stop or read error.
        QVERIFY2(shown.size() <= FilterSet::MaxIndexErrors + 3, qPrintable(QString::number(shown.size())));
        m_page->btnClearFilterSetClick();
    }
};

QUELVARA_TEST_MAIN(TestFaultsFilterSet)
#include "tst_faults_filterset.moc"
