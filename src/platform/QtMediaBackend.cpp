#include "QtMediaBackend.h"

#include <QDir>
#include <QLibraryInfo>
#include <QStringList>

namespace qel {

namespace {

// Qt's plugin folders as its loader searches them: QT_PLUGIN_PATH first,
// then the folder Qt was installed with.
QStringList pluginFolders() {
    QStringList folders = qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath);
    return folders;
}

bool hasFfmpegPlugin() {
    for (const QString& folder : pluginFolders()) {
        QDir multimedia(folder + QStringLiteral("/multimedia"));
        if (!multimedia.entryList({QStringLiteral("*ffmpegmediaplugin*")}, QDir::Files).isEmpty()) return true;
    }
    return false;
}

} // namespace

void preferFfmpegMediaBackend() {
#ifdef Q_OS_LINUX
    if (!qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) return;
    // Naming a back end Qt cannot load ends the program at the first film,
    // so it is only named when its plugin is there.
    if (hasFfmpegPlugin()) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
#endif
}

} // namespace qel
