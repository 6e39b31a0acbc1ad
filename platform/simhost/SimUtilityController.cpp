#include "simhost/SimUtilityController.h"

#include "simhost/SimCallText.h"
#include "simhost/SimHost.h"

using SimCallText::join;

namespace {
const char *const controller = "ISyAPI3DUtilityController";
}

ISyAPI3DString *SimUtilityController::getCurrentFilePath()
{
    m_host.record(controller, "getCurrentFilePath");
    return m_host.newString(m_host.project().currentFilePath);
}

bool SimUtilityController::saveCurrentFile()
{
    m_host.record(controller, "saveCurrentFile");
    if (!m_host.project().saveSucceeds)
        return false;
    ++m_host.project().saveCount;
    return true;
}

ISyAPI3DString *SimUtilityController::getInstallationDirectory()
{
    m_host.record(controller, "getInstallationDirectory");
    return m_host.newString(m_host.project().installationDirectory);
}

ISyAPI3DString *SimUtilityController::getPluginDirectory()
{
    m_host.record(controller, "getPluginDirectory");
    return m_host.newString(m_host.project().pluginDirectory);
}

ISyAPI3DString *SimUtilityController::getLanguage()
{
    m_host.record(controller, "getLanguage");
    return m_host.newString(m_host.project().language);
}

ISyAPI3DString *SimUtilityController::getClientNumber()
{
    m_host.record(controller, "getClientNumber");
    return m_host.newString(m_host.project().clientNumber);
}

std::uintptr_t SimUtilityController::getMainWindowHandle()
{
    m_host.record(controller, "getMainWindowHandle");
    return m_host.project().mainWindowHandle;
}

void SimUtilityController::resetHostText(const char16_t *text, int first, int second)
{
    m_host.record(controller, "resetHostText", join(text, first, second));
    m_host.project().hostText = fromHostText(text);
}

ISyAPI3DString *SimUtilityController::getProjectData(const char16_t *key)
{
    m_host.record(controller, "getProjectData", join(key));
    return m_host.newString(m_host.project().data.value(fromHostText(key)));
}

void SimUtilityController::setProjectData(const char16_t *key, const char16_t *text)
{
    m_host.record(controller, "setProjectData", join(key, text));
    m_host.project().data[fromHostText(key)] = fromHostText(text);
}

void SimUtilityController::removeProjectData(const char16_t *key)
{
    m_host.record(controller, "removeProjectData", join(key));
    m_host.project().data.remove(fromHostText(key));
}

ISyAPI3DString *SimUtilityController::getProjectUserAttributeName(int number)
{
    m_host.record(controller, "getProjectUserAttributeName", join(number));
    return m_host.newString(m_host.project().attributeNames.value(number));
}

void SimUtilityController::setProjectUserAttributeName(int number, const char16_t *name)
{
    m_host.record(controller, "setProjectUserAttributeName", join(number, name));
    m_host.project().attributeNames[number] = fromHostText(name);
}

void SimUtilityController::setProjectUserAttribute(int number, const char16_t *text)
{
    m_host.record(controller, "setProjectUserAttribute", join(number, text));
    m_host.project().attributeValues[number] = fromHostText(text);
}
