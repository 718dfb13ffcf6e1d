#pragma once
// A file's bytes written whole before the code under test reads it, and read
// whole afterwards to see what a save wrote.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtTest>

inline void writeFile(QString const& path, QByteArray const& bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// "<unreadable>" for a file that cannot be read, which no test writes.
inline QByteArray readFile(QString const& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}
