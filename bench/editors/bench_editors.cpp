// Times readPlainText and writePlainText against QFile with QTextStream in the
// same run (the stream told the encoding, so it neither guesses nor checks), and
// prints the ratios: file to text (QFile::readAll and readPlainText), and
// readPlainText alone on the bytes in memory. The files: prose of 10 MB and
// 50 MB with a letter outside ASCII every dozen characters, UTF-8 and 8-bit
// with CR LF line ends; mostly ASCII text as most real files are (source code,
// manual pages, PostScript, JSON, XML); source code and prose in UTF-16
// without a byte-order mark; and 50 MB of UTF-8 with one stray byte at 37 MB,
// which makes it 8-bit text. Then the rich-text window's open and save of the prose, and
// the open of a 10 MB file on one line, where the text box's own layout is the
// cost.
//
// Usage: bench_editors [--rounds N] [--no-window]
// Build it optimised (see README.md); a sanitizer build measures nothing.
#include "ZEDireroz/editors/PlainTextFile.h"
#include "ZEDireroz/editors/TextEdit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextStream>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int kMegabyte = 1000 * 1000;

// Best time in milliseconds over several rounds.
double bestMilliseconds(int rounds, std::function<void()> const& work)
{
    double best = 1e300;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer clock;
        clock.start();
        work();
        best = std::min(best, clock.nsecsElapsed() / 1e6);
    }
    return best;
}

// Lines of German prose of about 70 characters, each ending in CR LF, until
// the file holds size bytes: some letters outside ASCII on every line.
QByteArray prose(int size, bool latin1, bool oneLine)
{
    QString const line = QStringLiteral("Gr\u00fc\u00dfe aus K\u00f6ln: Der Takt l\u00e4uft, die Stra\u00dfe ist "
                                        "voller Kl\u00e4nge %1");
    QByteArray bytes;
    bytes.reserve(size + 200);
    for (int i = 0; bytes.size() < size; ++i) {
        QString const text = line.arg(i);
        bytes += latin1 ? text.toLatin1() : text.toUtf8();
        bytes += oneLine ? " " : "\r\n";
    }
    return bytes;
}

// Lines repeated until the text holds size bytes: the first of them once
// every `every` lines, the others in turn in between.
QByteArray repeatedLines(int size, QVector<char const*> const& lines, int every)
{
    QByteArray bytes;
    bytes.reserve(size + 200);
    for (int i = 0; bytes.size() < size; ++i)
        bytes += lines.at(i % every == 0 ? 0 : 1 + i % (lines.size() - 1));
    return bytes;
}

// C++ source of about 40 characters a line with LF line ends: ASCII but for a
// name in a comment every hundred lines.
QByteArray sourceCode(int size)
{
    return repeatedLines(size,
                         {
                             "// Copyright the Tickwren authors; J\xc3\xb6rg M\xc3\xbcller wrote the first version.\n",
                             "#include \"ZEDireroz/editors/PlainTextFile.h\"\n",
                             "namespace ZEDireroz {\n",
                             "int beatsPerBar(int tempo, QVector<int> const& accents)\n",
                             "{\n",
                             "    if (tempo < kSlowest || tempo > kFastest)\n",
                             "        return -1; // outside the range the controls offer\n",
                             "    for (int i = 0; i < accents.size(); ++i)\n",
                             "        total += accents.at(i) * (i + 1);\n",
                             "    return total % 12;\n",
                             "}\n",
                             "\n",
                         },
                         100);
}

// A manual page's source, LF line ends: ASCII but for an accented name every
// fifty lines.
QByteArray manualPage(int size)
{
    return repeatedLines(size,
                         {
                             ".SH AUTHOR\nWritten by Ren\xc3\xa9 Lef\xc3\xa8vre.\n",
                             ".TH TICKWREN 1 \"December 2026\" \"Tickwren 1.0\" \"User Commands\"\n",
                             ".SH NAME\ntickwren \\- a metronome for the desktop\n",
                             ".TP\n\\fB\\-t\\fR, \\fB\\-\\-tempo\\fR=\\fIBPM\\fR\n",
                             "Sets the tempo in beats per minute, from 38 to 208; the default is 120.\n",
                             "The bell sounds on the first beat of every bar, the tick on the others.\n",
                             ".PP\nSettings are kept in one file in the user's application folder.\n",
                         },
                         50);
}

// A PostScript manual's program text, LF line ends: drawing commands, the
// words in parentheses, now and then an accented word written as an octal
// escape, and lines of a picture's hexadecimal data.
QByteArray postScript(int size)
{
    return repeatedLines(size,
                         {
                             "%%Page: 12 12\n%%BeginPageSetup\n/pagesave save def\n%%EndPageSetup\n",
                             "72 709.2 moveto (The bell sounds on the first beat of every bar.) show\n",
                             "/F1 10.909 Tf 0 -13.549 Td [(tick)-333(on)-333(the)-333(others)] TJ\n",
                             "gsave 0.5 setgray newpath 72 700 moveto 540 700 lineto stroke grestore\n",
                             "(Ren\\351 Lef\\350vre wrote the first version.) 72 650 moveto show\n",
                             "ffd8ffe000104a46494600010100000100010000ffdb004300080606070605080707\n",
                             "0709090808 0a0c140d0c0b0b0c1912130f141d1a1f1e1d1a1c1c20242e2720222c23\n",
                         },
                         40);
}

// Pretty-printed JSON, LF line ends: ASCII but for a name outside it every
// few records.
QByteArray json(int size)
{
    return repeatedLines(size,
                         {
                             "  {\n    \"id\": 4711,\n    \"author\": \"J\xc3\xb6rg M\xc3\xbcller\",\n",
                             "    \"tempo\": 120,\n    \"accents\": [1, 0, 0, 1],\n",
                             "    \"title\": \"Practice set for the second movement\",\n",
                             "    \"url\": \"https://example.org/sets/4711/bars?from=12&to=48\",\n",
                             "    \"enabled\": true,\n    \"volume\": 0.75\n  },\n",
                         },
                         20);
}

// XML, LF line ends, indented: ASCII but for an accented word now and then.
QByteArray xml(int size)
{
    return repeatedLines(size,
                         {
                             "    <author name=\"Ren\xc3\xa9 Lef\xc3\xa8vre\" role=\"composer\"/>\n",
                             "  <entry id=\"beat-12\" bar=\"3\" accent=\"strong\">\n",
                             "    <title>Practice set for the second movement</title>\n",
                             "    <tempo unit=\"bpm\">120</tempo>\n",
                             "    <sound file=\"sounds/bell.wav\" volume=\"0.75\"/>\n",
                             "  </entry>\n",
                         },
                         30);
}

// Text in UTF-16, little endian, without a byte-order mark.
QByteArray utf16(QByteArray const& utf8)
{
    QString const text = QString::fromUtf8(utf8);
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    for (int i = 0; i < text.size(); ++i) {
        bytes[2 * i] = char(text.at(i).unicode() & 0xff);
        bytes[2 * i + 1] = char(text.at(i).unicode() >> 8);
    }
    return bytes;
}

bool writeFile(QString const& path, QByteArray const& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

enum class Kind {
    Prose,
    Latin1Prose,
    SourceCode,
    ManualPage,
    PostScript,
    Json,
    Xml,
    Utf16Source,
    Utf16Prose,
    StrayByteInProse,
    StrayByteInSource
};

struct Sample
{
    char const* name;
    int megabytes;
    Kind kind;
};

// Where the one stray byte of a UTF-8 file goes.
constexpr int kStrayByteAt = 37 * kMegabyte;

QByteArray sampleBytes(Sample const& sample)
{
    int const size = sample.megabytes * kMegabyte;
    QByteArray bytes;
    switch (sample.kind) {
    case Kind::Prose:
    case Kind::Latin1Prose:
        return prose(size, sample.kind == Kind::Latin1Prose, false);
    case Kind::SourceCode:
        return sourceCode(size);
    case Kind::ManualPage:
        return manualPage(size);
    case Kind::PostScript:
        return postScript(size);
    case Kind::Json:
        return json(size);
    case Kind::Xml:
        return xml(size);
    case Kind::Utf16Source:
        return utf16(sourceCode(size / 2));
    case Kind::Utf16Prose:
        return utf16(prose(size / 2, false, false));
    case Kind::StrayByteInProse:
    case Kind::StrayByteInSource:
        bytes = sample.kind == Kind::StrayByteInProse ? prose(size, false, false) : sourceCode(size);
        // On an ASCII letter, so that no UTF-8 sequence is cut.
        for (int at = kStrayByteAt; at < bytes.size(); ++at) {
            if (bytes.at(at) >= 'a' && bytes.at(at) <= 'z') {
                bytes[at] = '\x80';
                break;
            }
        }
        return bytes;
    }
    return bytes;
}

void benchmarkReadWrite(QString const& folder, Sample const& sample, int rounds)
{
    QString const path = folder + QStringLiteral("/sample.txt");
    QByteArray const bytes = sampleBytes(sample);
    if (!writeFile(path, bytes)) {
        std::printf("cannot write %s\n", qPrintable(path));
        return;
    }
    // The stream is told what the file was meant to be; a stray byte makes ours
    // 8-bit text, a unit for every byte.
    bool const latin1 = sample.kind == Kind::Latin1Prose;
    bool const stray = sample.kind == Kind::StrayByteInProse || sample.kind == Kind::StrayByteInSource;
    bool const wide = sample.kind == Kind::Utf16Source || sample.kind == Kind::Utf16Prose;
    char const* codecName = latin1 ? "ISO-8859-1" : wide ? "UTF-16LE" : "UTF-8";
    QByteArray const readAs = latin1 || stray ? "windows-1252" : wide ? "UTF-16LE" : "UTF-8";

    ZEDireroz::PlainText read;
    double const ours = bestMilliseconds(rounds, [&] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        read = ZEDireroz::readPlainText(file.readAll());
    });
    // The decoding alone, the bytes already in memory.
    double const decodeOnly = bestMilliseconds(rounds, [&] { read = ZEDireroz::readPlainText(bytes); });
    QString streamed;
    double const stream = bestMilliseconds(rounds, [&] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QTextStream in(&file);
        in.setCodec(codecName);
        streamed = in.readAll();
    });
    int const expectedSize = stray ? bytes.size() - bytes.count('\r') : streamed.size() - streamed.count('\r');
    bool const same = read.format.codec == readAs && read.text.size() == expectedSize;

    QString const out = folder + QStringLiteral("/written.txt");
    double const oursWrite = bestMilliseconds(rounds, [&] {
        QByteArray encoded;
        ZEDireroz::writePlainText(read.text, read.format, &encoded);
        QFile file(out);
        file.open(QIODevice::WriteOnly);
        file.write(encoded);
    });
    bool const sameBytes = [&] {
        QFile file(out);
        return file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
    }();
    double const streamWrite = bestMilliseconds(rounds, [&] {
        QFile file(out);
        file.open(QIODevice::WriteOnly);
        QTextStream stream(&file);
        stream.setCodec(codecName);
        stream << streamed;
    });
    std::printf("%-22s read  %8.1f ms   QTextStream %8.1f ms   ratio %.2f   (readPlainText alone %8.1f ms: %.2f)%s\n",
                sample.name, ours, stream, ours / stream, decodeOnly, decodeOnly / stream,
                same ? "" : "   (read differently!)");
    std::printf("%-22s write %8.1f ms   QTextStream %8.1f ms   ratio %.2f%s\n", sample.name, oursWrite, streamWrite,
                oursWrite / streamWrite, sameBytes ? "" : "   (bytes differ!)");
}

// Runs the events a shown window has waiting (its layout and first paint).
void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// The rich-text window's open (read, decode, fill the text box, lay out and
// paint the first page, the window shown) and an untouched save of the file,
// beside a bare text box given the same text: what the text box itself costs.
void benchmarkWindow(QString const& folder, char const* name, QByteArray const& bytes)
{
    QString const path = folder + QStringLiteral("/window.txt");
    if (!writeFile(path, bytes))
        return;
    QElapsedTimer clock;
    double textBox = 0;
    {
        QString const text = ZEDireroz::readPlainText(bytes).text;
        QTextEdit bare;
        bare.resize(800, 600);
        bare.show();
        settle();
        clock.start();
        bare.setPlainText(text);
        settle();
        textBox = clock.nsecsElapsed() / 1e6;
    }
    TextEdit window(nullptr);
    window.resize(800, 600);
    window.show();
    settle();
    clock.restart();
    bool const loaded = window.load(path);
    settle();
    double const open = clock.nsecsElapsed() / 1e6;
    window.textArea()->document()->setModified(true);
    clock.restart();
    bool const saved = window.slotFileSave();
    double const save = clock.nsecsElapsed() / 1e6;
    QFile file(path);
    bool const same = file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
    std::printf("%-22s window open %8.1f ms (a bare text box given the text: %8.1f ms)   save %8.1f ms%s\n", name, open,
                textBox, save, loaded && saved && same ? "" : "   (failed or changed!)");
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QStringList const args = app.arguments();
    int const at = args.indexOf(QStringLiteral("--rounds"));
    int const rounds = at >= 0 && at + 1 < args.size() ? std::max(1, args.at(at + 1).toInt()) : 3;
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;

    Sample const samples[] = {
        {"10 MB UTF-8, CR LF", 10, Kind::Prose},
        {"10 MB Latin-1, CR LF", 10, Kind::Latin1Prose},
        {"50 MB UTF-8, CR LF", 50, Kind::Prose},
        {"50 MB Latin-1, CR LF", 50, Kind::Latin1Prose},
        {"8 MB source code", 8, Kind::SourceCode},
        {"3 MB manual pages", 3, Kind::ManualPage},
        {"3 MB PostScript", 3, Kind::PostScript},
        {"8 MB JSON", 8, Kind::Json},
        {"5 MB XML", 5, Kind::Xml},
        {"8 MB UTF-16 source", 8, Kind::Utf16Source},
        {"10 MB UTF-16 prose", 10, Kind::Utf16Prose},
        {"50 MB source, stray", 50, Kind::StrayByteInSource},
        {"50 MB UTF-8, stray", 50, Kind::StrayByteInProse},
    };
    for (Sample const& sample : samples)
        benchmarkReadWrite(dir.path(), sample, rounds);
    if (args.contains(QStringLiteral("--no-window")))
        return 0;
    for (Sample const& sample : samples) {
        if (sample.kind == Kind::Prose || sample.kind == Kind::Latin1Prose)
            benchmarkWindow(dir.path(), sample.name, sampleBytes(sample));
    }
    benchmarkWindow(dir.path(), "10 MB on one line", prose(10 * kMegabyte, false, true));
    return 0;
}
