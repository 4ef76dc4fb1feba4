#include "data/uIniDocument.h"

#include "base/uSaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVarLengthArray>

#include <climits>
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

QByteArray oneLine(const QString &s)
{
    QString t = s;
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t.toUtf8();
}

// The ASCII blanks, which QByteArray::trimmed() removes; among ASCII characters they are
// also the ones QString::trimmed() removes.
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

inline uchar lower(char c)
{
    return c >= 'A' && c <= 'Z' ? uchar(c - 'A' + 'a') : uchar(c);
}

const char *findChar(const char *p, char c, int size)
{
    return size > 0 ? static_cast<const char *>(std::memchr(p, c, size_t(size))) : nullptr;
}

// Whether the bytes hold an ASCII character, not a blank, that no text QString::toDouble()
// turns into a finite number holds (for `integer`: that no text QString::toInt() accepts
// holds): those hold only digits, signs and, for a float, "." and "e". Such a value cannot
// convert, and is not decoded however long it is.
bool cannotConvert(const char *p, int size, bool integer)
{
    for (int i = 0; i < size; ++i) {
        const char c = p[i];
        if (uchar(c) >= 0x80 || isBlankChar(c) || (c >= '0' && c <= '9') || c == '+' || c == '-')
            continue;
        if (!integer && (c == '.' || c == 'e' || c == 'E'))
            continue;
        return true;
    }
    return false;
}

// One line of FData: [begin, end) without its LF, and the same without surrounding blanks.
struct Line {
    int Begin, End;   // the whole line
    int TBegin, TEnd; // without the ASCII blanks at both ends
    int Next;         // where the next line begins
};

Line lineAt(const char *d, int size, int start)
{
    const char *nl = findChar(d + start, '\n', size - start);
    Line l;
    l.Begin = start;
    l.End = nl ? int(nl - d) : size;
    l.Next = nl ? l.End + 1 : size;
    l.TBegin = l.Begin;
    l.TEnd = l.End;
    while (l.TBegin < l.TEnd && isBlankChar(d[l.TBegin]))
        ++l.TBegin;
    while (l.TEnd > l.TBegin && isBlankChar(d[l.TEnd - 1]))
        --l.TEnd;
    return l;
}

// Where the name of a header or key lies: [begin, end) without blanks when it is ASCII;
// otherwise its decoded, trimmed text.
struct NameSpan {
    int Begin = 0, End = 0;
    bool Ascii = true;
    QString Text;
    bool isEmpty() const { return Ascii ? Begin >= End : Text.isEmpty(); }
};

NameSpan nameSpan(const char *d, int begin, int end)
{
    NameSpan n;
    n.Ascii = isAscii(d + begin, end - begin);
    if (!n.Ascii) {
        n.Text = decode(d + begin, end - begin).trimmed();
        return n;
    }
    while (begin < end && isBlankChar(d[begin]))
        ++begin;
    while (end > begin && isBlankChar(d[end - 1]))
        --end;
    n.Begin = begin;
    n.End = end;
    return n;
}

// "[name]" with a name that is not blank.
bool headerOf(const char *d, const Line &l, NameSpan *name)
{
    if (l.TEnd - l.TBegin < 2 || d[l.TBegin] != '[' || d[l.TEnd - 1] != ']')
        return false;
    *name = nameSpan(d, l.TBegin + 1, l.TEnd - 1);
    return !name->isEmpty();
}

// "key=value", not a comment, with a key that is not blank; *eq: the offset of the "=".
bool keyOf(const char *d, const Line &l, NameSpan *name, int *eq)
{
    if (l.TBegin >= l.TEnd || d[l.TBegin] == ';' || d[l.TBegin] == '#')
        return false;
    const char *q = findChar(d + l.TBegin, '=', l.TEnd - l.TBegin);
    if (!q || q == d + l.TBegin)
        return false;
    *eq = int(q - d);
    *name = nameSpan(d, l.TBegin, *eq);
    return !name->isEmpty();
}

// A seeded FNV-1a over the bytes with ASCII letters lowered, finished by a 64-bit mixer:
// names crafted to collide under one seed do not under another.
uint nameHash(const char *p, int size, uint group, uint seed)
{
    quint64 h = (quint64(seed) << 32 | group) ^ 0xcbf29ce484222325ULL;
    for (int i = 0; i < size; ++i)
        h = (h ^ lower(p[i])) * 0x100000001b3ULL;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    return uint(h);
}

// A name as compared: ASCII as it is (the comparison lowers its letters), anything else
// case-folded, in UTF-8. Most names are short and ASCII: they take no allocation.
using FoldedName = QVarLengthArray<char, 64>;

void fold(const QString &name, FoldedName *out)
{
    out->resize(name.size());
    const QChar *p = name.constData();
    for (int i = 0; i < name.size(); ++i) {
        if (p[i].unicode() >= 0x80) {
            const QByteArray b = name.toCaseFolded().toUtf8();
            out->resize(b.size());
            std::memcpy(out->data(), b.constData(), size_t(b.size()));
            return;
        }
        (*out)[i] = char(p[i].unicode());
    }
}

QByteArray folded(const QString &name)
{
    FoldedName f;
    fold(name, &f);
    return QByteArray(f.constData(), f.size());
}

} // namespace

bool IniDocument::NameRef::operator==(const NameRef &o) const
{
    if (Group != o.Group || Size != o.Size)
        return false;
    for (int i = 0; i < Size; ++i)
        if (lower(Bytes[i]) != lower(o.Bytes[i]))
            return false;
    return true;
}

uint qHash(const IniDocument::NameRef &name, uint seed)
{
    return nameHash(name.Bytes, name.Size, uint(name.Group), seed);
}

void IniDocument::clear()
{
    FData.clear();
    FRewrites = false;
    FBlocks.clear();
    FGroups.clear();
    FKeys.clear();
    FAdded.clear();
    FFolded.clear();
    FGroupIndex.clear();
    FKeyIndex.clear();
    FReplaced.clear();
    FInsertions.clear();
}

bool IniDocument::isEmpty() const
{
    return FBlocks.isEmpty();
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
    return findChar(data.constData(), '\0', firstLine < 0 ? data.size() : firstLine) != nullptr;
}

void IniDocument::parse(const QByteArray &data)
{
    clear();
    // Marks repeated at the start are skipped too: what toBytes() writes reads back the same.
    int skip = 0;
    while (data.size() - skip >= 3 && std::memcmp(data.constData() + skip, "\xef\xbb\xbf", 3) == 0)
        skip += 3;
    const char *cr = findChar(data.constData() + skip, '\r', data.size() - skip);
    FRewrites = skip > 0 || cr;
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
    } else {
        FData = skip > 0 ? data.mid(skip) : data;
        // Bytes that QByteArray::fromRawData wraps are copied: their buffer may go away.
        if (FData.capacity() == 0 && !FData.isEmpty())
            FData = QByteArray(FData.constData(), FData.size());
    }

    const char *d = FData.constData();
    const int size = FData.size();
    // Room for about as many keys as there are "=", but not more than a file of short key
    // lines ("Kind0=1") can have: growing the index as it fills costs more than the room.
    int equals = 0;
    for (const char *p = d; (p = findChar(p, '=', int(d + size - p))); ++p)
        ++equals;
    FKeys.reserve(qMin(equals, size / 8) + 1);
    FKeyIndex.reserve(qMin(equals, size / 8) + 1);

    int group = -1;
    for (int pos = 0; pos < size;) {
        const Line l = lineAt(d, size, pos);
        NameSpan name;
        int eq = 0;
        if (headerOf(d, l, &name)) {
            if (!FBlocks.isEmpty())
                FBlocks.last().End = pos;
            Block b;
            b.Header = pos;
            b.Begin = b.End = l.Next;
            FBlocks.append(b);
            const NameRef ref =
                name.Ascii ? NameRef{d + name.Begin, name.End - name.Begin, -1} : keep(name.Text, -1);
            group = FGroupIndex.value(ref, -1);
            if (group < 0)
                group = addGroup(ref, FBlocks.size() - 1);
            else
                FGroups[group].LastBlock = FBlocks.size() - 1;
        } else {
            if (group < 0) {
                // The lines before the first header: a block without a header, whose keys
                // are those of the section with the empty name.
                FBlocks.append(Block());
                group = addGroup(NameRef{d, 0, -1}, 0);
            }
            if (keyOf(d, l, &name, &eq)) {
                const NameRef ref = name.Ascii ? NameRef{d + name.Begin, name.End - name.Begin, group}
                                               : keep(name.Text, group);
                // A new slot holds 0: ids are stored plus one, so the first occurrence is kept.
                int &slot = FKeyIndex[ref];
                if (slot == 0) {
                    slot = FKeys.size() + 1;
                    FKeys.append({pos, -1});
                    FGroups[group].Keys.append(FKeys.size() - 1);
                }
            }
        }
        pos = l.Next;
    }
    if (!FBlocks.isEmpty())
        FBlocks.last().End = size;
}

// The name `name` of group `group` (-1: a section name) as the index holds it, pointing
// into a copy this document keeps.
IniDocument::NameRef IniDocument::keep(const QString &name, int group)
{
    FFolded.append(folded(name));
    const QByteArray &b = FFolded.last();
    return NameRef{b.constData(), int(b.size()), group};
}

int IniDocument::addGroup(const NameRef &name, int block)
{
    Group g;
    g.FirstBlock = g.LastBlock = block;
    FGroups.append(g);
    FGroupIndex.insert(name, FGroups.size() - 1);
    return FGroups.size() - 1;
}

int IniDocument::addKey(int group, const NameRef &name, int line)
{
    FKeys.append({line, -1});
    const int id = FKeys.size() - 1;
    FKeyIndex.insert(name, id + 1);
    FGroups[group].Keys.append(id);
    return id;
}

int IniDocument::addLine(const QByteArray &raw)
{
    FAdded.append(raw);
    return FAdded.size() - 1;
}

int IniDocument::findGroup(const QString &section) const
{
    FoldedName name;
    fold(section, &name);
    return FGroupIndex.value(NameRef{name.constData(), int(name.size()), -1}, -1);
}

int IniDocument::findKey(const QString &section, const QString &key) const
{
    const int group = findGroup(section);
    if (group < 0)
        return -1;
    FoldedName name;
    fold(key, &name);
    return FKeyIndex.value(NameRef{name.constData(), int(name.size()), group}, 0) - 1;
}

QString IniDocument::sectionText(int group) const
{
    const Block &b = FBlocks.at(FGroups.at(group).FirstBlock);
    if (b.AddedHeader >= 0) {
        const QByteArray &raw = FAdded.at(b.AddedHeader);
        return decode(raw.constData() + 1, raw.size() - 2);
    }
    const Line l = lineAt(FData.constData(), FData.size(), b.Header);
    return decode(FData.constData() + l.TBegin + 1, l.TEnd - l.TBegin - 2).trimmed();
}

QString IniDocument::keyText(int key) const
{
    const Key &k = FKeys.at(key);
    if (k.Line < 0) {
        const QByteArray &raw = FAdded.at(k.Added);
        return decode(raw.constData(), raw.indexOf('='));
    }
    const Line l = lineAt(FData.constData(), FData.size(), k.Line);
    const int eq = int(findChar(FData.constData() + l.TBegin, '=', l.TEnd - l.TBegin) - FData.constData());
    return decode(FData.constData() + l.TBegin, eq - l.TBegin).trimmed();
}

const char *IniDocument::valueBytes(int key, int *size) const
{
    const Key &k = FKeys.at(key);
    if (k.Added >= 0) {
        const QByteArray &raw = FAdded.at(k.Added);
        const int begin = raw.indexOf('=') + 1;
        *size = raw.size() - begin;
        return raw.constData() + begin;
    }
    const char *d = FData.constData();
    const Line l = lineAt(d, FData.size(), k.Line);
    const int begin = int(findChar(d + l.TBegin, '=', l.TEnd - l.TBegin) - d) + 1;
    *size = l.TEnd - begin;
    return d + begin;
}

bool IniDocument::cannotConvert(int key, bool integer) const
{
    int size = 0;
    const char *p = valueBytes(key, &size);
    return ::cannotConvert(p, size, integer);
}

QString IniDocument::valueText(int key) const
{
    int size = 0;
    const char *p = valueBytes(key, &size);
    return decode(p, size).trimmed();
}

// Where the first key that setValue adds to a block goes: after its last key line, or
// when it has none after its last line that is not blank, or else right after the header.
int IniDocument::insertionPoint(int block) const
{
    const char *d = FData.constData();
    const Block &b = FBlocks.at(block);
    int afterKey = -1, afterText = -1;
    for (int pos = b.Begin; pos < b.End;) {
        const Line l = lineAt(d, b.End, pos);
        NameSpan name;
        int eq;
        if (l.TBegin < l.TEnd) {
            afterText = l.Next;
            if (keyOf(d, l, &name, &eq))
                afterKey = l.Next;
        }
        pos = l.Next;
    }
    return afterKey >= 0 ? afterKey : afterText >= 0 ? afterText : b.Begin;
}

// Whether the block's last line is blank (a block without lines: whether it has no header).
bool IniDocument::endsBlank(int block) const
{
    const Block &b = FBlocks.at(block);
    const auto ins = FInsertions.constFind(block);
    const bool added = ins != FInsertions.constEnd() && !ins->Lines.isEmpty();
    if (ins != FInsertions.constEnd() && ins->BlankAfter)
        return true;
    if (added && ins->At == b.End)
        return false; // a key line
    if (b.Begin < b.End) {
        const char *d = FData.constData();
        int last = b.End;
        if (d[last - 1] == '\n')
            --last;
        for (int i = last; i > b.Begin && d[i - 1] != '\n'; --i)
            if (!isBlankChar(d[i - 1]))
                return false;
        return true;
    }
    return !added && b.Header < 0 && b.AddedHeader < 0;
}

// The lines of FData in [begin, end) (line starts, or the end of FData), each with a LF, and
// the lines setValue replaced in their new text.
void IniDocument::appendLines(QByteArray &out, int begin, int end) const
{
    const char *d = FData.constData();
    if (FReplaced.isEmpty() && begin < end) {
        out.append(d + begin, end - begin);
        if (d[end - 1] != '\n')
            out += '\n';
        return;
    }
    while (begin < end) {
        const Line l = lineAt(d, end, begin);
        const auto replaced = FReplaced.constFind(begin);
        if (replaced != FReplaced.constEnd())
            out += FAdded.at(*replaced);
        else
            out.append(d + l.Begin, l.End - l.Begin);
        out += '\n';
        begin = l.Next;
    }
}

QByteArray IniDocument::toBytes() const
{
    QByteArray out;
    qint64 size = FData.size() + 1;
    for (const QByteArray &line : FAdded)
        size += line.size() + 2;
    out.reserve(int(qMin<qint64>(size, INT_MAX - 64)));
    for (int i = 0; i < FBlocks.size(); ++i) {
        const Block &b = FBlocks.at(i);
        if (b.Header >= 0)
            appendLines(out, b.Header, b.Begin);
        else if (b.AddedHeader >= 0)
            out += FAdded.at(b.AddedHeader) + '\n';
        const auto ins = FInsertions.constFind(i);
        if (ins == FInsertions.constEnd() || ins->Lines.isEmpty()) {
            appendLines(out, b.Begin, b.End);
        } else {
            appendLines(out, b.Begin, ins->At);
            for (int line : ins->Lines)
                out += FAdded.at(line) + '\n';
            appendLines(out, ins->At, b.End);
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
    const QByteArray oneLineValue = oneLine(value);
    const QByteArray v = decode(oneLineValue.constData(), oneLineValue.size()).trimmed().toUtf8();

    int group = findGroup(name);
    const int found = group >= 0 ? findKey(name, k) : -1;
    if (found >= 0) {
        // In place, keeping the key as the file spells it.
        Key &e = FKeys[found];
        const QByteArray raw = keyText(found).toUtf8() + '=' + v;
        if (e.Added >= 0) {
            FAdded[e.Added] = raw;
        } else {
            e.Added = addLine(raw);
            FReplaced.insert(e.Line, e.Added);
        }
        return true;
    }

    int block;
    if (group >= 0) {
        // At the end of the section's last block, after its last key line.
        block = FGroups.at(group).LastBlock;
        Insertion &ins = FInsertions[block];
        if (ins.Lines.isEmpty())
            ins.At = insertionPoint(block);
    } else {
        // A new section at the end, after a blank line when the document has content.
        if (!FBlocks.isEmpty() && !endsBlank(FBlocks.size() - 1))
            FInsertions[FBlocks.size() - 1].BlankAfter = true;
        Block b;
        b.AddedHeader = addLine('[' + oneLine(name) + ']');
        b.Begin = b.End = FData.size();
        FBlocks.append(b);
        block = FBlocks.size() - 1;
        group = addGroup(keep(name, -1), block);
        FInsertions[block].At = FData.size();
    }
    const int line = addLine(k.toUtf8() + '=' + v);
    FInsertions[block].Lines.append(line);
    FKeys[addKey(group, keep(k, group), -1)].Added = line;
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
    for (int g = 0; g < FGroups.size(); ++g) {
        const Block &b = FBlocks.at(FGroups.at(g).FirstBlock);
        if (b.Header >= 0 || b.AddedHeader >= 0)
            out.append(sectionText(g));
    }
    return out;
}

QStringList IniDocument::keys(const QString &section) const
{
    QStringList out;
    const int group = findGroup(section);
    if (group < 0)
        return out;
    for (int k : FGroups.at(group).Keys)
        out.append(keyText(k));
    return out;
}
