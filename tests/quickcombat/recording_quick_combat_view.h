#pragma once
// A quick-combat screen's option controls for the tests: what each shows,
// holds and whether it is enabled.

#include "quickcombat/quick_combat_view.h"

#include "data/list_sink.h"

#include <map>
#include <string>
#include <vector>

namespace qel::test {

class RecordingQuickCombatView : public QuickCombatView {
public:
    std::string text(QCControl c) const override {
        auto it = texts.find(c);
        return it == texts.end() ? std::string() : it->second;
    }
    void setText(QCControl c, std::string_view t) override { texts[c] = t; }
    void clearItems(QCControl c) override {
        items[c].clear();
        texts[c].clear();
    }
    void addItem(QCControl c, std::string_view item) override { items[c].emplace_back(item); }
    void setEnabled(QCControl c, bool e) override { enabled[c] = e; }
    void setAgainstColour(AgainstColour c) override { againstColour = c; }
    void setPointer(QCPointer p) override { pointers.push_back(p); }

    bool isEnabled(QCControl c) const {
        auto it = enabled.find(c);
        return it == enabled.end() || it->second;
    }

    std::map<QCControl, std::string> texts;
    std::map<QCControl, std::vector<std::string>> items;
    std::map<QCControl, bool> enabled;
    AgainstColour againstColour = AgainstColour::Normal;
    std::vector<QCPointer> pointers;
};

// The reader's view of the enemy aircraft list: the same control.
class EnemyListText : public TextSink {
public:
    explicit EnemyListText(QuickCombatView& view) : m_view(view) {}
    void setText(std::string_view t) override { m_view.setText(QCControl::EnemyAircraftList, t); }

private:
    QuickCombatView& m_view;
};

} // namespace qel::test
