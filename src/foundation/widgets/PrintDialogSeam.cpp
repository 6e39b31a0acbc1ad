#include "foundation/widgets/PrintDialogSeam.h"

#include "foundation/widgets/MessageBoxSeam.h"
#include "foundation/widgets/NestedEvents.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>

namespace {

struct SeamState {
    QVector<bool> answers;
    QVector<PrintDialogSeam::Shown> shown;
};

SeamState &seamState()
{
    static SeamState state;
    return state;
}

} // namespace

bool PrintDialogSeam::execPrintDialog(QPrintDialog &dialog)
{
    // A host that answers every modal widget answers these windows as it answers a file dialog.
    if (MessageBoxSeam::isAnsweredByHost() || !MessageBoxSeam::isScripted())
        return NestedEvents::exec(dialog) == QDialog::Accepted;
    SeamState &state = seamState();
    const bool accepted = !state.answers.isEmpty() && state.answers.takeFirst();
    state.shown.append({Kind::Print, accepted});
    return accepted;
}

void PrintDialogSeam::execPreview(QPrintPreviewDialog &dialog)
{
    if (MessageBoxSeam::isAnsweredByHost() || !MessageBoxSeam::isScripted()) {
        NestedEvents::exec(dialog);
        return;
    }
    seamState().shown.append({Kind::Preview, false});
    // What the preview asks for when it opens: its pages, painted on its printer.
    emit dialog.paintRequested(dialog.printer());
}

void PrintDialogSeam::queueAccept()
{
    seamState().answers.append(true);
}

void PrintDialogSeam::queueCancel()
{
    seamState().answers.append(false);
}

int PrintDialogSeam::pendingAnswers()
{
    return seamState().answers.size();
}

QVector<PrintDialogSeam::Shown> PrintDialogSeam::shown()
{
    return seamState().shown;
}

void PrintDialogSeam::reset()
{
    seamState() = SeamState();
}

#include "foundation/widgets/NestedEvents.h"