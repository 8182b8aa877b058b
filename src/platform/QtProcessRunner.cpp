/*
 * Starts programs through QProcess in three ways: detached, as the simulator, or waited for up to
 * a time limit. The waiting call reports a failed start, an end or a timeout as one int; the exit
 * code of the started program is not passed on.
 */
#include "QtProcessRunner.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <cerrno>

#ifdef _WIN32
#include <windows.h>
#endif

namespace qel {

namespace {

QStringList toList(const std::vector<std::string>& args) {
    QStringList list;
    for (const auto& a : args) list << QString::fromLocal8Bit(a.c_str());
    return list;
}

// The error number of a start that failed: QProcess tells only that it
// failed, so the usual two causes are told apart by looking at the file.
int startErrorNumber(const QString& program) {
    // A name with a slash is taken as a path; a bare one is searched for on PATH, as the start
    // itself does.
    QString path = program.contains(QLatin1Char('/')) ? program : QStandardPaths::findExecutable(program);
    if (path.isEmpty()) return ENOENT;
    QFileInfo file(path);
    if (!file.exists()) return ENOENT;
    if (file.isDir() || !file.isExecutable()) return EACCES;
    // The file is there and executable, so what remains is taken to be a format the system cannot
    // run.
    return ENOEXEC;
}

} // namespace

bool QtProcessRunner::startDetached(const std::string& program, const std::vector<std::string>& args, WindowShow) {
    return QProcess::startDetached(QString::fromLocal8Bit(program.c_str()), toList(args));
}

SimulatorStart QtProcessRunner::startSimulatorProgram(const std::string& program, const std::vector<std::string>& args,
                                                      const std::string& folder, WindowShow show) {
    const QString file = QString::fromLocal8Bit(program.c_str());
    // The simulator must be given as an existing file; a bare name is not looked up on PATH.
    if (!QFileInfo(file).isFile()) return SimulatorStart::Failed;
#ifdef _WIN32
    QProcess process;
    process.setProgram(file);
    process.setArguments(toList(args));
    process.setWorkingDirectory(QString::fromLocal8Bit(folder.c_str()));
    process.setCreateProcessArgumentsModifier([show](QProcess::CreateProcessArguments* arguments) {
        // Windows ignores wShowWindow unless this flag is set.
        arguments->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        arguments->startupInfo->wShowWindow = show == WindowShow::Hidden      ? SW_HIDE
                                              : show == WindowShow::Minimised ? SW_SHOWMINIMIZED
                                                                              : SW_SHOWNORMAL;
    });
    return process.startDetached() ? SimulatorStart::Started : SimulatorStart::Failed;
#else
    (void)args, (void)folder, (void)show;
    return SimulatorStart::Recorded;
#endif
}

int QtProcessRunner::runAndWait(const std::string& program, const std::vector<std::string>& args, WindowShow show,
                                int timeoutMs) {
    // On the heap because it may have to outlive this call: destroying a QProcess kills a child
    // that still runs.
    auto* process = new QProcess;
    process->setProgram(QString::fromLocal8Bit(program.c_str()));
    process->setArguments(toList(args));
#ifdef _WIN32
    process->setCreateProcessArgumentsModifier([show](QProcess::CreateProcessArguments* arguments) {
        arguments->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        // Unlike the simulator's start, minimised here also leaves the focus where it is.
        arguments->startupInfo->wShowWindow = show == WindowShow::Hidden      ? SW_HIDE
                                              : show == WindowShow::Minimised ? SW_SHOWMINNOACTIVE
                                                                              : SW_SHOWNORMAL;
    });
#else
    (void)show;  // a started program's first window is the window manager's to place
#endif
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start();
    if (!process->waitForStarted(30000)) {
        delete process;
        // The cause travels in the result: a missing program gives START_FAILED_BASE + ENOENT.
        return START_FAILED_BASE + startErrorNumber(QString::fromLocal8Bit(program.c_str()));
    }
    // A negative timeout waits without limit.
    if (process->waitForFinished(timeoutMs < 0 ? -1 : timeoutMs)) {
        delete process;
        return WAIT_ENDED;
    }
    // waitForFinished also returns false when the process has already ended, so the state tells
    // that from a timeout.
    if (process->state() == QProcess::NotRunning) {
        delete process;
        return WAIT_ENDED;
    }
    // Still running: it must keep running, so the QProcess is let go without
    // killing its child.
    process->setParent(nullptr);
    // The object deletes itself once the child ends and that signal arrives.
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    return WAIT_TIMEOUT;
}

} // namespace qel
