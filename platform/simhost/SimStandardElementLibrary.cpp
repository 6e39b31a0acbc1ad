/*
 * Keeps the standard elements read from element files in the order they were first loaded, and
 * finds them by name with a linear search.
 */
#include "simhost/SimStandardElementLibrary.h"

bool SimStandardElementLibrary::load(const QString &path, QString *error)
{
    ElementFile file;
    if (!ElementFile::read(path, &file, error))
        return false;
    // A file that reads without error but describes a support is refused, and the library is left
    // as it was.
    if (file.isSupport()) {
        if (error)
            *error = QStringLiteral("Element file %1: a support is not a standard element").arg(path);
        return false;
    }
    for (ElementFile &known : m_elements) {
        // A reloaded name replaces its element in the old slot, so names() keeps the order of
        // first loading.
        if (known.name == file.name) {
            known = file;
            return true;
        }
    }
    m_elements.append(file);
    return true;
}

QStringList SimStandardElementLibrary::names() const
{
    QStringList result;
    for (const ElementFile &element : m_elements)
        result.append(element.name);
    return result;
}

const ElementFile *SimStandardElementLibrary::find(const QString &name) const
{
    for (const ElementFile &element : m_elements) {
        if (element.name == name)
            return &element;
    }
    return nullptr;
}

bool SimStandardElementLibrary::isPlacementValid(const SimElement &instance) const
{
    // With no check set, every instance is valid.
    return !m_check || m_check(instance);
}
