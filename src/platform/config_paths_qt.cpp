/*
 * Works out the paths of the settings and registry files, each of which an environment variable
 * can replace.
 */
#include "config_paths.h"

#include <QDir>
#include <QStandardPaths>

namespace qel {

namespace {

QString configFile(const char* variable, const QString& name) {
    QString overridden = qEnvironmentVariable(variable);
    // An overriding path is used as it stands, and its folder is not created.
    if (!overridden.isEmpty()) return overridden;
    QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Qelvane";
    QDir().mkpath(dir);
    return dir + '/' + name;
}

} // namespace

QString settingsFilePath() { return configFile("QELVANE_SETTINGS", QStringLiteral("settings.ini")); }
QString registryFilePath() { return configFile("QELVANE_REGISTRY", QStringLiteral("registry.ini")); }

} // namespace qel
