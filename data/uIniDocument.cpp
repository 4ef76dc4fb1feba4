#include "data/uIniDocument.h"

#include "app/uSaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cmath>

namespace {

QString decode(const QByteArray &b)
{
    return QString::fromUtf8(b.constData(), b.size());
}

QByteArray oneLine(const QString &s)
{
    QString t = s;
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t.toUtf8();
}

bool isBlank(const QByteArray &raw)
{
    return raw.trimmed().isEmpty();
}

} // namespace

QString IniDocument::fold(const QString &s)
{
    return s.toCaseFolded();
}

void IniDocument::clear()
{
    FSections.clear();
    FSectionIndex.clear();
}

bool IniDocument::isEmpty() const
{
    return FSections.isEmpty();
}

bool IniDocument::load(const QString &fileName, QString *error)
{
    clear();
    QFileInfo info(fileName);
    if (!info.exists())
        return true;
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (info.isDir())
        return fail(QStringLiteral("%1 is a directory").arg(fileName));
    // A device or a pipe could block the read or never end.
    if (!info.isFile())
        return fail(QStringLiteral("%1 is not a regular file").arg(fileName));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    if (file.size() > MaxFileSize)
        return fail(QStringLiteral("%1 is too large").arg(fileName));
    // The size can still grow while reading: never read more than the limit.
    QByteArray data = file.read(MaxFileSize + 1);
    if (data.size() > MaxFileSize)
        return fail(QStringLiteral("%1 is too large").arg(fileName));
    if (file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    parse(data);
    return true;
}

void IniDocument::parse(const QByteArray &data)
{
    clear();
    Section *current = nullptr;
    int pos = 0;
    const int size = data.size();
    while (pos < size) {
        int end = data.indexOf('\n', pos);
        if (end < 0)
            end = size;
        QByteArray raw = data.mid(pos, end - pos);
        pos = end + 1;
        while (raw.endsWith('\r'))
            raw.chop(1);

        const QByteArray t = raw.trimmed();
        if (t.size() >= 2 && t.startsWith('[') && t.endsWith(']')) {
            const QString name = decode(t.mid(1, t.size() - 2)).trimmed();
            if (!name.isEmpty()) {
                Section s;
                s.Name = name;
                s.HasHeader = true;
                s.HeaderRaw = raw;
                FSections.append(s);
                FSectionIndex[fold(name)].append(FSections.size() - 1);
                current = &FSections.last();
                continue;
            }
        }
        if (!current) {
            FSections.append(Section());
            FSectionIndex[QString()].append(FSections.size() - 1);
            current = &FSections.last();
        }
        Line line;
        line.Raw = raw;
        const int eq = t.indexOf('=');
        if (eq > 0 && !t.startsWith(';') && !t.startsWith('#')) {
            line.Key = decode(t.left(eq)).trimmed();
            line.Value = decode(t.mid(eq + 1)).trimmed();
        }
        current->Lines.append(line);
        if (!line.Key.isEmpty()) {
            const QString k = fold(line.Key);
            if (!current->KeyIndex.contains(k))
                current->KeyIndex.insert(k, current->Lines.size() - 1);
        }
    }
}

QByteArray IniDocument::toBytes() const
{
    QByteArray out;
    for (const Section &s : FSections) {
        if (s.HasHeader)
            out += s.HeaderRaw + '\n';
        for (const Line &l : s.Lines)
            out += l.Raw + '\n';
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

const IniDocument::Line *IniDocument::find(const QString &section, const QString &key) const
{
    const auto it = FSectionIndex.constFind(fold(section));
    if (it == FSectionIndex.constEnd())
        return nullptr;
    const QString k = fold(key);
    for (int si : it.value()) {
        const Section &s = FSections.at(si);
        const auto li = s.KeyIndex.constFind(k);
        if (li != s.KeyIndex.constEnd())
            return &s.Lines.at(li.value());
    }
    return nullptr;
}

QString IniDocument::value(const QString &section, const QString &key, const QString &defaultValue) const
{
    const Line *l = find(section, key);
    return l ? l->Value : defaultValue;
}

bool IniDocument::contains(const QString &section, const QString &key) const
{
    return find(section, key) != nullptr;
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
    const auto it = FSectionIndex.constFind(fold(name));
    if (it != FSectionIndex.constEnd()) {
        for (int si : it.value()) {
            Section &s = FSections[si];
            const auto li = s.KeyIndex.constFind(fk);
            if (li != s.KeyIndex.constEnd()) {
                Line &l = s.Lines[li.value()];
                l.Value = v;
                l.Raw = l.Key.toUtf8() + '=' + v.toUtf8();
                return true;
            }
        }
    }

    Line line;
    line.Key = k;
    line.Value = v;
    line.Raw = k.toUtf8() + '=' + v.toUtf8();

    if (it != FSectionIndex.constEnd()) {
        // At the end of the section's last block, after its last key line.
        Section &s = FSections[it.value().last()];
        int at = 0;
        for (int i = s.Lines.size() - 1; i >= 0; --i) {
            if (!s.Lines.at(i).Key.isEmpty()) {
                at = i + 1;
                break;
            }
        }
        if (at == 0) {
            // No key yet: after whatever non-blank lines follow the header.
            for (int i = s.Lines.size() - 1; i >= 0; --i) {
                if (!isBlank(s.Lines.at(i).Raw)) {
                    at = i + 1;
                    break;
                }
            }
        }
        s.Lines.insert(at, line);
        for (auto ki = s.KeyIndex.begin(); ki != s.KeyIndex.end(); ++ki)
            if (ki.value() >= at)
                ++ki.value();
        s.KeyIndex.insert(fk, at);
        return true;
    }

    // A new section at the end, after a blank line when the document has content.
    if (!FSections.isEmpty()) {
        Section &last = FSections.last();
        const bool endsBlank = last.Lines.isEmpty() ? !last.HasHeader : isBlank(last.Lines.last().Raw);
        if (!endsBlank)
            last.Lines.append(Line());
    }
    Section s;
    s.Name = name;
    s.HasHeader = true;
    s.HeaderRaw = '[' + oneLine(name) + ']';
    s.Lines.append(line);
    s.KeyIndex.insert(fk, 0);
    FSections.append(s);
    FSectionIndex[fold(name)].append(FSections.size() - 1);
    return true;
}

int IniDocument::readInteger(const QString &section, const QString &key, int defaultValue, bool *ok) const
{
    bool good = false;
    int result = defaultValue;
    if (const Line *l = find(section, key)) {
        const int v = l->Value.toInt(&good, 10);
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
    if (const Line *l = find(section, key)) {
        const double v = l->Value.toDouble(&good);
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
    if (const Line *l = find(section, key)) {
        const QString v = l->Value.toLower();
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
    for (const Section &s : FSections) {
        if (!s.HasHeader)
            continue;
        const QString f = fold(s.Name);
        if (FSectionIndex.value(f).value(0) == int(&s - FSections.constData()))
            out.append(s.Name);
    }
    return out;
}

QStringList IniDocument::keys(const QString &section) const
{
    QStringList out;
    const auto it = FSectionIndex.constFind(fold(section));
    if (it == FSectionIndex.constEnd())
        return out;
    QSet<QString> seen;
    for (int si : it.value()) {
        for (const Line &l : FSections.at(si).Lines) {
            if (l.Key.isEmpty())
                continue;
            const QString f = fold(l.Key);
            if (seen.contains(f))
                continue;
            seen.insert(f);
            out.append(l.Key);
        }
    }
    return out;
}
