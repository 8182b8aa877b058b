#pragma once
// Where the stand-ins keep their files: the user's configuration folder, or
// the files named by QELVANE_SETTINGS and QELVANE_REGISTRY.

#include <QString>

namespace qel {

QString settingsFilePath();
QString registryFilePath();

} // namespace qel
