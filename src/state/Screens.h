#pragma once
// The registry of single-instance screens. A screen is created on first use
// and loaded once; unloading hides it, deletes it later and forgets it, so the
// next use starts from its design state. Code that may outlive a screen asks
// here each time and never keeps a raw pointer.

#include "state/app_context.h"

#include <QPointer>
#include <QWidget>

#include <any>
#include <functional>
#include <map>
#include <typeindex>

namespace qel {

class Screens {
public:
    explicit Screens(AppContext& context) : m_context(context) {}
    ~Screens() { unloadAll(); }

    Screens(const Screens&) = delete;
    Screens& operator=(const Screens&) = delete;

    // The screen, created and loaded when it is not loaded. T is constructed
    // from the AppContext; a member Form_Load() runs once after construction.
    template <class T>
    T& get() {
        if (T* existing = find<T>()) return *existing;
        auto* screen = new T(m_context);
        m_screens[typeid(T)] = Entry{screen, [screen] {
                                         if constexpr (requires(T& t) { t.Form_Unload(); }) screen->Form_Unload();
                                     }};
        if constexpr (requires(T& t) { t.Form_Load(); }) screen->Form_Load();
        return *screen;
    }

    // The screen when it is loaded, else nullptr.
    template <class T>
    T* find() const {
        auto it = m_screens.find(typeid(T));
        if (it == m_screens.end() || it->second.widget.isNull()) return nullptr;
        return static_cast<T*>(it->second.widget.data());
    }

    // A screen's own record, which lives as long as the registry: its window
    // may be unloaded and made again, and the record keeps its values. R is
    // default-constructed on first use.
    template <class R>
    R& record() {
        std::any& slot = m_records[typeid(R)];
        if (!slot.has_value()) slot.emplace<R>();
        return std::any_cast<R&>(slot);
    }

    template <class T>
    bool isLoaded() const {
        return find<T>() != nullptr;
    }

    template <class T>
    void unload() {
        unloadKey(typeid(T));
    }

    void unloadAll() {
        while (!m_screens.empty()) unloadKey(m_screens.begin()->first);
    }

private:
    struct Entry {
        QPointer<QWidget> widget;
        std::function<void()> onUnload;
    };

    void unloadKey(std::type_index key) {
        auto it = m_screens.find(key);
        if (it == m_screens.end()) return;
        Entry entry = std::move(it->second);
        m_screens.erase(it);
        if (entry.widget.isNull()) return;
        if (entry.onUnload) entry.onUnload();
        if (!entry.widget.isNull()) {
            entry.widget->hide();
            entry.widget->deleteLater();
        }
    }

    AppContext& m_context;
    std::map<std::type_index, Entry> m_screens;
    std::map<std::type_index, std::any> m_records;
};

} // namespace qel
