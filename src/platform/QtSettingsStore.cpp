#include "QtSettingsStore.h"

#include <QSettings>
#include <QStringList>

namespace qel {

namespace {

// Values are Windows-1252 bytes; Latin-1 keeps every byte as one character,
// so whatever goes in comes back out unchanged.
QString toQ(std::string_view bytes) { return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())); }
std::string fromQ(const QString& text) { return text.toLatin1().toStdString(); }

QString findNoCase(const QStringList& names, const QString& wanted, bool* found) {
    for (const auto& name : names) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0) {
            *found = true;
            return name;
        }
    }
    *found = false;
    return wanted;
}

} // namespace

QtSettingsStore::QtSettingsStore(const QString& iniFile)
    : m_settings(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

QtSettingsStore::~QtSettingsStore() = default;

QString QtSettingsStore::fileName() const { return m_settings->fileName(); }

QString QtSettingsStore::groupPath(std::string_view app, std::string_view section, bool* found) const {
    bool appFound = false;
    QString appName = findNoCase(m_settings->childGroups(), toQ(app), &appFound);
    if (!appFound) {
        *found = false;
        return appName + '/' + toQ(section);
    }
    m_settings->beginGroup(appName);
    QString sectionName = findNoCase(m_settings->childGroups(), toQ(section), found);
    m_settings->endGroup();
    return appName + '/' + sectionName;
}

QString QtSettingsStore::storedKey(const QString& group, std::string_view key, bool* found) const {
    m_settings->beginGroup(group);
    QString name = findNoCase(m_settings->childKeys(), toQ(key), found);
    m_settings->endGroup();
    return name;
}

std::string QtSettingsStore::get(std::string_view app, std::string_view section, std::string_view key,
                                 std::string_view defaultValue) const {
    bool sectionFound = false;
    QString group = groupPath(app, section, &sectionFound);
    if (!sectionFound) return std::string(defaultValue);
    bool keyFound = false;
    QString name = storedKey(group, key, &keyFound);
    if (!keyFound) return std::string(defaultValue);
    QVariant value = m_settings->value(group + '/' + name);
    // A hand-edited value with commas reads back as a list; keep it as the text it was.
    if (value.typeId() == QMetaType::QStringList) return fromQ(value.toStringList().join(QStringLiteral(", ")));
    return fromQ(value.toString());
}

bool QtSettingsStore::set(std::string_view app, std::string_view section, std::string_view key,
                          std::string_view value) {
    bool sectionFound = false;
    QString group = groupPath(app, section, &sectionFound);
    bool keyFound = false;
    QString name = sectionFound ? storedKey(group, key, &keyFound) : toQ(key);
    m_settings->setValue(group + '/' + name, toQ(value));
    return commit();
}

bool QtSettingsStore::deleteSection(std::string_view app, std::string_view section) {
    bool found = false;
    QString group = groupPath(app, section, &found);
    if (!found) return false;
    m_settings->remove(group);
    return commit();
}

bool QtSettingsStore::commit() {
    if (m_batchDepth > 0) return true;
    m_settings->sync();
    // QSettings keeps the first error it met for good: a line it could not
    // parse when the file was read is a FormatError for the rest of the run,
    // although every later write succeeds. Only a write that failed counts.
    return m_settings->status() != QSettings::AccessError;
}

bool QtSettingsStore::endBatch() {
    if (m_batchDepth == 0) return true;
    --m_batchDepth;
    return commit();
}

bool QtSettingsStore::hasSection(std::string_view app, std::string_view section) const {
    bool found = false;
    groupPath(app, section, &found);
    return found;
}

} // namespace qel
