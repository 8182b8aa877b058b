#pragma once
// The per-user settings store: application, section and key, every value text.
// Key and section names are matched without regard to case.

#include <map>
#include <string>
#include <string_view>

namespace qel {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // Never fails: an absent key (or an unreadable store) gives `defaultValue`.
    virtual std::string get(std::string_view app, std::string_view section, std::string_view key,
                            std::string_view defaultValue) const = 0;
    // The writes say whether the store took them; every caller acts on the answer.
    // Creates the key and its section as needed; false when the store could not be written.
    [[nodiscard]] virtual bool set(std::string_view app, std::string_view section, std::string_view key,
                     std::string_view value) = 0;
    // Removes a whole section; false (an error for the caller) when it is absent.
    [[nodiscard]] virtual bool deleteSection(std::string_view app, std::string_view section) = 0;
    virtual bool hasSection(std::string_view app, std::string_view section) const = 0;

    // Writes between beginBatch and endBatch may be held back and stored
    // together, so that saving two hundred keys touches the disk once;
    // endBatch says whether they all reached the store. Batches nest.
    virtual void beginBatch() {}
    [[nodiscard]] virtual bool endBatch() { return true; }

    // What went wrong when the store was read (a damaged file, kept aside),
    // for the log and the player; empty when it was read whole.
    virtual std::string loadProblem() const { return {}; }
};

// A store held in memory: used by tests and as the fallback when no file can be used.
class MemorySettingsStore : public SettingsStore {
public:
    std::string get(std::string_view app, std::string_view section, std::string_view key,
                    std::string_view defaultValue) const override;
    bool set(std::string_view app, std::string_view section, std::string_view key,
             std::string_view value) override;
    bool deleteSection(std::string_view app, std::string_view section) override;
    bool hasSection(std::string_view app, std::string_view section) const override;

    // Makes every later write fail, to test the callers' error paths.
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    // Makes every later write of one key (any section) fail, likewise.
    void refuseKey(std::string_view key) { m_refusedKey = std::string(key); }
    // Number of keys in a section (absent section: 0).
    size_t keyCount(std::string_view app, std::string_view section) const;
    // Makes the store report a damaged file, as a file store does.
    void setLoadProblem(std::string problem) { m_problem = std::move(problem); }
    std::string loadProblem() const override { return m_problem; }

private:
    // folded "app\section" -> folded key -> value
    std::map<std::string, std::map<std::string, std::string>> m_sections;
    bool m_readOnly = false;
    std::string m_refusedKey;
    std::string m_problem;
};

} // namespace qel
