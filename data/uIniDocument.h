#pragma once
// A small INI document that keeps the file as it was read: the order of sections and
// keys, comments, blank lines and lines it does not understand all survive a load/save
// round trip. Values are set in place; a new key goes to the end of its section and a
// new section to the end of the document. Section and key names compare without regard
// to case, the first occurrence of a key wins. Lines end in LF, CRLF or CR alike, and a
// UTF-8 byte-order mark is skipped; what is written is UTF-8 without a mark and with LF
// line ends.
//
// The bytes read are kept once; a hash indexes the section names and the first occurrence
// of each key by where their bytes are, and names and values are decoded when they are
// asked for. Lines that setValue writes are kept apart and spliced in by toBytes().
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

class IniDocument
{
public:
    // Files larger than this are refused by load().
    static constexpr qint64 MaxFileSize = 16 * 1024 * 1024;

    // Why load() failed.
    enum LoadFailure { lfNone, lfUnreadable, lfTooLarge, lfNotUtf8 };

    IniDocument() = default;

    void clear();
    bool isEmpty() const;

    // Reads the file; a missing file gives an empty document and success. On failure the
    // document is left empty, `error` (when given) holds the reason and `failure` its kind:
    // a file above MaxFileSize is refused before it is read, and so is UTF-16 text.
    bool load(const QString &fileName, QString *error = nullptr, LoadFailure *failure = nullptr);
    // Replaces the document by the parsed bytes. Never fails: lines that are neither a
    // section header, a "key=value" pair, a comment nor blank are kept but ignored.
    void parse(const QByteArray &data);
    // Whether the bytes parsed last had a UTF-8 byte-order mark or CR line ends, which
    // toBytes() does not write back.
    bool rewritesText() const { return FRewrites; }
    // UTF-16 text: a UTF-16 byte-order mark, or a NUL byte in the first line.
    static bool isUtf16(const QByteArray &data);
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

    // A name as the index compares it: bytes whose ASCII letters compare without case.
    // They lie in FData for an ASCII name of the file, else in FFolded (the name case-folded
    // and in UTF-8); `Group` tells the sections of a key apart (-1 for a section's name).
    struct NameRef {
        const char *Bytes;
        int Size;
        int Group;
        bool operator==(const NameRef &o) const;
    };

private:
    // A section header and the lines up to the next header or the end of FData.
    struct Block {
        int Header = -1;      // offset in FData of the header line; -1: none, or an added one
        int AddedHeader = -1; // FAdded index of the header line of a section setValue added
        int Begin = 0;        // offset in FData of the block's first line after the header
        int End = 0;          // offset in FData where the next block begins
    };
    // The blocks of one section name and its keys.
    struct Group {
        int FirstBlock;
        int LastBlock;
        QVector<int> Keys; // FKeys indexes, in document order
    };
    // The first occurrence of a key in a section.
    struct Key {
        int Line;  // offset in FData of its line; -1 for a key that setValue added
        int Added; // FAdded index of its line once setValue wrote it; -1 before
    };
    // What setValue added to a block.
    struct Insertion {
        int At = -1;             // offset in FData before which the new key lines go
        QVector<int> Lines;      // FAdded indexes, in order
        bool BlankAfter = false; // a blank line after the block (before a new section)
    };

    NameRef nameRef(const QString &name, int group) const;
    int findGroup(const QString &section) const;
    int findKey(const QString &section, const QString &key) const;
    int addGroup(const NameRef &name, int block);
    int addKey(int group, const NameRef &name, int line);
    NameRef keep(const QString &name, int group);
    int addLine(const QByteArray &raw);
    QString sectionText(int group) const;
    QString keyText(int key) const;
    // The bytes of the value: from after the "=" to the end of the line without its blanks.
    const char *valueBytes(int key, int *size) const;
    QString valueText(int key) const;
    // Whether the value holds a character that rules out a number (see the .cpp).
    bool cannotConvert(int key, bool integer) const;
    int insertionPoint(int block) const;
    bool endsBlank(int block) const;
    void appendLines(QByteArray &out, int begin, int end) const;

    QByteArray FData; // the bytes parsed: no mark, LF line ends only
    bool FRewrites = false;
    QVector<Block> FBlocks; // in document order
    QVector<Group> FGroups; // in order of first occurrence
    QVector<Key> FKeys;
    QVector<QByteArray> FAdded;  // lines that setValue wrote, without line end
    QVector<QByteArray> FFolded; // names not in FData as compared (their bytes never move)
    QHash<NameRef, int> FGroupIndex;
    QHash<NameRef, int> FKeyIndex;
    QHash<int, int> FReplaced;         // offset of a key line of FData -> FAdded index
    QHash<int, Insertion> FInsertions; // block -> what setValue added to it
};

uint qHash(const IniDocument::NameRef &name, uint seed);
