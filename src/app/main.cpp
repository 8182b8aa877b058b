// Builds the services and the shared state, shows the first window and runs
// the event loop. Everything the program does starts from here.

#include "platform/KeyEventFilter.h"
#include "platform/QtClock.h"
#include "platform/QtProcessRunner.h"
#include "platform/QtSettingsStore.h"
#include "platform/QtSoundChannel.h"
#include "platform/config_paths.h"
#include "platform/key_state.h"
#include "platform/random.h"
#include "platform/registry.h"
#include "platform/win1252.h"
#include "shell/PageWidgets.h"
#include "shell/QtPageUi.h"
#include "shell/Screenstretch.h"
#include "shell/runtime_log.h"
#include "state/Screens.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The window shown until the main menu takes its place.
class FirstWindow : public QWidget {
public:
    explicit FirstWindow(qel::AppContext& context) {
        setWindowTitle(QStringLiteral("Qelvane"));
        setFixedSize(1024, 768);
        setStyleSheet(QStringLiteral("background-color: #14110d; color: rgb(225, 199, 128);"
                                     "font-family: 'Palatino Linotype', 'TeX Gyre Pagella', serif;"));
        auto* layout = new QVBoxLayout(this);
        auto* title = new QLabel(QStringLiteral("Qelvane"), this);
        title->setAlignment(Qt::AlignCenter);
        title->setStyleSheet(QStringLiteral("font-size: 48pt; font-style: italic; font-weight: bold;"));
        auto root = context.registry.readString(qel::RegistryHive::CurrentUser, "Software\\Vorn Software\\Qelvane",
                                                "QELPath");
        auto* folder = new QLabel(root ? QStringLiteral("Install folder: ") + qel::fromWin1252(*root)
                                       : QStringLiteral("No install folder is registered."),
                                  this);
        folder->setAlignment(Qt::AlignCenter);
        auto* leave = new QPushButton(QStringLiteral("Leave"), this);
        leave->setStyleSheet(QStringLiteral("font-size: 18pt; border: 3px solid rgb(225, 199, 128); padding: 6px;"));
        connect(leave, &QPushButton::clicked, this, [this, &context] {
            context.clock.setLeaving(true);
            close();
        });
        layout->addStretch();
        layout->addWidget(title);
        layout->addWidget(folder);
        layout->addStretch();
        layout->addWidget(leave, 0, Qt::AlignHCenter);
        layout->addStretch();
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Qelvane"));

    qel::SharedState state;
    qel::QtSettingsStore settings(qel::settingsFilePath());
    qel::IniRegistry registry(qel::registryFilePath().toStdString());
    qel::QtClock clock;
    qel::SystemRandom random;
    qel::QtPageUi ui;
    qel::KeyState keys;
    qel::QtProcessRunner process;
    qel::QtSoundChannel sound;
    qel::RuntimeLog log;
    qel::AppContext context{state, settings, registry, clock, random, ui, keys, process, sound, log};
    qel::Screens screens(context);
    context.screens = &screens;
    ui.attach(context);
    qel::installFontSubstitutes();
    qel::fixDisplaySize(state);

    qel::KeyEventFilter keyFilter(keys);
    app.installEventFilter(&keyFilter);

    FirstWindow window(context);
    window.show();
    int code = app.exec();
    clock.setLeaving(true);
    screens.unloadAll();
    log.close();
    return code;
}
