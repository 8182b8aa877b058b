#include "QtProcessRunner.h"

#include <QProcess>
#include <QStringList>

#include <cerrno>

namespace qel {

namespace {

QStringList toList(const std::vector<std::string>& args) {
    QStringList list;
    for (const auto& a : args) list << QString::fromLocal8Bit(a.c_str());
    return list;
}

} // namespace

bool QtProcessRunner::startDetached(const std::string& program, const std::vector<std::string>& args, WindowShow) {
    return QProcess::startDetached(QString::fromLocal8Bit(program.c_str()), toList(args));
}

int QtProcessRunner::runAndWait(const std::string& program, const std::vector<std::string>& args, WindowShow,
                                int timeoutMs) {
    auto* process = new QProcess;
    process->setProgram(QString::fromLocal8Bit(program.c_str()));
    process->setArguments(toList(args));
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start();
    if (!process->waitForStarted(30000)) {
        delete process;
        return START_FAILED_BASE + ENOENT;
    }
    if (process->waitForFinished(timeoutMs < 0 ? -1 : timeoutMs)) {
        delete process;
        return WAIT_ENDED;
    }
    if (process->state() == QProcess::NotRunning) {
        delete process;
        return WAIT_ENDED;
    }
    // Still running: it must keep running, so the QProcess is let go without
    // killing its child.
    process->setParent(nullptr);
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    return WAIT_TIMEOUT;
}

} // namespace qel
