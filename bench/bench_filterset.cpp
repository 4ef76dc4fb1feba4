// Time of reading a large filter-set file with "Add filter set..." (FilterSet::Load: the
// INI document read, then its entries), for files of the largest size a filter set may
// have (16 MB) like those of tests/ui/tst_faults_filterset.cpp, one of distinct keys, the
// largest set (10,000 filters) alone and followed by distinct keys up to 16 MB. The row of 850,000 valid
// entries (50 MB, a file Load refuses) reads the bytes into an INI document and every entry from it as
// FilterSet::Read does: the cost of the document itself on a large input.
// Floor: the same file read into memory in one piece and its lines counted with memchr:
// the least that a reader of the lines must do.
//   ./bench/bench_filterset -iterations 3
// memory(): what the loaded document holds and the peak while it is loaded and read, per
// file, from VmRSS and VmHWM (/proc/self/status), as "memory:" lines. Each row alone:
//   ./bench/bench_filterset memory:"16 MB of Kind0=1 lines outside the section"
#include "bench/benchmain.h"
#include "data/uElemListClass.h"
#include "data/uFilterSet.h"
#include "data/uIniDocument.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

constexpr qint64 MB = 1024 * 1024;

enum TContent {
    coOtherSection,
    coComments,
    coHugeValue,
    coOneLine,
    coDistinctKeys,
    coLargestSetAlone,
    coLargestSet,
    coValidEntries,
    coContentCount
};

// The largest file and set a filter set may have (FilterSet::MaxFileSize, MaxFilters).
constexpr qint64 kLargestFile = 16 * MB;
constexpr int kLargestSet = 10000;

const QByteArray kOneEntry = "[FilterSet]\nCount=1\nKind0=3\nMin0=1\nMax0=2\nDispUnknow0=0\n";

const char *const kTags[coContentCount] = {
    "16 MB of Kind0=1 lines outside the section",
    "16 MB of comments after one entry",
    "16 MB in one value",
    "16 MB without a line break",
    "16 MB of distinct keys outside the section",
    "10,000 filters (the largest set)",
    "16 MB: 10,000 filters, then distinct keys",
    "850,000 valid entries (50 MB), document only",
};

// The entries of the file of valid entries: each takes about 60 bytes.
constexpr int kValidEntries = 850000;

// Entries each file adds.
constexpr int kAdded[coContentCount] = {1, 1, 1, 0, 1, kLargestSet, kLargestSet, kValidEntries};

// Exactly `size` bytes: `bytes`, then `line` repeated (the last copy cut).
QByteArray padTo(QByteArray bytes, qint64 size, const QByteArray &line)
{
    bytes.reserve(int(size + line.size()));
    while (bytes.size() < size)
        bytes += line;
    bytes.truncate(int(size));
    return bytes;
}

QByteArray validEntries(int count)
{
    QByteArray bytes = "[FilterSet]\nCount=" + QByteArray::number(count) + '\n';
    bytes.reserve(count * 64 + 32);
    char entry[128];
    for (int i = 0; i < count; ++i) {
        const int n = std::snprintf(entry, sizeof entry, "Kind%d=%d\nMin%d=%d\nMax%d=%d\nDispUnknow%d=%d\n",
                                    i, i % FilterKindIndexCount, i, i % 100, i, i % 100 + 50, i, i & 1);
        bytes.append(entry, n);
    }
    return bytes;
}

// Lines "Key<i>=1" after `bytes` up to `size`, in a section of their own.
QByteArray distinctKeys(QByteArray bytes, qint64 size)
{
    bytes += "[Other]\n";
    bytes.reserve(int(size + 64));
    char line[32];
    for (int i = 0; bytes.size() < size; ++i) {
        const int n = std::snprintf(line, sizeof line, "Key%d=1\n", i);
        bytes.append(line, n);
    }
    bytes.truncate(int(size));
    return bytes;
}

// What FilterSet::Read does with a document, for any number of entries: the count, the
// keys of the section, then the kind, bounds and display flag of every entry.
int readEntries(const IniDocument &doc)
{
    const QString section = QStringLiteral("FilterSet");
    const int count = doc.readInteger(section, QStringLiteral("Count"), 0);
    int present = 0;
    for (const QString &k : doc.keys(section))
        present += k.startsWith(QLatin1String("Kind"));
    int read = 0;
    for (int i = 0; i < count && present > 0; ++i) {
        const QString n = QString::number(i);
        if (doc.readInteger(section, QLatin1String("Kind") + n, -1) < 0)
            continue;
        bool ok = false;
        doc.readFloat(section, QLatin1String("Min") + n, 0.0, &ok);
        doc.readFloat(section, QLatin1String("Max") + n, 0.0, &ok);
        doc.readInteger(section, QLatin1String("DispUnknow") + n, 1);
        ++read;
    }
    return read;
}

QByteArray readFile(const QString &name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.read(f.size()) : QByteArray();
}

QByteArray content(TContent c)
{
    switch (c) {
    case coOtherSection:
        return padTo(kOneEntry + "[Other]\n", kLargestFile, "Kind0=1\n");
    case coComments:
        return padTo(kOneEntry, kLargestFile,
                     "; a comment that fills the file to sixteen megabytes.......\n");
    case coHugeValue:
        return padTo("[FilterSet]\nCount=2\nKind0=3\nMin0=1\nMax0=2\nDispUnknow0=0\nKind1=1\nMin1=",
                     kLargestFile, "x");
    case coOneLine:
        return padTo(QByteArray(), kLargestFile, "Kind0=1 ");
    case coDistinctKeys:
        return distinctKeys(kOneEntry, kLargestFile);
    case coLargestSetAlone:
        return validEntries(kLargestSet);
    case coLargestSet:
        return distinctKeys(validEntries(kLargestSet), kLargestFile);
    case coValidEntries:
        return validEntries(kValidEntries);
    case coContentCount:
        break;
    }
    return QByteArray();
}

// A line of /proc/self/status in kB ("VmRSS", "VmHWM"); -1 where there is none.
qint64 statusKb(const char *field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Sets VmHWM back to the current VmRSS (Linux 4.0 and later).
void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

void releaseFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace

class BenchFilterSet : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        for (int c = 0; c < coContentCount; ++c) {
            QFile f(fileName(c));
            QVERIFY(f.open(QIODevice::WriteOnly));
            const QByteArray bytes = content(TContent(c));
            QCOMPARE(f.write(bytes), qint64(bytes.size()));
        }
        releaseFreedMemory();
    }

    void memory_data()
    {
        QTest::addColumn<int>("content");
        for (int c = 0; c < coContentCount; ++c)
            QTest::newRow(kTags[c]) << c;
    }
    void memory()
    {
        QFETCH(int, content);
        const qint64 fileKb = QFileInfo(fileName(content)).size() / 1024;
        releaseFreedMemory();
        const qint64 before = statusKb("VmRSS");
        resetPeak();
        const bool peakReset = statusKb("VmHWM") <= before + 64;
        qint64 held = 0;
        {
            IniDocument doc;
            if (content == coValidEntries) {
                doc.parse(readFile(fileName(content)));
                held = statusKb("VmRSS") - before;
                QCOMPARE(readEntries(doc), kAdded[content]);
            } else {
                QVERIFY(doc.load(fileName(content)));
                held = statusKb("VmRSS") - before;
                TElemList list;
                const FilterSet::ReadResult r = FilterSet::Read(doc, list);
                QCOMPARE(r.Added, kAdded[content]);
            }
        }
        const qint64 peak = statusKb("VmHWM") - before;
        std::printf("memory: %-44s file %7lld kB, document holds %8lld kB (%5.2f x), peak %8lld kB "
                    "(%5.2f x)%s\n",
                    kTags[content], qlonglong(fileKb), qlonglong(held), double(held) / fileKb,
                    qlonglong(peak), double(peak) / fileKb,
                    peakReset ? "" : " (peak not reset: includes earlier rows)");
        std::fflush(stdout);
    }

    void loadFilterSet_data()
    {
        QTest::addColumn<int>("content");
        QTest::addColumn<bool>("isFloor");
        for (int c = 0; c < coContentCount; ++c)
            BENCH_PAIR(kTags[c], c);
    }
    void loadFilterSet()
    {
        QFETCH(int, content);
        QFETCH(bool, isFloor);
        const QString name = fileName(content);
        if (isFloor) {
            int lines = 0;
            QBENCHMARK
            {
                QFile f(name);
                QVERIFY(f.open(QIODevice::ReadOnly));
                const QByteArray bytes = f.read(f.size());
                lines = 0;
                for (const char *p = bytes.constBegin(), *end = bytes.constEnd(); p < end; ++lines) {
                    const void *nl = std::memchr(p, '\n', size_t(end - p));
                    p = nl ? static_cast<const char *>(nl) + 1 : end;
                }
            }
            QVERIFY(lines > 0);
            return;
        }
        if (content == coValidEntries) {
            int read = 0;
            QBENCHMARK
            {
                IniDocument doc;
                doc.parse(readFile(name));
                read = readEntries(doc);
            }
            QCOMPARE(read, kAdded[content]);
            return;
        }
        TElemList list;
        FilterSet::ReadResult r;
        QBENCHMARK
        {
            list.ClearFilters();
            r = FilterSet::Load(name, list);
        }
        QCOMPARE(r.Added, kAdded[content]);
    }

private:
    QString fileName(int c) const { return m_dir.filePath(QStringLiteral("set%1.qflt").arg(c)); }

    QTemporaryDir m_dir;
};

int main(int argc, char **argv)
{
    return bench::run<BenchFilterSet>(argc, argv, false);
}

#include "bench_filterset.moc"
