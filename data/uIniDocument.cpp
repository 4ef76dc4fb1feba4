#include "data/uIniDocument.h"

#include "base/uSaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Every character of the bytes, also a U+FEFF at their start, which QString::fromUtf8 drops.
QString decode(const char *p, int size)
{
    if (size >= 3 && std::memcmp(p, "\xef\xbb\xbf", 3) == 0)
        return QChar(0xfeff) + decode(p + 3, size - 3);
    return QString::fromUtf8(p, size);
}

QString decode(const QByteArray &b)
{
    return decode(b.constData(), b.size());
}

QByteArray oneLine(const QString &s)
{
    QString t = s;
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t.toUtf8();
}

// The blanks that QByteArray::trimmed() removes (and QString::trimmed() among ASCII).
inline bool isBlankChar(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

inline bool isAscii(const char *p, int size)
{
    for (int i = 0; i < size; ++i)
        if (uchar(p[i]) >= 0x80)
            return false;
    return true;
}

inline ushort lower(char c)
{
    return c >= 'A' && c <= 'Z' ? ushort(c - 'A' + 'a') : ushort(uchar(c));
}

inline bool sameBytes(const char *a, const char *b, int size)
{
    for (int i = 0; i < size; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

const char *findChar(const char *p, char c, int size)
{
    return size > 0 ? static_cast<const char *>(std::memchr(p, c, size_t(size))) : nullptr;
}

// One line of the parsed bytes, found from its start.
struct LineView {
    int Next;   // start of the next line; the size of the data after the last line
    int TBegin; // [TBegin, TEnd): the line without line end and surrounding ASCII blanks (the
    int TEnd;   // original's raw.trimmed())
    int Eq;     // the line's first "=" (-1: none), or NotSought
};

constexpr int NotSought = -2;
constexpr int ShortLine = 16;

inline LineView lineAt(const char *d, int size, int start)
{
    // Most lines are short: their first bytes are looked at one by one, in one pass for the
    // line end and the "="; the rest of a longer line goes to memchr, the "=" only when the
    // line turns out to need it.
    const char *p = d + start;
    const char *const end = d + size;
    const char *const stop = p + qMin<qptrdiff>(end - p, ShortLine);
    const char *eq = nullptr;
    for (; p < stop && *p != '\n'; ++p)
        if (*p == '=' && !eq)
            eq = p;
    bool sought = true;
    if (p == stop && p < end) {
        const char *nl = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
        p = nl ? nl : end;
        sought = false;
    }
    const int lineEnd = int(p - d);
    int b = start, e = lineEnd;
    while (b < e && isBlankChar(d[b]))
        ++b;
    while (e > b && isBlankChar(d[e - 1]))
        --e;
    return {p < end ? lineEnd + 1 : size, b, e, eq ? int(eq - d) : sought ? -1 : NotSought};
}

// The line's first "=" (its trimmed text's first), or -1.
int equalsOf(const char *d, const LineView &l)
{
    if (l.Eq != NotSought)
        return l.Eq;
    const char *q = findChar(d + l.TBegin, '=', l.TEnd - l.TBegin);
    return q ? int(q - d) : -1;
}

// A section header: "[name]" with a name that is not blank. [*begin, *end) are the name's
// bytes; an ASCII name without its blanks, otherwise the bytes between the brackets with
// the name itself (decoded and trimmed) in *text.
bool headerOf(const char *d, const LineView &l, int *begin, int *end, bool *ascii, QString *text)
{
    if (l.TEnd - l.TBegin < 2 || d[l.TBegin] != '[' || d[l.TEnd - 1] != ']')
        return false;
    int b = l.TBegin + 1, e = l.TEnd - 1;
    *ascii = isAscii(d + b, e - b);
    if (*ascii) {
        while (b < e && isBlankChar(d[b]))
            ++b;
        while (e > b && isBlankChar(d[e - 1]))
            --e;
        *begin = b;
        *end = e;
        return b < e;
    }
    *text = decode(d + b, e - b).trimmed();
    *begin = b;
    *end = e;
    return !text->isEmpty();
}

// A "key=value" line that is no comment and whose key is not blank. [*begin, *end) is an
// ASCII key without its blanks, otherwise the bytes before the "=" with the key itself
// (decoded and trimmed) in *text; *eq the offset of the "=".
bool keyOf(const char *d, const LineView &l, int *begin, int *end, int *eq, bool *ascii, QString *text)
{
    if (l.TBegin >= l.TEnd || d[l.TBegin] == ';' || d[l.TBegin] == '#')
        return false;
    *eq = equalsOf(d, l);
    if (*eq <= l.TBegin)
        return false;
    *begin = l.TBegin;
    int e = *eq;
    while (e > l.TBegin && isBlankChar(d[e - 1]))
        --e;
    *ascii = isAscii(d + l.TBegin, e - l.TBegin);
    if (*ascii) {
        *end = e;
        return true; // d[TBegin] is neither blank nor "="
    }
    *text = decode(d + l.TBegin, *eq - l.TBegin).trimmed();
    *end = *eq;
    return !text->isEmpty();
}

bool isKeyLine(const char *d, const LineView &l)
{
    int b, e, eq;
    bool ascii;
    QString text;
    return keyOf(d, l, &b, &e, &eq, &ascii, &text);
}

quint64 hashSeed()
{
    static const quint64 seed = QRandomGenerator::global()->generate64();
    return seed;
}

inline uint finish(quint64 h)
{
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return uint(h);
}

constexpr quint64 HashPrime = 0x100000001b3ULL;

} // namespace

struct IniDocument::Name {
    const char *Ascii = nullptr;  // ASCII bytes, compared lowered,
    const QChar *Units = nullptr; // or case-folded UTF-16
    int Size = 0;

    static Name ascii(const char *p, int size)
    {
        Name n;
        n.Ascii = p;
        n.Size = size;
        return n;
    }
    static Name folded(const QString &s)
    {
        Name n;
        n.Units = s.constData();
        n.Size = s.size();
        return n;
    }
    ushort at(int i) const { return Ascii ? lower(Ascii[i]) : Units[i].unicode(); }
    bool operator==(const Name &o) const
    {
        if (Size != o.Size)
            return false;
        if (Ascii && o.Ascii) {
            for (int i = 0; i < Size; ++i)
                if (lower(Ascii[i]) != lower(o.Ascii[i]))
                    return false;
            return true;
        }
        for (int i = 0; i < Size; ++i)
            if (at(i) != o.at(i))
                return false;
        return true;
    }
    // The same for the same code units, whichever form holds them.
    uint hash(quint64 salt) const
    {
        quint64 h = hashSeed() ^ (salt * 0x9e3779b97f4a7c15ULL);
        if (Ascii) {
            for (int i = 0; i < Size; ++i)
                h = (h ^ lower(Ascii[i])) * HashPrime;
        } else {
            for (int i = 0; i < Size; ++i)
                h = (h ^ Units[i].unicode()) * HashPrime;
        }
        return finish(h);
    }
};

template <typename Equal> int IniDocument::Table::find(uint hash, Equal equal) const
{
    if (Slots.empty())
        return -1;
    const uint mask = uint(Slots.size()) - 1;
    for (uint i = hash & mask;; i = (i + 1) & mask) {
        const int id = Slots[i];
        if (id < 0 || equal(id))
            return id;
    }
}

// `id` is Count, the ids before it are in the table; hashOf gives their hashes.
template <typename HashOf> void IniDocument::Table::insert(uint hash, int id, HashOf hashOf)
{
    Q_ASSERT(id == Count);
    auto place = [this](uint h, int i) {
        const uint mask = uint(Slots.size()) - 1;
        uint at = h & mask;
        while (Slots[at] >= 0)
            at = (at + 1) & mask;
        Slots[at] = i;
    };
    if (size_t(Count + 1) * 2 > Slots.size()) {
        Slots.assign(Slots.empty() ? 16 : Slots.size() * 2, -1);
        for (int i = 0; i < Count; ++i)
            place(hashOf(i), i);
    }
    place(hash, id);
    ++Count;
}

QString IniDocument::fold(const QString &s)
{
    // Names are nearly always ASCII, whose folding is lowering A to Z: done here without
    // Unicode's tables, and a name without capitals is returned as it is.
    const QChar *p = s.constData();
    const int n = s.size();
    int firstUpper = -1;
    for (int i = 0; i < n; ++i) {
        const ushort u = p[i].unicode();
        if (u >= 0x80)
            return s.toCaseFolded();
        if (firstUpper < 0 && u >= 'A' && u <= 'Z')
            firstUpper = i;
    }
    if (firstUpper < 0)
        return s;
    QString folded = s;
    QChar *q = folded.data();
    for (int i = firstUpper; i < n; ++i)
        if (q[i].unicode() >= 'A' && q[i].unicode() <= 'Z')
            q[i] = QChar(ushort(q[i].unicode() + ('a' - 'A')));
    return folded;
}

void IniDocument::clear()
{
    FData.clear();
    FRewrites = false;
    FExtra.clear();
    FBlocks.clear();
    FInsertions.clear();
    FReplaced.clear();
    FGroups.clear();
    FKeys.clear();
    FFolded.clear();
    FGroupTable = Table();
    FKeyTable = Table();
}

bool IniDocument::isEmpty() const
{
    return FBlocks.empty();
}

bool IniDocument::load(const QString &fileName, QString *error, LoadFailure *failure)
{
    clear();
    if (failure)
        *failure = lfNone;
    QFileInfo info(fileName);
    if (!info.exists())
        return true;
    auto fail = [error, failure](LoadFailure kind, const QString &why) {
        if (error)
            *error = why;
        if (failure)
            *failure = kind;
        return false;
    };
    if (info.isDir())
        return fail(lfUnreadable, QStringLiteral("%1 is a directory").arg(fileName));
    // A device or a pipe could block the read or never end.
    if (!info.isFile())
        return fail(lfUnreadable, QStringLiteral("%1 is not a regular file").arg(fileName));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return fail(lfUnreadable, file.errorString());
    if (file.size() > MaxFileSize)
        return fail(lfTooLarge, QStringLiteral("%1 is too large").arg(fileName));
    // The size can still grow while reading: never read more than the limit.
    QByteArray data = file.read(MaxFileSize + 1);
    if (data.size() > MaxFileSize)
        return fail(lfTooLarge, QStringLiteral("%1 is too large").arg(fileName));
    if (file.error() != QFileDevice::NoError)
        return fail(lfUnreadable, file.errorString());
    if (isUtf16(data))
        return fail(lfNotUtf8, QStringLiteral("%1 is not a text file in UTF-8").arg(fileName));
    parse(data);
    return true;
}

bool IniDocument::isUtf16(const QByteArray &data)
{
    if (data.startsWith("\xff\xfe") || data.startsWith("\xfe\xff"))
        return true;
    const int firstLine = data.indexOf('\n');
    const int size = firstLine < 0 ? data.size() : firstLine;
    return findChar(data.constData(), '\0', size) != nullptr;
}

void IniDocument::parse(const QByteArray &data)
{
    clear();
    // Marks repeated at the start are skipped too: what toBytes() writes reads back the same.
    int skip = 0;
    while (data.size() - skip >= 3 && std::memcmp(data.constData() + skip, "\xef\xbb\xbf", 3) == 0)
        skip += 3;
    const bool bom = skip > 0;
    const char *cr = findChar(data.constData() + skip, '\r', data.size() - skip);
    FRewrites = bom || cr;
    if (cr) {
        // CRs before a LF belong to that line end; any other CR ends a line of its own.
        const char *p = data.constData() + skip;
        const char *const end = data.constData() + data.size();
        FData.reserve(int(end - p));
        while (p < end) {
            const char *r = findChar(p, '\r', int(end - p));
            if (!r) {
                FData.append(p, int(end - p));
                break;
            }
            FData.append(p, int(r - p));
            const char *q = r;
            while (q < end && *q == '\r')
                ++q;
            if (q < end && *q == '\n') {
                FData.append('\n');
                p = q + 1;
            } else {
                FData.append(QByteArray(int(q - r), '\n'));
                p = q;
            }
        }
    } else if (bom) {
        FData = data.mid(skip);
    } else {
        // Bytes that QByteArray::fromRawData wraps are copied: their buffer may go away.
        FData = data.capacity() == 0 && !data.isEmpty() ? QByteArray(data.constData(), data.size()) : data;
    }
    const char *d = FData.constData();
    const int size = FData.size();
    int group = -1;
    // The key bytes of the previous key line of the same block: a line repeating them is
    // already indexed.
    int lastKey = -1, lastKeySize = 0;
    QString text;
    int pos = 0;
    while (pos < size) {
        const LineView l = lineAt(d, size, pos);
        int b, e, eq;
        bool ascii;
        if (l.TEnd - l.TBegin >= 2 && d[l.TBegin] == '[' && headerOf(d, l, &b, &e, &ascii, &text)) {
            const QString folded = ascii ? QString() : fold(text);
            const Name name = ascii ? Name::ascii(d + b, e - b) : Name::folded(folded);
            const uint hash = name.hash(0);
            const int block = int(FBlocks.size());
            FBlocks.push_back({pos, l.Next});
            group = findGroup(name, hash);
            if (group < 0)
                group = addGroup(hash, block, ascii ? nullptr : &folded);
            else
                FGroups[size_t(group)].LastBlock = block;
            lastKey = -1;
            pos = l.Next;
            continue;
        }
        if (group < 0) {
            // The lines before the first header.
            FBlocks.push_back({NoHeader, 0});
            const Name none = Name::ascii(d, 0);
            group = addGroup(none.hash(0), 0, nullptr);
        }
        if (l.TBegin < l.TEnd && d[l.TBegin] != ';' && d[l.TBegin] != '#') {
            eq = equalsOf(d, l);
            // A line that starts with the previous key line's key bytes and "=" holds its key.
            if (eq > l.TBegin &&
                !(lastKey >= 0 && eq - l.TBegin == lastKeySize &&
                  sameBytes(d + lastKey, d + l.TBegin, lastKeySize)) &&
                keyOf(d, l, &b, &e, &eq, &ascii, &text)) {
                const QString folded = ascii ? QString() : fold(text);
                const Name key = ascii ? Name::ascii(d + b, e - b) : Name::folded(folded);
                const uint hash = key.hash(uint(group) + 1);
                if (findKey(group, key, hash) < 0)
                    addKey(group, hash, pos, ascii ? nullptr : &folded);
                lastKey = b;
                lastKeySize = eq - b;
            }
        }
        pos = l.Next;
    }
}

IniDocument::Name IniDocument::groupName(int group) const
{
    const Group &g = FGroups[size_t(group)];
    if (g.Folded >= 0)
        return Name::folded(FFolded.at(g.Folded));
    const int header = FBlocks[size_t(g.FirstBlock)].Header;
    const char *d = FData.constData();
    if (header == NoHeader)
        return Name::ascii(d, 0);
    int b = 0, e = 0;
    bool ascii = true;
    QString text;
    headerOf(d, lineAt(d, FData.size(), header), &b, &e, &ascii, &text);
    return Name::ascii(d + b, e - b);
}

IniDocument::Name IniDocument::keyName(int key) const
{
    const Key &k = FKeys[size_t(key)];
    if (k.Folded >= 0)
        return Name::folded(FFolded.at(k.Folded));
    // An ASCII key of FData: from the line's first non-blank to the "=", without blanks.
    const char *d = FData.constData();
    int b = k.Line;
    while (isBlankChar(d[b]))
        ++b;
    int e = int(findChar(d + b, '=', FData.size() - b) - d);
    while (e > b && isBlankChar(d[e - 1]))
        --e;
    return Name::ascii(d + b, e - b);
}

int IniDocument::findGroup(const Name &name, uint hash) const
{
    return FGroupTable.find(hash,
                            [&](int g) { return FGroups[size_t(g)].Hash == hash && groupName(g) == name; });
}

int IniDocument::findKey(int group, const Name &key, uint hash) const
{
    return FKeyTable.find(hash, [&](int k) {
        const Key &e = FKeys[size_t(k)];
        return e.Hash == hash && e.Group == group && keyName(k) == key;
    });
}

int IniDocument::findKey(const QString &section, const QString &key) const
{
    const QString s = fold(section);
    const Name sn = Name::folded(s);
    const int group = findGroup(sn, sn.hash(0));
    if (group < 0)
        return -1;
    const QString k = fold(key);
    const Name kn = Name::folded(k);
    return findKey(group, kn, kn.hash(uint(group) + 1));
}

int IniDocument::addGroup(uint hash, int block, const QString *folded)
{
    const int id = int(FGroups.size());
    Group g;
    g.FirstBlock = g.LastBlock = block;
    g.Hash = hash;
    g.Folded = -1;
    if (folded) {
        g.Folded = FFolded.size();
        FFolded.append(*folded);
    }
    FGroups.push_back(g);
    FGroupTable.insert(hash, id, [this](int i) { return FGroups[size_t(i)].Hash; });
    return id;
}

int IniDocument::addKey(int group, uint hash, int line, const QString *folded)
{
    const int id = int(FKeys.size());
    Key k;
    k.Line = line;
    k.Hash = hash;
    k.Group = group;
    k.Folded = -1;
    if (folded) {
        k.Folded = FFolded.size();
        FFolded.append(*folded);
    }
    FKeys.push_back(k);
    Group &g = FGroups[size_t(group)];
    if (g.LastKey >= 0)
        FKeys[size_t(g.LastKey)].Next = id;
    else
        g.FirstKey = id;
    g.LastKey = id;
    FKeyTable.insert(hash, id, [this](int i) { return FKeys[size_t(i)].Hash; });
    return id;
}

QString IniDocument::sectionText(int group) const
{
    const int header = FBlocks[size_t(FGroups[size_t(group)].FirstBlock)].Header;
    if (header < 0)
        return FExtra.at(-1 - header).Key;
    const LineView l = lineAt(FData.constData(), FData.size(), header);
    return decode(FData.constData() + l.TBegin + 1, l.TEnd - l.TBegin - 2).trimmed();
}

QString IniDocument::keyText(int key) const
{
    const int line = FKeys[size_t(key)].Line;
    if (line < 0)
        return FExtra.at(-1 - line).Key;
    const char *d = FData.constData();
    int b = line;
    while (isBlankChar(d[b]))
        ++b;
    const int eq = int(findChar(d + b, '=', FData.size() - b) - d);
    return decode(d + b, eq - b).trimmed();
}

QString IniDocument::valueText(int key) const
{
    const int line = FKeys[size_t(key)].Line;
    if (line < 0)
        return FExtra.at(-1 - line).Value;
    const char *d = FData.constData();
    const LineView l = lineAt(d, FData.size(), line);
    const int eq = equalsOf(d, l);
    return decode(d + eq + 1, l.TEnd - eq - 1).trimmed();
}

// Whether the value of the key's line in FData holds an ASCII character, not a blank, that
// is in no text QString::toDouble() turns into a finite number (for `integer`: in no text
// QString::toInt() accepts); those hold only digits, signs and, for a float, "." and "e".
// Such a value cannot convert, and is not decoded however long it is.
bool IniDocument::cannotConvert(int key, bool integer) const
{
    const int line = FKeys[size_t(key)].Line;
    if (line < 0)
        return false;
    const char *d = FData.constData();
    const char *end = d + FData.size();
    for (const char *p = findChar(d + line, '=', FData.size() - line) + 1; p < end && *p != '\n'; ++p) {
        const char c = *p;
        if (uchar(c) >= 0x80 || isBlankChar(c) || (c >= '0' && c <= '9') || c == '+' || c == '-')
            continue;
        if (!integer && (c == '.' || c == 'e' || c == 'E'))
            continue;
        return true;
    }
    return false;
}

int IniDocument::blockEnd(int block) const
{
    const size_t next = size_t(block) + 1;
    return next < FBlocks.size() && FBlocks[next].Header >= 0 ? FBlocks[next].Header : FData.size();
}

// Where the first key that setValue adds to a block goes: after its last key line, or
// when it has none after its last line that is not blank, or else right after the header.
int IniDocument::insertionPoint(int block) const
{
    const char *d = FData.constData();
    const int begin = FBlocks[size_t(block)].Begin, end = blockEnd(block);
    int afterKey = -1, afterText = -1;
    for (int pos = begin; pos < end;) {
        const LineView l = lineAt(d, end, pos);
        if (l.TBegin < l.TEnd) {
            afterText = l.Next;
            if (isKeyLine(d, l))
                afterKey = l.Next;
        }
        pos = l.Next;
    }
    return afterKey >= 0 ? afterKey : afterText >= 0 ? afterText : begin;
}

// Whether the block's last line is blank (a block without lines: whether it has no header).
bool IniDocument::endsBlank(int block) const
{
    const auto ins = FInsertions.constFind(block);
    const bool added = ins != FInsertions.constEnd() && !ins->Lines.isEmpty();
    if (ins != FInsertions.constEnd() && ins->BlankAfter)
        return true;
    const int begin = FBlocks[size_t(block)].Begin, end = blockEnd(block);
    if (added && ins->At == end)
        return false; // a key line
    if (begin < end) {
        const char *d = FData.constData();
        int last = end;
        if (d[last - 1] == '\n')
            --last;
        for (int i = last; i > begin && d[i - 1] != '\n'; --i)
            if (!isBlankChar(d[i - 1]))
                return false;
        return true;
    }
    return !added && FBlocks[size_t(block)].Header == NoHeader;
}

// The lines of FData in [begin, end) (line starts, or the end of FData), each without its
// trailing CRs and with a "\n".
void IniDocument::appendLines(QByteArray &out, int begin, int end) const
{
    if (begin >= end)
        return;
    const char *d = FData.constData();
    if (!findChar(d + begin, '\r', end - begin)) {
        out.append(d + begin, end - begin);
        if (d[end - 1] != '\n')
            out.append('\n');
        return;
    }
    for (int pos = begin; pos < end;) {
        const char *nl = findChar(d + pos, '\n', end - pos);
        const int lineEnd = nl ? int(nl - d) : end;
        int rawEnd = lineEnd;
        while (rawEnd > pos && d[rawEnd - 1] == '\r')
            --rawEnd;
        out.append(d + pos, rawEnd - pos);
        out.append('\n');
        pos = nl ? lineEnd + 1 : end;
    }
}

// The same with the new text of the lines that setValue replaced (`replaced`: the offsets
// of FReplaced in order).
void IniDocument::appendRange(QByteArray &out, int begin, int end, const std::vector<int> &replaced) const
{
    auto next = std::lower_bound(replaced.begin(), replaced.end(), begin);
    while (begin < end) {
        if (next == replaced.end() || *next >= end) {
            appendLines(out, begin, end);
            return;
        }
        appendLines(out, begin, *next);
        out += FExtra.at(FReplaced.value(*next)).Raw;
        out += '\n';
        const char *nl = findChar(FData.constData() + *next, '\n', end - *next);
        begin = nl ? int(nl - FData.constData()) + 1 : end;
        ++next;
    }
}

QByteArray IniDocument::toBytes() const
{
    std::vector<int> replaced(FReplaced.keyBegin(), FReplaced.keyEnd());
    std::sort(replaced.begin(), replaced.end());
    QByteArray out;
    qint64 size = FData.size() + 1;
    for (const Extra &x : FExtra)
        size += x.Raw.size() + 2;
    out.reserve(int(qMin<qint64>(size, INT_MAX - 64)));
    for (size_t b = 0; b < FBlocks.size(); ++b) {
        const Block &block = FBlocks[b];
        if (block.Header >= 0) {
            appendLines(out, block.Header, lineAt(FData.constData(), FData.size(), block.Header).Next);
        } else if (block.Header != NoHeader) {
            out += FExtra.at(-1 - block.Header).Raw;
            out += '\n';
        }
        const int end = blockEnd(int(b));
        const auto ins = FInsertions.constFind(int(b));
        if (ins == FInsertions.constEnd() || ins->Lines.isEmpty()) {
            appendRange(out, block.Begin, end, replaced);
        } else {
            appendRange(out, block.Begin, ins->At, replaced);
            for (int x : ins->Lines) {
                out += FExtra.at(x).Raw;
                out += '\n';
            }
            appendRange(out, ins->At, end, replaced);
        }
        if (ins != FInsertions.constEnd() && ins->BlankAfter)
            out += '\n';
    }
    return out;
}

bool IniDocument::save(const QString &fileName, QString *error) const
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (fileName.isEmpty())
        return fail(QStringLiteral("No file name"));
    const QString dir = QFileInfo(fileName).absolutePath();
    if (!QDir().mkpath(dir))
        return fail(QStringLiteral("Unable to create the folder %1").arg(dir));
    QString why;
    if (!SaveFileContents(fileName, toBytes(), &why))
        return fail(why);
    return true;
}

QString IniDocument::value(const QString &section, const QString &key, const QString &defaultValue) const
{
    const int k = findKey(section, key);
    return k >= 0 ? valueText(k) : defaultValue;
}

bool IniDocument::contains(const QString &section, const QString &key) const
{
    return findKey(section, key) >= 0;
}

bool IniDocument::setValue(const QString &section, const QString &key, const QString &value)
{
    const QString name = section.trimmed();
    const QString k = key.trimmed();
    auto hasBreak = [](const QString &s) {
        return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
    };
    if (name.isEmpty() || name.contains(QLatin1Char(']')) || hasBreak(name))
        return false;
    if (k.isEmpty() || k.contains(QLatin1Char('=')) || hasBreak(k) || k.startsWith(QLatin1Char(';')) ||
        k.startsWith(QLatin1Char('#')) || k.startsWith(QLatin1Char('[')))
        return false;
    const QString v = decode(oneLine(value)).trimmed();

    // In place.
    const QString fk = fold(k);
    const Name kn = Name::folded(fk);
    const QString fs = fold(name);
    const Name sn = Name::folded(fs);
    const uint sectionHash = sn.hash(0);
    int group = findGroup(sn, sectionHash);
    if (group >= 0) {
        const uint keyHash = kn.hash(uint(group) + 1);
        const int found = findKey(group, kn, keyHash);
        if (found >= 0) {
            Key &e = FKeys[size_t(found)];
            if (e.Line < 0) {
                Extra &x = FExtra[-1 - e.Line];
                x.Value = v;
                x.Raw = x.Key.toUtf8() + '=' + v.toUtf8();
                return true;
            }
            Extra x;
            x.Key = keyText(found);
            x.Value = v;
            x.Raw = x.Key.toUtf8() + '=' + v.toUtf8();
            if (e.Folded < 0) {
                e.Folded = FFolded.size();
                FFolded.append(fold(x.Key));
            }
            FReplaced.insert(e.Line, FExtra.size());
            e.Line = -1 - FExtra.size();
            FExtra.append(x);
            return true;
        }
    }

    Extra line;
    line.Key = k;
    line.Value = v;
    line.Raw = k.toUtf8() + '=' + v.toUtf8();
    const int lineId = FExtra.size();

    if (group >= 0) {
        // At the end of the section's last block, after its last key line.
        const int block = FGroups[size_t(group)].LastBlock;
        Insertion &ins = FInsertions[block];
        if (ins.Lines.isEmpty())
            ins.At = insertionPoint(block);
        ins.Lines.append(lineId);
        FExtra.append(line);
        addKey(group, kn.hash(uint(group) + 1), -1 - lineId, &fk);
        return true;
    }

    // A new section at the end, after a blank line when the document has content.
    if (!FBlocks.empty() && !endsBlank(int(FBlocks.size()) - 1))
        FInsertions[int(FBlocks.size()) - 1].BlankAfter = true;
    FExtra.append(line);
    Extra header;
    header.Key = name;
    header.Raw = '[' + oneLine(name) + ']';
    const int block = int(FBlocks.size());
    FBlocks.push_back({-1 - FExtra.size(), FData.size()});
    FExtra.append(header);
    group = addGroup(sectionHash, block, &fs);
    Insertion &ins = FInsertions[block];
    ins.At = FData.size();
    ins.Lines.append(lineId);
    addKey(group, kn.hash(uint(group) + 1), -1 - lineId, &fk);
    return true;
}

int IniDocument::readInteger(const QString &section, const QString &key, int defaultValue, bool *ok) const
{
    bool good = false;
    int result = defaultValue;
    const int k = findKey(section, key);
    if (k >= 0 && !cannotConvert(k, true)) {
        const int v = valueText(k).toInt(&good, 10);
        if (good)
            result = v;
    }
    if (ok)
        *ok = good;
    return result;
}

double IniDocument::readFloat(const QString &section, const QString &key, double defaultValue, bool *ok) const
{
    bool good = false;
    double result = defaultValue;
    const int k = findKey(section, key);
    if (k >= 0 && !cannotConvert(k, false)) {
        const double v = valueText(k).toDouble(&good);
        good = good && std::isfinite(v);
        if (good)
            result = v;
    }
    if (ok)
        *ok = good;
    return result;
}

bool IniDocument::readBool(const QString &section, const QString &key, bool defaultValue, bool *ok) const
{
    bool good = false;
    bool result = defaultValue;
    const int k = findKey(section, key);
    if (k >= 0) {
        const QString v = valueText(k).toLower();
        if (v == QLatin1String("true") || v == QLatin1String("yes") || v == QLatin1String("on")) {
            good = true;
            result = true;
        } else if (v == QLatin1String("false") || v == QLatin1String("no") || v == QLatin1String("off")) {
            good = true;
            result = false;
        } else {
            const qlonglong n = v.toLongLong(&good, 10);
            if (good)
                result = n != 0;
        }
    }
    if (ok)
        *ok = good;
    return result;
}

QStringList IniDocument::sections() const
{
    QStringList out;
    for (size_t g = 0; g < FGroups.size(); ++g)
        if (FBlocks[size_t(FGroups[g].FirstBlock)].Header != NoHeader)
            out.append(sectionText(int(g)));
    return out;
}

QStringList IniDocument::keys(const QString &section) const
{
    QStringList out;
    const QString s = fold(section);
    const Name sn = Name::folded(s);
    const int group = findGroup(sn, sn.hash(0));
    if (group < 0)
        return out;
    for (int k = FGroups[size_t(group)].FirstKey; k >= 0; k = FKeys[size_t(k)].Next)
        out.append(keyText(k));
    return out;
}
