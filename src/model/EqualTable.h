#pragma once

// The search behind the tables' findEqual: a study keeps one table per distinct content.

#include <QVector>

// The first table of the list that is a `Kind` and that `same` finds equal, or null.
template <typename Kind, typename Base, typename Same>
Base *findEqualTable(const QVector<Base *> &tables, Same same)
{
    for (Base *table : tables) {
        const auto *other = dynamic_cast<const Kind *>(table);
        if (other && same(*other))
            return table;
    }
    return nullptr;
}
