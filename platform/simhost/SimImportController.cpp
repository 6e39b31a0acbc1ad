/*
 * Records each import call with its path, then hands the path to the host's import as a QString.
 */
#include "simhost/SimImportController.h"

#include "simhost/SimCallText.h"
#include "simhost/SimHost.h"
#include "windows/WideText.h"


using SimCallText::join;

namespace {
const char *const controller = "ISyAPI3DImportController";
}

ISyAPI3DElementIDList *SimImportController::importElementFile(const char16_t *path)
{
    m_host.record(controller, "importElementFile", join(path));
    // The id list belongs to the host's arena; it is empty when the file cannot be read.
    return m_host.newIdList(m_host.importElementFile(wideText(path)));
}

void SimImportController::importBtl(const char16_t *path)
{
    m_host.record(controller, "importBtl", join(path));
    m_host.importBtl(wideText(path));
}
