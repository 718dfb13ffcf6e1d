#pragma once
// The lines the audio engine logs in "tickwren.audio", as its thread writes
// them, kept while an AudioLog lives (one at a time):
//
//     AudioLog log;
//     ... an outage ...
//     QCOMPARE(AudioLog::count("No sound from"), 1);

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <mutex>

// The engine's lines, as its thread writes them, while one of these lives.
class AudioLog
{
public:
    AudioLog() { s_previous = qInstallMessageHandler(&AudioLog::handle); }
    ~AudioLog()
    {
        qInstallMessageHandler(s_previous);
        std::lock_guard<std::mutex> lock(s_mutex);
        s_lines.clear();
    }
    AudioLog(AudioLog const&) = delete;
    AudioLog& operator=(AudioLog const&) = delete;

    static QStringList lines()
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        return s_lines;
    }

    static int count(QString const& start)
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        return int(
            std::count_if(s_lines.begin(), s_lines.end(), [&](QString const& l) { return l.startsWith(start); }));
    }

private:
    static void handle(QtMsgType type, QMessageLogContext const& context, QString const& message)
    {
        if (context.category && qstrcmp(context.category, "tickwren.audio") == 0) {
            std::lock_guard<std::mutex> lock(s_mutex);
            s_lines << message;
        }
        if (s_previous)
            s_previous(type, context, message);
    }
    static inline std::mutex s_mutex;
    static inline QStringList s_lines;
    static inline QtMessageHandler s_previous = nullptr;
};
