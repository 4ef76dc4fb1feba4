#pragma once
// A small INI document that keeps the file as it was read: the order of sections and
// keys, comments, blank lines and lines it does not understand all survive a load/save
// round trip. Values are set in place; a new key goes to the end of its section and a
// new section to the end of the document. Section and key names compare without regard
// to case, the first occurrence of a key wins.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

class IniDocument
{
public:
    // Files larger than this are refused by load().
    static constexpr qint64 MaxFileSize = 64 * 1024 * 1024;

    IniDocument() = default;

    void clear();
    bool isEmpty() const;

    // Reads the file; a missing file gives an empty document and success. On failure the
    // document is left empty and `error` (when given) holds the reason.
    bool load(const QString &fileName, QString *error = nullptr);
    // Replaces the document by the parsed bytes. Never fails: lines that are neither a
    // section header, a "key=value" pair, a comment nor blank are kept but ignored.
    void parse(const QByteArray &data);
    QByteArray toBytes() const;
    // Writes the whole document atomically, creating missing folders. On failure the
    // old file (if any) is untouched and `error` holds the reason.
    bool save(const QString &fileName, QString *error = nullptr) const;

    QString value(const QString &section, const QString &key, const QString &defaultValue = QString()) const;
    bool contains(const QString &section, const QString &key) const;
    // Replaces the value in place or appends the key. A key that is empty, contains "="
    // or a line break, or a section name with "]" or a line break is refused (false).
    // Line breaks inside a value are written as blanks.
    bool setValue(const QString &section, const QString &key, const QString &value);

    // Typed readers: `ok` is true when the key is present and its value converts;
    // otherwise the default is returned.
    int readInteger(const QString &section, const QString &key, int defaultValue, bool *ok = nullptr) const;
    double readFloat(const QString &section, const QString &key, double defaultValue,
                     bool *ok = nullptr) const;
    // "1"/"0", "true"/"false", "yes"/"no", "on"/"off" (any case); other integers: not 0.
    bool readBool(const QString &section, const QString &key, bool defaultValue, bool *ok = nullptr) const;

    // Distinct section names in document order (keys before any header are not a section).
    QStringList sections() const;
    // Distinct key names of a section in document order.
    QStringList keys(const QString &section) const;

private:
    struct Line {
        QByteArray Raw; // the line as read or last written, without line end
        QString Key;    // empty: not a key line
        QString Value;
    };
    struct Section {
        QString Name; // empty for the lines before the first header
        bool HasHeader = false;
        QByteArray HeaderRaw;
        QVector<Line> Lines;
        QHash<QString, int> KeyIndex; // folded key -> first line holding it
    };

    const Line *find(const QString &section, const QString &key) const;
    static QString fold(const QString &s);

    QVector<Section> FSections;
    QHash<QString, QVector<int>> FSectionIndex; // folded name -> sections, in order
};
