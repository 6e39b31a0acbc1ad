// A minimal plug-in module for the host program's tests: it answers the information exports
// and reports on standard output what the host hands it. SYLVOR_PROBE_MIN_MAJOR overrides
// the minimum host version it asks for. With SYLVOR_PROBE_WINDOW set it also opens a window
// for the check mode's steps: "probeAsk" asks a question, writes the answer into the status
// view "lbApiExplain" and appends SYLVOR_PROBE_LOG_LINE (if set) to the file SYLVOR_PROBE_LOG, as
// a study would reach the analysis program's log; "probeDialog" opens the dialog "probeSettings"
// (title "Probe settings", one button "Apply" that accepts it), appends the same line and writes
// how it ended into the status view; "probeSave" and "probeOpen" ask for a file to save or open in Qt's own file
// dialog (titles "Probe save" and "Probe open", in the folder SYLVOR_PROBE_FOLDER) and write
// "file PATH" or "file cancelled"; "probePick" shows "Pick a beam" and asks the host for a pick,
// then writes "picked ID, ..." or "pick cancelled"; "probeDisabled" cannot be pressed. With
// SYLVOR_PROBE_CLOSE_LOG_LINE set, the close appends that line to SYLVOR_PROBE_LOG.
#include "syapi3d/SyAPI3DPluginExports.h"

#include <QDialog>
#include <QFile>
#include <QFileDialog>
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
ISyAPI3DControllerFactory *hostFactory = nullptr;

// Appends the value of the environment variable, as a line, to the file SYLVOR_PROBE_LOG.
void appendLogLine(const char *variable)
{
    QFile log(qEnvironmentVariable("SYLVOR_PROBE_LOG"));
    if (qEnvironmentVariableIsSet(variable) && log.open(QIODevice::Append | QIODevice::Text)) {
        QByteArray line = qgetenv(variable);
        line.append('\n');
        log.write(line);
    }
}

QPushButton *addButton(QLayout *layout, const QString &text, const QString &name)
{
    auto *button = new QPushButton(text, window.get());
    button->setObjectName(name);
    layout->addWidget(button);
    return button;
}

QString askFile(const QString &title, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(window.get(), title, qEnvironmentVariable("SYLVOR_PROBE_FOLDER"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted)
        return QStringLiteral("file cancelled");
    return QStringLiteral("file ") + dialog.selectedFiles().value(0);
}

QString pick(QTextEdit *status)
{
    status->setPlainText(QStringLiteral("Pick a beam"));
    ISyAPI3DElementController *elements = hostFactory->getElementController();
    const ISyAPI3DElementIDList *picked = elements->pickElements();
    int code = 0;
    elements->getLastStatus(&code);
    if (code == 1)
        return QStringLiteral("pick cancelled");
    QStringList ids;
    for (int i = 0; i < picked->count(); ++i)
        ids << QString::number(picked->at(i));
    return QStringLiteral("picked ") + ids.join(QStringLiteral(", "));
}

void openWindow()
{
    window = std::make_unique<QWidget>();
    window->setObjectName(QStringLiteral("probeWindow"));
    auto *layout = new QVBoxLayout(window.get());
    QPushButton *ask = addButton(layout, QStringLiteral("Ask"), QStringLiteral("probeAsk"));
    QPushButton *settings = addButton(layout, QStringLiteral("Settings"), QStringLiteral("probeDialog"));
    QPushButton *save = addButton(layout, QStringLiteral("Save"), QStringLiteral("probeSave"));
    QPushButton *open = addButton(layout, QStringLiteral("Open"), QStringLiteral("probeOpen"));
    QPushButton *pickButton = addButton(layout, QStringLiteral("Pick"), QStringLiteral("probePick"));
    addButton(layout, QStringLiteral("Disabled"), QStringLiteral("probeDisabled"))->setEnabled(false);
    auto *status = new QTextEdit(window.get());
    status->setObjectName(QStringLiteral("lbApiExplain"));
    layout->addWidget(status);
    QObject::connect(save, &QPushButton::clicked, status, [status] {
        status->setPlainText(askFile(QStringLiteral("Probe save"), QFileDialog::AcceptSave));
    });
    QObject::connect(open, &QPushButton::clicked, status, [status] {
        status->setPlainText(askFile(QStringLiteral("Probe open"), QFileDialog::AcceptOpen));
    });
    QObject::connect(pickButton, &QPushButton::clicked, status, [status] { status->setPlainText(pick(status)); });
    QObject::connect(ask, &QPushButton::clicked, status, [status] {
        const auto answer = QMessageBox::question(window.get(), QStringLiteral("Probe"), QStringLiteral("Go on?"),
                                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        appendLogLine("SYLVOR_PROBE_LOG_LINE");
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
        const bool accepted = dialog.exec() == QDialog::Accepted;
        appendLogLine("SYLVOR_PROBE_LOG_LINE");
        status->setPlainText(accepted ? QStringLiteral("dialog accepted") : QStringLiteral("dialog rejected"));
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
    hostFactory = factory;
    if (std::getenv("SYLVOR_PROBE_WINDOW"))
        openWindow();
    return false;
}

bool plugin_x64_close()
{
    std::printf("probe: close\n");
    std::fflush(stdout);
    const bool wasActive = active;
    if (wasActive)
        appendLogLine("SYLVOR_PROBE_CLOSE_LOG_LINE");
    active = false;
    window.reset();
    return wasActive;
}

bool plugin_is_active() { return active; }

} // extern "C"
