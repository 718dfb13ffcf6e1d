// Telling text from binary data by the bytes alone: UTF-16 without a mark is
// text in any script, and binary data read two bytes at a time is not.
#include "ZEDireroz/editors/TextFileKind.h"

#include "TestSupport/TextBytes.h"

#include <QtMath>
#include <QtTest>

#include <random>

using ZEDireroz::FileKind;

Q_DECLARE_METATYPE(ZEDireroz::FileKind)

namespace {

// Samples of 16 bits in little-endian order, as sound files hold them.
QByteArray littleEndian(QVector<int> const& samples)
{
    QByteArray bytes;
    for (int const sample : samples) {
        bytes += char(sample & 0xff);
        bytes += char(sample >> 8 & 0xff);
    }
    return bytes;
}

} // namespace

class TestTextFileKind : public QObject
{
    Q_OBJECT
private slots:
    void kindOf_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<FileKind>("kind");
        // Mostly outside Latin-1: zeros in the high byte of the spaces and line
        // ends, and in the low byte of U+3000, U+4E00 and U+AC00.
        QString const russian = QStringLiteral("\u041a\u043e\u043c\u0430\u043d\u0434\u0430 ls \u0432\u044b\u0432\u043e"
                                               "\u0434\u0438\u0442 \u0441\u043f\u0438\u0441\u043e\u043a.\n"
                                               "\u0421\u0442\u0440\u043e\u043a\u0430 2\n");
        QString const japanese = QStringLiteral("\u3000\u4e00\u89a7\u3092\u8868\u793a\u3059\u308b\u3002\r\n"
                                                "\u6700\u65b0\u306e\u7248\r\n");
        QString const korean = QStringLiteral("\uac00\ub098\ub2e4 \ud55c\uad6d\uc5b4 \ubb38\uc11c\n");
        QString const chinese = QStringLiteral("\u4e2d\u6587\u6587\u672c\n");
        QTest::addRow("Russian, UTF-16 LE") << TextBytes::utf16(russian, true) << FileKind::Text;
        QTest::addRow("Russian, UTF-16 BE") << TextBytes::utf16(russian, false) << FileKind::Text;
        QTest::addRow("Japanese, UTF-16 LE") << TextBytes::utf16(japanese, true) << FileKind::Text;
        QTest::addRow("Japanese, UTF-16 BE") << TextBytes::utf16(japanese, false) << FileKind::Text;
        QTest::addRow("Korean, UTF-16 LE") << TextBytes::utf16(korean, true) << FileKind::Text;
        QTest::addRow("Chinese, one line, UTF-16 BE") << TextBytes::utf16(chinese, false) << FileKind::Text;

        // Binary data, and 8-bit text with zero bytes, stay refused.
        QTest::addRow("text with a zero byte") << QByteArray("abc\0def\n", 8) << FileKind::NotText;
        QTest::addRow("a zero after a space") << QByteArray("Take\r\nab \0cd\r\nef\r\n", 18) << FileKind::NotText;
        QByteArray random(4096, '\0');
        std::mt19937 generator(57);
        for (char& byte : random)
            byte = char(generator() & 0xff);
        random[0] = 'x'; // no byte-order mark by chance
        QTest::addRow("random bytes") << random << FileKind::NotText;
        QVector<int> loud;
        QVector<int> quiet;
        for (int i = 0; i < 2000; ++i) {
            loud.append(qRound(30000 * qSin(i * 0.0627)));
            quiet.append(qRound(900 * qSin(i * 0.0627)));
        }
        QTest::addRow("16-bit samples") << littleEndian(loud) << FileKind::NotText;
        QTest::addRow("quiet 16-bit samples") << littleEndian(quiet) << FileKind::NotText;
    }
    void kindOf()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(FileKind, kind);
        QCOMPARE(ZEDireroz::fileKind(bytes), kind);
    }
};

QTEST_GUILESS_MAIN(TestTextFileKind)
#include "tst_textfilekind.moc"
