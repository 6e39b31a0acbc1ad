/*
 * Answers the utility calls of the simulated host from the host's project record, recording each
 * call with its arguments before acting. Texts go back as new host strings from
 * SimHost::newString, and setters write the project fields in place. The sequence and model-change
 * calls open and close brackets held by SimHost. The private helpers text, setText, number and
 * setNumber carry out the record-then-read and record-then-write steps shared by the plain project
 * fields.
 */
#include "simhost/SimUtilityController.h"

#include "simhost/SimCallText.h"
#include "simhost/SimHost.h"
#include "windows/WideText.h"

using SimCallText::join;

namespace {
const char *const controller = "ISyAPI3DUtilityController";
}

ISyAPI3DString *SimUtilityController::getCurrentFilePath()
{
    m_host.record(controller, "getCurrentFilePath");
    // The path is read from the project on every call, so a change to the project is seen by the
    // very next call.
    return m_host.newString(m_host.project().currentFilePath);
}

bool SimUtilityController::saveCurrentFile()
{
    m_host.record(controller, "saveCurrentFile");
    // A project set to fail its saves answers false and leaves saveCount as it is, so saveCount
    // counts only the saves that succeeded.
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
    // The handle is the number stored in the project, returned as it is.
    return m_host.project().mainWindowHandle;
}

void SimUtilityController::resetHostText(const char16_t *text, int first, int second)
{
    // first and second are only recorded; the project keeps just the text.
    m_host.record(controller, "resetHostText", join(text, first, second));
    m_host.project().hostText = wideText(text);
}

void SimUtilityController::beginHostSequence()
{
    m_host.record(controller, "beginHostSequence");
    // SimHost holds the state of the bracket; this call only records and forwards.
    m_host.openHostSequence();
}

void SimUtilityController::endHostSequence()
{
    m_host.record(controller, "endHostSequence");
    m_host.closeHostSequence();
}

void SimUtilityController::beginModelChange()
{
    m_host.record(controller, "beginModelChange");
    m_host.openModelChange();
}

void SimUtilityController::endModelChange()
{
    m_host.record(controller, "endModelChange");
    m_host.closeModelChange();
}

ISyAPI3DString *SimUtilityController::getProjectData(const char16_t *key)
{
    m_host.record(controller, "getProjectData", join(key));
    // A key that is not held reads as an empty text, the default that value() returns.
    return m_host.newString(m_host.project().data.value(wideText(key)));
}

void SimUtilityController::setProjectData(const char16_t *key, const char16_t *text)
{
    m_host.record(controller, "setProjectData", join(key, text));
    // A positive projectDataLimit cuts the stored text to that many UTF-16 units: with a limit of
    // 4, "abcdef" is stored as "abcd". A limit of zero or less stores the text whole.
    const int limit = m_host.project().projectDataLimit;
    const QString value = wideText(text);
    m_host.project().data[wideText(key)] = limit > 0 ? value.left(limit) : value;
}

void SimUtilityController::removeProjectData(const char16_t *key)
{
    m_host.record(controller, "removeProjectData", join(key));
    m_host.project().data.remove(wideText(key));
}

ISyAPI3DString *SimUtilityController::getProjectUserAttributeName(int number)
{
    m_host.record(controller, "getProjectUserAttributeName", join(number));
    // An attribute number that was never named reads as an empty text.
    return m_host.newString(m_host.project().attributeNames.value(number));
}

void SimUtilityController::setProjectUserAttributeName(int number, const char16_t *name)
{
    m_host.record(controller, "setProjectUserAttributeName", join(number, name));
    m_host.project().attributeNames[number] = wideText(name);
}

void SimUtilityController::setProjectUserAttribute(int number, const char16_t *text)
{
    m_host.record(controller, "setProjectUserAttribute", join(number, text));
    m_host.project().attributeValues[number] = wideText(text);
}

bool SimUtilityController::isAutoStartPlugin(const char16_t *name)
{
    m_host.record(controller, "isAutoStartPlugin", join(name));
    return m_host.project().autoStartPlugins.contains(wideText(name));
}

void SimUtilityController::addAutoStartPlugin(const char16_t *name)
{
    m_host.record(controller, "addAutoStartPlugin", join(name));
    // Plugin names are kept as the text given, and isAutoStartPlugin looks them up the same way.
    m_host.project().autoStartPlugins.insert(wideText(name));
}

void SimUtilityController::removeAutoStartPlugin(const char16_t *name)
{
    m_host.record(controller, "removeAutoStartPlugin", join(name));
    m_host.project().autoStartPlugins.remove(wideText(name));
}

void SimUtilityController::showProjectDataDialog()
{
    m_host.record(controller, "showProjectDataDialog");
    // With no edit scripted, the dialog closes with the project unchanged. Otherwise the project
    // applies the next scripted edit, one edit per dialog shown.
    if (const std::optional<SimProjectEdit> edit = m_host.script().takeProjectEdit())
        m_host.project().apply(*edit);
}

// Records the call under the given operation name, then returns a new host string holding the
// value.
ISyAPI3DString *SimUtilityController::text(const char *operation, const QString &value)
{
    m_host.record(controller, operation);
    return m_host.newString(value);
}

void SimUtilityController::setText(const char *operation, const char16_t *value, QString &field)
{
    // A setter is recorded together with its argument, so the record shows the text that was
    // written.
    m_host.record(controller, operation, join(value));
    field = wideText(value);
}

double SimUtilityController::number(const char *operation, double value)
{
    m_host.record(controller, operation);
    return value;
}

void SimUtilityController::setNumber(const char *operation, double value, double &field)
{
    // The value is recorded as well as stored, so the record shows what each setter wrote.
    m_host.record(controller, operation, join(value));
    field = value;
}

ISyAPI3DString *SimUtilityController::getProjectName()
{
    // Going through text records the call before the project name is read.
    return text("getProjectName", m_host.project().projectName);
}

void SimUtilityController::setProjectName(const char16_t *name)
{
    setText("setProjectName", name, m_host.project().projectName);
}

ISyAPI3DString *SimUtilityController::getProjectClient()
{
    return text("getProjectClient", m_host.project().projectClient);
}

void SimUtilityController::setProjectClient(const char16_t *client)
{
    setText("setProjectClient", client, m_host.project().projectClient);
}

ISyAPI3DString *SimUtilityController::getProjectComments()
{
    return text("getProjectComments", m_host.project().projectComments);
}

void SimUtilityController::setProjectComments(const char16_t *comments)
{
    setText("setProjectComments", comments, m_host.project().projectComments);
}

ISyAPI3DString *SimUtilityController::getProjectGuid()
{
    // The GUID and the address fields have getters only in this controller.
    return text("getProjectGuid", m_host.project().projectGuid);
}

ISyAPI3DString *SimUtilityController::getProjectAddress()
{
    return text("getProjectAddress", m_host.project().projectAddress);
}

ISyAPI3DString *SimUtilityController::getProjectZipCode()
{
    return text("getProjectZipCode", m_host.project().projectZipCode);
}

ISyAPI3DString *SimUtilityController::getProjectCity()
{
    return text("getProjectCity", m_host.project().projectCity);
}

ISyAPI3DString *SimUtilityController::getProjectCountry()
{
    return text("getProjectCountry", m_host.project().projectCountry);
}

double SimUtilityController::getLatitude()
{
    return number("getLatitude", m_host.project().latitude);
}

void SimUtilityController::setLatitude(double degrees)
{
    setNumber("setLatitude", degrees, m_host.project().latitude);
}

double SimUtilityController::getLongitude()
{
    return number("getLongitude", m_host.project().longitude);
}

void SimUtilityController::setLongitude(double degrees)
{
    setNumber("setLongitude", degrees, m_host.project().longitude);
}

double SimUtilityController::getAltitude()
{
    return number("getAltitude", m_host.project().altitude);
}

void SimUtilityController::setAltitude(double millimetres)
{
    // The altitude is stored exactly as passed, with no conversion of units.
    setNumber("setAltitude", millimetres, m_host.project().altitude);
}

bool SimUtilityController::isHostOptionOn()
{
    m_host.record(controller, "isHostOptionOn");
    return m_host.project().hostOptionOn;
}

void SimUtilityController::switchHostOptionOff()
{
    m_host.record(controller, "switchHostOptionOff");
    // The host option is a plain flag in the project, so switching it off twice leaves it off.
    m_host.project().hostOptionOn = false;
}

void SimUtilityController::switchHostOptionOn()
{
    m_host.record(controller, "switchHostOptionOn");
    m_host.project().hostOptionOn = true;
}

ISyAPI3DString *SimUtilityController::getLengthUnit()
{
    m_host.record(controller, "getLengthUnit");
    return m_host.newString(m_host.project().lengthUnit);
}

int SimUtilityController::getApiVersion()
{
    m_host.record(controller, "getApiVersion");
    // The API version and build are read from the project rather than fixed here.
    return m_host.project().apiVersion;
}

int SimUtilityController::getApiBuild()
{
    m_host.record(controller, "getApiBuild");
    return m_host.project().apiBuild;
}
