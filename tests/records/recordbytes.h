// Records file bytes written out by hand, independent of the code under
// test, so that tests compare against the format itself.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace recordtest {

inline QByteArray Name(QByteArray bytes)
{
    bytes.truncate(20);
    return bytes + QByteArray(20 - bytes.size(), ' ');
}

inline QByteArray Int16(int value)
{
    const auto u = static_cast<quint16>(static_cast<qint16>(value));
    QByteArray out(2, '\0');
    out[0] = static_cast<char>(u & 0xFF);
    out[1] = static_cast<char>(u >> 8);
    return out;
}

// One record; names are Windows-1252 bytes.
inline QByteArray Record(const QByteArray& name0, const QByteArray& name1, int wins0, int wins1, int games,
                         const QByteArray& reservedName = QByteArray(20, '\0'), int reservedWins = 0)
{
    return Name(name0) + Name(name1) + reservedName + Int16(wins0) + Int16(wins1) + Int16(reservedWins)
           + Int16(games);
}

// Many different pairs: "P<n>" vs "Q".
inline QByteArray ManyRecords(int count)
{
    QByteArray out;
    out.reserve(count * 68);
    for (int n = 0; n < count; ++n)
        out += Record("P" + QByteArray::number(n), "Q", 1, 0, 1);
    return out;
}

inline QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return f.readAll();
}

inline bool WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

}  // namespace recordtest
