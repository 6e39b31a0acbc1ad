/*
 * Prompt-and-pick helpers over the host's element controller. Each shows its prompt in the log
 * view, lets the host pick, and reads the host's last status to tell a cancel (code 1) from a
 * finished pick. It then deactivates elements through deactivateElements, which falls back to the
 * currently active elements when it is given no list. promptSelectElements repeats the pick until
 * the count fits, and shows a retry message between rounds.
 */
#include "foundation/host/ElementPicking.h"

#include "foundation/vocabulary/CTranslate.h"
#include "foundation/host/HostText.h"
#include "foundation/widgets/StatusLineAndMessageBox.h"

namespace {

constexpr SyElementId noElement = static_cast<SyElementId>(-1);
constexpr int cancelledCode = 1;
// Prompts show as information lines.
constexpr int promptKind = 2;

void setFlag(bool *flag, bool value)
{
    if (flag)
        *flag = value;
}

// A maximum of 0 means no upper bound. With minimum 2 and maximum 0, a pick of 1 fails and a pick
// of 9 fits.
bool countFits(int count, int minimum, int maximum)
{
    return count >= minimum && (maximum == 0 || count <= maximum);
}

QString retryMessage(int minimum, int maximum)
{
    const CTranslate *catalogue = CTranslate::instance();
    // The range form needs a real range: minimum 2 and maximum 5 gives "from 2 to 5". A maximum of
    // 0, or one equal to the minimum (3 and 3), falls back to the at-least form with the minimum.
    if (maximum != 0 && maximum != minimum)
        return catalogue->selectFromTo.arg(minimum).arg(maximum);
    return catalogue->selectAtLeast.arg(minimum);
}

} // namespace

bool lastPickStatus(ISyAPI3DElementController *elements, QString *text)
{
    int code = 0;
    const QString status = hostText(elements->getLastStatus(&code));
    if (text)
        *text = status;
    return code == cancelledCode;
}

SyElementId promptSelectElement(ISyAPI3DControllerFactory *factory, const QString &prompt,
                                QTextEdit *logView, bool *cancelled)
{
    showStatusMessage(prompt, logView, promptKind);
    setFlag(cancelled, false);
    ISyAPI3DElementController *elements = factory->getElementController();
    const ISyAPI3DElementIDList *picked = elements->pickElements();
    const bool userCancelled = lastPickStatus(elements, nullptr);
    // Null deactivates whatever is active after the pick, not a given list.
    deactivateElements(factory, nullptr);
    if (!userCancelled && picked->count() > 0)
        return picked->at(0);
    // Nothing picked counts as cancelled.
    setFlag(cancelled, true);
    return noElement;
}

ISyAPI3DElementIDList *promptSelectElements(ISyAPI3DControllerFactory *factory, const QString &prompt,
                                            QTextEdit *logView, bool *cancelled, int minimum,
                                            int maximum, bool deactivateAfterPick,
                                            const ISyAPI3DElementIDList *candidates)
{
    showStatusMessage(prompt, logView, promptKind);
    setFlag(cancelled, false);
    ISyAPI3DElementController *elements = factory->getElementController();
    for (;;) {
        ISyAPI3DElementIDList *picked = nullptr;
        if (candidates) {
            deactivateElements(factory, candidates);
            picked = elements->pickElementsFrom(candidates);
        } else {
            picked = elements->pickElements();
        }
        const bool userCancelled = lastPickStatus(elements, nullptr);
        if (deactivateAfterPick)
            deactivateElements(factory, nullptr);
        if (userCancelled) {
            setFlag(cancelled, true);
            // A cancel gives the caller a fresh list from the factory, not the pick.
            return factory->createElementIdList();
        }
        const int count = picked->count();
        if (count == 0) {
            setFlag(cancelled, true);
            return picked;
        }
        if (countFits(count, minimum, maximum))
            return picked;
        // There is no return here, so the loop prompts again. Only a cancel, an empty pick or a
        // fitting count ends it.
        showStatusMessage(retryMessage(minimum, maximum), logView, StatusPlain);
    }
}

void deactivateElements(ISyAPI3DControllerFactory *factory, const ISyAPI3DElementIDList *list)
{
    const ISyAPI3DElementIDList *targets = list ? list : factory->getElementController()->getActiveElementIds();
    factory->getVisualizationController()->deactivateElements(targets);
}
