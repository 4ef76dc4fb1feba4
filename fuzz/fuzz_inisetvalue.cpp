// setValue on any document: the key set reads back with its value after a save and a new
// read, and every other key of the document keeps its value.
// Input: document bytes, then optionally "\x01" section "\x01" key "\x01" value; a section
// or key left out is taken from the document itself, so that values are also replaced in
// place.
#include "fuzz_common.h"

#include "data/uIniDocument.h"

#include <QHash>
#include <QPair>

#include <cstdlib>

namespace {

using Entry = QPair<QString, QString>; // folded section and key

QHash<Entry, QString> entries(const IniDocument &doc)
{
    QHash<Entry, QString> out;
    QStringList sections = doc.sections();
    sections.prepend(QString()); // the keys before the first header
    for (const QString &s : sections)
        for (const QString &k : doc.keys(s))
            out.insert({s.toCaseFolded(), k.toCaseFolded()}, doc.value(s, k));
    return out;
}

void check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    quietLog();
    const QByteArray input(reinterpret_cast<const char *>(data), int(size));
    const QList<QByteArray> parts = input.split('\x01');
    IniDocument doc;
    doc.parse(parts.value(0));
    const QByteArray before = doc.toBytes();
    const QHash<Entry, QString> old = entries(doc);

    const uint pick = size > 0 ? data[size - 1] : 0;
    auto text = [&parts](int i) {
        const QByteArray b = parts.value(i);
        return QString::fromUtf8(b.constData(), b.size()); // NUL bytes included
    };
    QString section = text(1);
    if (section.isEmpty()) {
        const QStringList all = doc.sections();
        section = all.isEmpty() ? QStringLiteral("FilterSet") : all.at(int(pick % uint(all.size())));
    }
    QString key = text(2);
    if (key.isEmpty()) {
        const QStringList all = doc.keys(section);
        key = all.isEmpty() ? QStringLiteral("Count") : all.at(int(pick % uint(all.size())));
    }
    const QString value = text(3);

    if (!doc.setValue(section, key, value)) {
        check(doc.toBytes() == before);
        return 0;
    }
    // What setValue stores: the value on one line, without surrounding blanks.
    QString expected = value;
    expected.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    expected = expected.trimmed();
    // setValue takes the names without surrounding blanks; value() takes them as given.
    const QString s = section.trimmed(), k = key.trimmed();
    const QString missing = QStringLiteral("\x01missing");
    check(doc.value(s, k, missing) == expected);

    IniDocument again;
    again.parse(doc.toBytes());
    check(again.toBytes() == doc.toBytes());
    check(again.value(s, k, missing) == expected);
    const Entry set{s.toCaseFolded(), k.toCaseFolded()};
    const QHash<Entry, QString> now = entries(again);
    for (auto it = old.constBegin(); it != old.constEnd(); ++it) {
        if (it.key() == set)
            continue;
        check(now.value(it.key(), missing) == it.value());
    }
    // Nothing else appeared.
    for (auto it = now.constBegin(); it != now.constEnd(); ++it)
        check(it.key() == set || old.contains(it.key()));
    return 0;
}
