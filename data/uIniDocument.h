#pragma once
// A small INI document that keeps the file as it was read: the order of sections and
// keys, comments, blank lines and lines it does not understand all survive a load/save
// round trip. Values are set in place; a new key goes to the end of its section and a
// new section to the end of the document. Section and key names compare without regard
// to case, the first occurrence of a key wins. The bytes read are kept once and only the
// section headers and the first occurrence of each key are indexed: a document holds little
// more than its file (plus what setValue wrote), and reading it costs about one pass.
// Lines end in LF, CRLF or CR alike, and a UTF-8 byte-order mark is skipped; what is written
// is UTF-8 without a mark and with LF line ends.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <climits>
#include <vector>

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

private:
    // The document keeps the bytes it parsed once, in FData, and nothing per line. A line is
    // named by where its bytes are: an offset >= 0 into FData (the line runs to the next
    // '\n'; trailing CRs are not part of it), or -1 - i for FExtra[i], a line that setValue
    // wrote. Only the section headers (FBlocks, FGroups) and the first occurrence of each key
    // of a section (FKeys) are indexed; names and values are decoded when they are asked for.
    static constexpr int NoHeader = INT_MIN;

    struct Extra {
        QByteArray Raw; // the line without line end
        QString Key;    // the key, or the name of a section header
        QString Value;
    };
    // A section header and the lines up to the next header or the end of FData.
    struct Block {
        int Header; // line of the header; NoHeader for the lines before the first header
        int Begin;  // offset in FData of the line after the header (FData.size() for a section
                    // that setValue added)
    };
    // What setValue added to a block.
    struct Insertion {
        int At = -1;             // offset in FData (a line start or the block's end) before
                                 // which the new key lines go; -1 until the first
        QVector<int> Lines;      // the new key lines (FExtra indexes) in order
        bool BlankAfter = false; // a blank line after the block's last line
    };
    // The blocks of one section name.
    struct Group {
        int FirstBlock;
        int LastBlock;
        uint Hash;
        int Folded;        // FFolded index of the case-folded name; -1: an ASCII name of FData
        int FirstKey = -1; // the section's keys in document order (FKeys indexes, chained)
        int LastKey = -1;
    };
    // The first occurrence of a key in a section.
    struct Key {
        int Line;
        uint Hash;
        int Group;
        int Folded;    // FFolded index of the case-folded key; -1: an ASCII key of FData
        int Next = -1; // the section's next key
    };
    // Open addressing over FGroups or FKeys indexes; -1: a free slot.
    struct Table {
        std::vector<int> Slots;
        int Count = 0;
        template <typename Equal> int find(uint hash, Equal equal) const;
        template <typename HashOf> void insert(uint hash, int id, HashOf hashOf);
    };
    struct Name; // a name as compared: ASCII bytes lowered on the fly, or case-folded UTF-16

    Name groupName(int group) const;
    Name keyName(int key) const;
    int findGroup(const Name &name, uint hash) const;
    int findKey(int group, const Name &key, uint hash) const;
    int findKey(const QString &section, const QString &key) const;
    int addGroup(uint hash, int block, const QString *folded);
    int addKey(int group, uint hash, int line, const QString *folded);
    QString sectionText(int group) const;
    QString keyText(int key) const;
    QString valueText(int key) const;
    bool cannotConvert(int key, bool integer) const;
    int blockEnd(int block) const;
    int insertionPoint(int block) const;
    bool endsBlank(int block) const;
    void appendLines(QByteArray &out, int begin, int end) const;
    void appendRange(QByteArray &out, int begin, int end, const std::vector<int> &replaced) const;
    static QString fold(const QString &s);

    QByteArray FData;
    bool FRewrites = false;
    QVector<Extra> FExtra;
    std::vector<Block> FBlocks;        // in document order
    QHash<int, Insertion> FInsertions; // block -> what setValue added to it
    QHash<int, int> FReplaced;         // offset of a line of FData -> FExtra index of its new text
    std::vector<Group> FGroups;        // in order of first occurrence
    std::vector<Key> FKeys;
    QVector<QString> FFolded; // case-folded names that are not ASCII bytes of FData
    Table FGroupTable;
    Table FKeyTable;
};
