// A minimal plug-in module for the host program's tests: it answers the information exports
// and reports on standard output what the host hands it. SYLVOR_PROBE_MIN_MAJOR overrides
// the minimum host version it asks for. With SYLVOR_PROBE_WINDOW set it also opens a window
// for the check mode's steps: "probeAsk" asks a question, writes the answer into the status
// view "lbApiExplain" and appends SYLVOR_PROBE_LOG_LINE (if set) to the file SYLVOR_PROBE_LOG, as
// a study would reach the analysis program's log; "probeDialog" opens the dialog "probeSettings"
// (title "Probe settings", one button "Apply" that accepts it) and writes how it ended into the
// status view; "probeDisabled" cannot be pressed.
#include "syapi3d/SyAPI3DPluginExports.h"

#include <QDialog>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

bool active = false;
std::unique_ptr<QWidget> window;

void openWindow()
{
    window = std::make_unique<QWidget>();
    window->setObjectName(QStringLiteral("probeWindow"));
    auto *layout = new QVBoxLayout(window.get());
    auto *ask = new QPushButton(QStringLiteral("Ask"), window.get());
    ask->setObjectName(QStringLiteral("probeAsk"));
    auto *settings = new QPushButton(QStringLiteral("Settings"), window.get());
    settings->setObjectName(QStringLiteral("probeDialog"));
    auto *disabled = new QPushButton(QStringLiteral("Disabled"), window.get());
    disabled->setObjectName(QStringLiteral("probeDisabled"));
    disabled->setEnabled(false);
    auto *status = new QTextEdit(window.get());
    status->setObjectName(QStringLiteral("lbApiExplain"));
    layout->addWidget(ask);
    layout->addWidget(settings);
    layout->addWidget(disabled);
    layout->addWidget(status);
    QObject::connect(ask, &QPushButton::clicked, status, [status] {
        const auto answer = QMessageBox::question(window.get(), QStringLiteral("Probe"), QStringLiteral("Go on?"),
                                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QFile log(qEnvironmentVariable("SYLVOR_PROBE_LOG"));
        if (qEnvironmentVariableIsSet("SYLVOR_PROBE_LOG_LINE") && log.open(QIODevice::Append | QIODevice::Text)) {
            QByteArray line = qgetenv("SYLVOR_PROBE_LOG_LINE");
            line.append('\n');
            log.write(line);
        }
        status->setPlainText(answer == QMessageBox::Yes ? QStringLiteral("answered Yes")
                             : answer == QMessageBox::No ? QStringLiteral("answered No")
                                                         : QStringLiteral("answered Cancel"));
    });
    QObject::connect(settings, &QPushButton::clicked, status, [status] {
        QDialog dialog(window.get());
        dialog.setObjectName(QStringLiteral("probeSettings"));
        dialog.setWindowTitle(QStringLiteral("Probe settings"));
        auto *apply = new QPushButton(QStringLiteral("Apply"), &dialog);
        QObject::connect(apply, &QPushButton::clicked, &dialog, &QDialog::accept);
        (new QVBoxLayout(&dialog))->addWidget(apply);
        status->setPlainText(dialog.exec() == QDialog::Accepted ? QStringLiteral("dialog accepted")
                                                                : QStringLiteral("dialog rejected"));
    });
    window->show();
}

std::string narrow(const ISyAPI3DString *text)
{
    std::string result;
    for (const char16_t *c = text ? text->data() : u""; *c; ++c)
        result += *c < 128 ? static_cast<char>(*c) : '?';
    return result;
}

} // namespace

extern "C" {

const char16_t *get_plugin_name() { return u"Probe"; }

int get_min_version_major()
{
    const char *major = std::getenv("SYLVOR_PROBE_MIN_MAJOR");
    return major ? std::atoi(major) : 30;
}

int get_min_version_minor() { return 4; }

bool plugin_x64_init(ISyAPI3DControllerFactory *factory)
{
    ISyAPI3DElementIDList *all = factory->getElementController()->getAllElementIds();
    const std::string file = narrow(factory->getUtilityController()->getCurrentFilePath());
    const std::string first = all->count() > 0 ? narrow(factory->getAttributeController()->getName(all->at(0))) : "";
    std::printf("probe: init, %d elements, first \"%s\", file %s\n", all->count(), first.c_str(), file.c_str());
    std::fflush(stdout);
    active = true;
    if (std::getenv("SYLVOR_PROBE_WINDOW"))
        openWindow();
    return false;
}

bool plugin_x64_close()
{
    std::printf("probe: close\n");
    std::fflush(stdout);
    const bool wasActive = active;
    active = false;
    window.reset();
    return wasActive;
}

bool plugin_is_active() { return active; }

} // extern "C"
