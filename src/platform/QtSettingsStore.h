#pragma once
// The settings store on QSettings over one INI file. Each application is a
// top-level group; QSettings is case-sensitive on Linux, so names are looked
// up against the keys present before they are read or written.

#include "settings_store.h"

#include <QString>
#include <memory>

class QSettings;

namespace qel {

class QtSettingsStore : public SettingsStore {
public:
    explicit QtSettingsStore(const QString& iniFile);
    ~QtSettingsStore() override;

    std::string get(std::string_view app, std::string_view section, std::string_view key,
                    std::string_view defaultValue) const override;
    bool set(std::string_view app, std::string_view section, std::string_view key,
             std::string_view value) override;
    bool deleteSection(std::string_view app, std::string_view section) override;
    bool hasSection(std::string_view app, std::string_view section) const override;
    void beginBatch() override { ++m_batchDepth; }
    bool endBatch() override;

    QString fileName() const;

private:
    // The group path "App/Section" as stored, or the given spelling when absent.
    QString groupPath(std::string_view app, std::string_view section, bool* found) const;
    QString storedKey(const QString& group, std::string_view key, bool* found) const;

    // Writes the file unless a batch is open; false when it could not be written.
    bool commit();

    std::unique_ptr<QSettings> m_settings;
    int m_batchDepth = 0;
};

} // namespace qel
