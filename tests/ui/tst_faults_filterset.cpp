// Filter-set files as large as a filter set may be, larger ones, ones that claim a huge count
// or hold binary junk, opened through the filter page with "Add filter set...": each load
// returns, shows only the messages the filter code defines (and a bounded number of them),
// and the filters already held stay in front.
#include "testfixtures.h"
#include "testmain.h"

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

// Exactly `size` bytes: `bytes`, then `line` repeated (the last copy cut).
QByteArray padTo(QByteArray bytes, qint64 size, const QByteArray &line)
{
    bytes.reserve(int(size + line.size()));
    while (bytes.size() < size)
        bytes += line;
    bytes.truncate(int(size));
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
    hoLargestCount,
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
        return padTo(kOneEntry, FilterSet::MaxFileSize,
                     "; a comment that fills the file to sixteen megabytes.......\n");
    case hoOtherSection:
        return padTo(kOneEntry + "[Other]\n", FilterSet::MaxFileSize, "Kind0=1\n");
    case hoHugeValue:
        return padTo("[FilterSet]\nCount=2\nKind0=3\nMin0=1\nMax0=2\nDispUnknow0=0\nKind1=1\nMin1=",
                     FilterSet::MaxFileSize, "x");
    case hoOneLine:
        return padTo(QByteArray(), FilterSet::MaxFileSize, "Kind0=1 ");
    case hoTooLarge:
        return padTo(kOneEntry, FilterSet::MaxFileSize + 1, "; padding\n");
    case hoHugeCount:
        return "[FilterSet]\nCount=2000000000\n";
    case hoHugeCountEnds:
        return "[FilterSet]\nCount=2000000000\nKind0=3\nMin0=1\nMax0=2\nDispUnknow0=0\n"
               "Kind1999999999=1\nMin1999999999=5\nMax1999999999=6\n";
    case hoHugeCountBeyond:
        return "[FilterSet]\nCount=2000000000\nKind0=3\nMin0=1\nMax0=2\nDispUnknow0=0\n"
               "Kind2000000000=1\nKind99999999999=1\n";
    case hoLargestCount:
        return "[FilterSet]\nCount=10000\n";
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
        QRegularExpression(QStringLiteral("^The file .+ is larger than 16 MB, too large for a filter set\\. "
                                          "Nothing was loaded\\.$")),
        QRegularExpression(
            QStringLiteral("^The filter set counts \\d+ filters, more than the 10000 a filter set "
                           "can hold\\. Nothing was loaded\\.$")),
        QRegularExpression(QStringLiteral("^.+ is not a text file in UTF-8$")),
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

        QTest::addRow("16 MB of comments after one entry")
            << int(hoComments) << QStringList{melting} << QStringList();
        QTest::addRow("16 MB of lines outside the section")
            << int(hoOtherSection) << QStringList{melting} << QStringList();
        QTest::addRow("16 MB in one value")
            << int(hoHugeValue) << QStringList{melting}
            << QStringList{
                   QStringLiteral("Error at index 1: Min1 is not a number (\"%1...\"). Loading stopped "
                                  "here.")
                       .arg(QString(40, QLatin1Char('x')))};
        QTest::addRow("16 MB without a line break") << int(hoOneLine) << QStringList() << QStringList();
        QTest::addRow("larger than a filter set can be")
            << int(hoTooLarge) << QStringList()
            << QStringList{
                   QStringLiteral("The file %1 is larger than 16 MB, too large for a filter set. Nothing "
                                  "was loaded.")
                       .arg(m_dir.filePath(QStringLiteral("hostile.qflt")))};

        const QStringList tooMany{QStringLiteral("The filter set counts 2000000000 filters, more than the "
                                                 "10000 a filter set can hold. Nothing was "
                                                 "loaded.")};
        QTest::addRow("Count=2000000000 and no entry") << int(hoHugeCount) << QStringList() << tooMany;
        QTest::addRow("Count=2000000000 with the first and the last entry")
            << int(hoHugeCountEnds) << QStringList() << tooMany;
        QTest::addRow("Count=2000000000 with entries beyond it")
            << int(hoHugeCountBeyond) << QStringList() << tooMany;
        QStringList missing;
        for (int i = 0; i < FilterSet::MaxIndexErrors; ++i)
            missing << QStringLiteral("Error at index %1").arg(i);
        QTest::addRow("Count=10000 and no entry")
            << int(hoLargestCount) << QStringList()
            << (QStringList(missing) << QStringLiteral(
                    "Error at index 10: 9990 more entries up to index 9999 are "
                    "missing or invalid and were skipped."));

        QTest::addRow("binary junk") << int(hoJunk) << any << any;
        QTest::addRow("binary junk after a valid entry") << int(hoJunkAfterEntry) << any << any;
        QTest::addRow("filter-set characters at random") << int(hoIniJunk) << any << any;
        QTest::addRow("NUL bytes") << int(hoNul) << QStringList()
                                   << QStringList{m_dir.filePath(QStringLiteral("hostile.qflt")) +
                                                  QStringLiteral(" is not a text file in UTF-8")};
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
