#include "RunZoningService.h"

#include "windows/RegistryStore.h"

namespace {

// The plug-in's settings key and its value of the zoning service's base address.
const QString kPluginSettingsKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Vorlen\\Vantrel\\Settings");
const QString kZoningServiceValue = QStringLiteral("NivaloService");
// The discard port of this machine: nothing answers there, a request fails at once.
const QString kNoZoningService = QStringLiteral("http://127.0.0.1:9");

void writeSetting(const QVariant &value)
{
    RegistryStore settings(kPluginSettingsKey);
    if (value.isValid())
        settings.setValue(kZoningServiceValue, value);
    else
        settings.remove(kZoningServiceValue);
    settings.sync();
}

} // namespace

RunZoningService::RunZoningService(const QString &sceneAddress)
    : m_address(sceneAddress.trimmed().isEmpty() ? kNoZoningService : sceneAddress.trimmed()),
      m_fromScene(!sceneAddress.trimmed().isEmpty()),
      m_previous(RegistryStore(kPluginSettingsKey).value(kZoningServiceValue))
{
    writeSetting(m_address);
}

RunZoningService::~RunZoningService()
{
    writeSetting(m_previous);
}

QString RunZoningService::summary() const
{
    return m_fromScene ? QStringLiteral("Zoning service: %1").arg(m_address)
                       : QStringLiteral("Zoning service: none (its requests go to %1, where nothing answers)").arg(m_address);
}
