// The one road by which the plug-in runs the print dialog and the print preview. Normally the
// windows run for the user; in scripted mode (the message box's: switched on by tests, always on
// a headless platform) the print dialog takes the next queued answer, the preview paints its
// pages once as it would when it opens and closes again, and every window is recorded. Under a
// host that answers every modal widget itself, both windows run as they are and the host
// answers them, as it does the file dialogs.
#pragma once

#include <QVector>

class QPrintDialog;
class QPrintPreviewDialog;
class QPrinter;

class PrintDialogSeam
{
public:
    enum class Kind { Print, Preview };

    // One window as it was run: which one, and for the print dialog the answer it gave.
    struct Shown {
        Kind kind = Kind::Print;
        bool accepted = false;
    };

    // Runs the print dialog; true when the user accepted it. A scripted dialog without a queued
    // answer is cancelled.
    static bool execPrintDialog(QPrintDialog &dialog);
    // Runs the preview until the user closes it.
    static void execPreview(QPrintPreviewDialog &dialog);

    static void queueAccept();
    static void queueCancel();
    static int pendingAnswers();
    // The scripted windows, oldest first.
    static QVector<Shown> shown();
    // Forgets queued answers and recorded windows.
    static void reset();
};
