// The canonical text of the element a property table writes (see DomText.h).
#pragma once

#include <QString>

class PropTable;

QString tableText(PropTable &table);
