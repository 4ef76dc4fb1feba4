#pragma once
// A plain model of the INI document for differential tests: every line kept as its own
// record, names found by walking the lines. Slow, but written so that each rule can be
// read off directly.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

class ReferenceIni
{
public:
    void parse(QByteArray data)
    {
        m_sections.clear();
        while (data.startsWith("\xef\xbb\xbf"))
            data.remove(0, 3);
        data = normalized(data);
        QList<QByteArray> lines = data.split('\n');
        if (!data.isEmpty() && data.endsWith('\n'))
            lines.removeLast();
        if (data.isEmpty())
            lines.clear();
        for (const QByteArray &raw : lines) {
            const QByteArray t = raw.trimmed();
            if (t.size() >= 2 && t.startsWith('[') && t.endsWith(']')) {
                const QString name = decode(t.mid(1, t.size() - 2)).trimmed();
                if (!name.isEmpty()) {
                    m_sections.append({name, true, raw, {}});
                    continue;
                }
            }
            if (m_sections.isEmpty())
                m_sections.append({QString(), false, QByteArray(), {}});
            Line line{raw, QString(), QString()};
            const int eq = t.indexOf('=');
            if (eq > 0 && !t.startsWith(';') && !t.startsWith('#')) {
                line.Key = decode(t.left(eq)).trimmed();
                line.Value = decode(t.mid(eq + 1)).trimmed();
            }
            m_sections.last().Lines.append(line);
        }
    }

    QByteArray toBytes() const
    {
        QByteArray out;
        for (const Section &s : m_sections) {
            if (s.HasHeader)
                out += s.HeaderRaw + '\n';
            for (const Line &l : s.Lines)
                out += l.Raw + '\n';
        }
        return out;
    }

    bool contains(const QString &section, const QString &key) const { return find(section, key) != nullptr; }
    QString value(const QString &section, const QString &key, const QString &defaultValue = QString()) const
    {
        const Line *l = find(section, key);
        return l ? l->Value : defaultValue;
    }

    bool setValue(const QString &section, const QString &key, const QString &value)
    {
        const QString name = section.trimmed(), k = key.trimmed();
        auto hasBreak = [](const QString &s) { return s.contains('\n') || s.contains('\r'); };
        if (name.isEmpty() || name.contains(']') || hasBreak(name))
            return false;
        if (k.isEmpty() || k.contains('=') || hasBreak(k) || k.startsWith(';') || k.startsWith('#') ||
            k.startsWith('['))
            return false;
        QString v = value;
        v.replace('\r', ' ').replace('\n', ' ');
        v = v.trimmed();
        if (Line *l = find(section.trimmed(), k)) {
            l->Value = v;
            l->Raw = l->Key.toUtf8() + '=' + v.toUtf8();
            return true;
        }
        const Line line{k.toUtf8() + '=' + v.toUtf8(), k, v};
        int last = -1;
        for (int i = 0; i < m_sections.size(); ++i)
            if (m_sections[i].HasHeader && fold(m_sections[i].Name) == fold(name))
                last = i;
        if (last >= 0) {
            // After the last key line of the section's last block, else after its last line
            // that is not blank, else right after the header.
            QVector<Line> &lines = m_sections[last].Lines;
            int at = -1;
            for (int i = lines.size() - 1; i >= 0 && at < 0; --i)
                if (!lines[i].Key.isEmpty())
                    at = i + 1;
            for (int i = lines.size() - 1; i >= 0 && at < 0; --i)
                if (!lines[i].Raw.trimmed().isEmpty())
                    at = i + 1;
            lines.insert(at < 0 ? 0 : at, line);
            return true;
        }
        if (!m_sections.isEmpty()) {
            Section &end = m_sections.last();
            const bool blank =
                end.Lines.isEmpty() ? !end.HasHeader : end.Lines.last().Raw.trimmed().isEmpty();
            if (!blank)
                end.Lines.append({QByteArray(), QString(), QString()});
        }
        m_sections.append({name, true, '[' + name.toUtf8() + ']', {line}});
        return true;
    }

    QStringList sections() const
    {
        QStringList out, seen;
        for (const Section &s : m_sections)
            if (s.HasHeader && !seen.contains(fold(s.Name))) {
                seen << fold(s.Name);
                out << s.Name;
            }
        return out;
    }

    QStringList keys(const QString &section) const
    {
        QStringList out, seen;
        for (const Section &s : m_sections)
            if (fold(s.Name) == fold(section) && (s.HasHeader || section.isEmpty()))
                for (const Line &l : s.Lines)
                    if (!l.Key.isEmpty() && !seen.contains(fold(l.Key))) {
                        seen << fold(l.Key);
                        out << l.Key;
                    }
        return out;
    }

    // LF line ends only: CRs before a LF belong to it, any other CR is a line end of its own.
    static QByteArray normalized(const QByteArray &data)
    {
        QByteArray out = data;
        while (out.contains("\r\n"))
            out.replace("\r\n", "\n");
        out.replace('\r', '\n');
        return out;
    }

private:
    struct Line {
        QByteArray Raw;
        QString Key; // empty: not a key line
        QString Value;
    };
    struct Section {
        QString Name; // empty for the lines before the first header
        bool HasHeader;
        QByteArray HeaderRaw;
        QVector<Line> Lines;
    };

    static QString fold(const QString &s) { return s.toCaseFolded(); }
    // Every character, a leading U+FEFF included.
    static QString decode(const QByteArray &b)
    {
        QString out;
        int i = 0;
        while (b.mid(i, 3) == "\xef\xbb\xbf") {
            out += QChar(0xfeff);
            i += 3;
        }
        return out + QString::fromUtf8(b.constData() + i, b.size() - i);
    }

    const Line *find(const QString &section, const QString &key) const
    {
        return const_cast<ReferenceIni *>(this)->find(section, key);
    }
    Line *find(const QString &section, const QString &key)
    {
        for (Section &s : m_sections)
            if (fold(s.Name) == fold(section) && (s.HasHeader || section.isEmpty()))
                for (Line &l : s.Lines)
                    if (!l.Key.isEmpty() && fold(l.Key) == fold(key))
                        return &l;
        return nullptr;
    }

    QVector<Section> m_sections;
};
