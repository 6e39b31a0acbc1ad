// The standard elements the simulated model holds: loaded from element files, placed as
// instances by name, and the host's answer whether a placement is valid (scriptable).
#pragma once

#include "simhost/ElementFile.h"

#include <QStringList>
#include <QVector>

#include <functional>

struct SimElement;

class SimStandardElementLibrary
{
public:
    // Reads an element file and keeps its element under its name (replacing one of that name).
    // False with the reader's message when the file cannot be read.
    bool load(const QString &path, QString *error);
    // Names in the order they were first loaded.
    QStringList names() const;
    // The element of that name; null when none was loaded.
    const ElementFile *find(const QString &name) const;

    // Decides isPlacementValid for each placed instance; every placement is valid by default.
    using PlacementCheck = std::function<bool(const SimElement &instance)>;
    void setPlacementCheck(PlacementCheck check) { m_check = std::move(check); }
    bool isPlacementValid(const SimElement &instance) const;

private:
    QVector<ElementFile> m_elements;
    PlacementCheck m_check;
};
