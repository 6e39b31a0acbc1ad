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
// then writes "picked ID, ..." or "pick cancelled"; "probePickFrom" does the same offering only
// the element 1; "probePlace" places copies of the element 1 until the user cancels and writes
// "placed N"; "probePart" asks the host for a part of the section "HEA 200" and writes "part
// made" or "part refused"; "probeReplace" asks a question whose buttons have texts of their own
// ("Replace", "Keep") and writes "answered Replace", "answered Keep" or "answered nothing";
// "probeForm" opens the dialog "probeForm" (title "Probe form", its buttons OK and Cancel in a
// button box; OK stores the form first), appends the line as "probeDialog" does and writes
// "form stored" or "form rejected";
// "probeLocked" opens "probeLocked" (title "Probe locked", its one button "Continue" disabled)
// and writes "locked accepted" or "locked rejected"; "probePrint" runs Qt's print dialog and
// writes "print accepted" or "print cancelled"; "probeDisabled" cannot be pressed. With
// SYLVOR_PROBE_CLOSE_LOG_LINE set, the close appends that line to SYLVOR_PROBE_LOG.
#include "syapi3d/SyAPI3DPluginExports.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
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

QString pick(QTextEdit *status, bool onlyTheFirst)
{
    status->setPlainText(QStringLiteral("Pick a beam"));
    ISyAPI3DElementController *elements = hostFactory->getElementController();
    const ISyAPI3DElementIDList *picked = onlyTheFirst ? elements->pickElementsFrom(hostFactory->toElementIdList(1))
                                                       : elements->pickElements();
    int code = 0;
    elements->getLastStatus(&code);
    if (code == 1)
        return QStringLiteral("pick cancelled");
    QStringList ids;
    for (int i = 0; i < picked->count(); ++i)
        ids << QString::number(picked->at(i));
    return QStringLiteral("picked ") + ids.join(QStringLiteral(", "));
}

QString place(QTextEdit *status)
{
    status->setPlainText(QStringLiteral("Place the beam"));
    ISyAPI3DElementController *elements = hostFactory->getElementController();
    int placed = 0;
    for (;;) {
        const ISyAPI3DElementIDList *copies = elements->copyElements(hostFactory->toElementIdList(1), HostXYZ{0, 0, 0});
        elements->placeInteractively(copies, HostXYZ{0, 0, 0});
        int code = 0;
        elements->getLastStatus(&code);
        if (code != -1) {
            elements->deleteElements(copies);
            break;
        }
        elements->acceptPlacement(copies);
        ++placed;
    }
    return QStringLiteral("placed %1").arg(placed);
}

QString createPart()
{
    const SyElementId part = hostFactory->getElementController()->createSectionElement(
        u"HEA 200", 1000.0, HostXYZ{0, 0, 0}, HostXYZ{1, 0, 0}, HostXYZ{0, 0, 1});
    return part != 0 ? QStringLiteral("part made") : QStringLiteral("part refused");
}

QString askReplace()
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Probe"), QStringLiteral("Replace it?"), QMessageBox::NoButton,
                    window.get());
    QAbstractButton *replace = box.addButton(QStringLiteral("Replace"), QMessageBox::YesRole);
    QAbstractButton *keep = box.addButton(QStringLiteral("Keep"), QMessageBox::NoRole);
    box.exec();
    return box.clickedButton() == replace ? QStringLiteral("answered Replace")
        : box.clickedButton() == keep    ? QStringLiteral("answered Keep")
                                         : QStringLiteral("answered nothing");
}

QString openForm()
{
    QDialog dialog(window.get());
    dialog.setObjectName(QStringLiteral("probeForm"));
    dialog.setWindowTitle(QStringLiteral("Probe form"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    (new QVBoxLayout(&dialog))->addWidget(buttons);
    bool stored = false;
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        stored = true;
        dialog.accept();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    appendLogLine("SYLVOR_PROBE_LOG_LINE");
    return accepted && stored ? QStringLiteral("form stored")
        : accepted            ? QStringLiteral("form accepted, not stored")
                              : QStringLiteral("form rejected");
}

QString openLocked()
{
    QDialog dialog(window.get());
    dialog.setObjectName(QStringLiteral("probeLocked"));
    dialog.setWindowTitle(QStringLiteral("Probe locked"));
    auto *go = new QPushButton(QStringLiteral("Continue"), &dialog);
    go->setEnabled(false);
    QObject::connect(go, &QPushButton::clicked, &dialog, &QDialog::accept);
    (new QVBoxLayout(&dialog))->addWidget(go);
    return dialog.exec() == QDialog::Accepted ? QStringLiteral("locked accepted") : QStringLiteral("locked rejected");
}

QString print()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, window.get());
    return dialog.exec() == QDialog::Accepted ? QStringLiteral("print accepted") : QStringLiteral("print cancelled");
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
    QPushButton *pickFrom = addButton(layout, QStringLiteral("Pick from"), QStringLiteral("probePickFrom"));
    QPushButton *placeButton = addButton(layout, QStringLiteral("Place"), QStringLiteral("probePlace"));
    QPushButton *part = addButton(layout, QStringLiteral("Part"), QStringLiteral("probePart"));
    QPushButton *replace = addButton(layout, QStringLiteral("Replace"), QStringLiteral("probeReplace"));
    QPushButton *form = addButton(layout, QStringLiteral("Form"), QStringLiteral("probeForm"));
    QPushButton *locked = addButton(layout, QStringLiteral("Locked"), QStringLiteral("probeLocked"));
    QPushButton *printButton = addButton(layout, QStringLiteral("Print"), QStringLiteral("probePrint"));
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
    QObject::connect(pickButton, &QPushButton::clicked, status, [status] { status->setPlainText(pick(status, false)); });
    QObject::connect(pickFrom, &QPushButton::clicked, status, [status] { status->setPlainText(pick(status, true)); });
    QObject::connect(placeButton, &QPushButton::clicked, status, [status] { status->setPlainText(place(status)); });
    QObject::connect(part, &QPushButton::clicked, status, [status] { status->setPlainText(createPart()); });
    QObject::connect(replace, &QPushButton::clicked, status, [status] { status->setPlainText(askReplace()); });
    QObject::connect(form, &QPushButton::clicked, status, [status] { status->setPlainText(openForm()); });
    QObject::connect(locked, &QPushButton::clicked, status, [status] { status->setPlainText(openLocked()); });
    QObject::connect(printButton, &QPushButton::clicked, status, [status] { status->setPlainText(print()); });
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
