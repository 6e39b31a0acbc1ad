/*
 * Keeps the values the simulated program designs for a connection and layers one design over
 * another. putDesignValue is the one upsert every setter and merge go through: the first entry
 * with the same name, and the same tag when asked, is overwritten in place, keeping its position,
 * otherwise the value is appended. Table values match on table Id and name; dimensions and working
 * data match on name alone. designedConnection starts from the kind's own design unless the
 * overrides are whole, then merges the overrides over it.
 */
#include "eskolsim/SimEskolConnectionDesign.h"

void putDesignValue(QVector<SimEskolDesignValue> &values, const SimEskolDesignValue &value, bool sameTag)
{
    for (SimEskolDesignValue &existing : values) {
        // Only the first match is replaced; later duplicates of the same name stay as they are.
        if (existing.name == value.name && (!sameTag || existing.tag == value.tag)) {
            existing = value;
            return;
        }
    }
    values.append(value);
}

SimEskolConnectionDesign &SimEskolConnectionDesign::setDimension(const QString &name, const QString &value,
                                                                 const QString &tag)
{
    putDesignValue(dimensions, {tag, name, value}, false);
    // Returning the design lets several setters be chained on one design.
    return *this;
}

SimEskolConnectionDesign &SimEskolConnectionDesign::setTableValue(const QString &tableId, const QString &name,
                                                                  const QString &value)
{
    putDesignValue(tables, {tableId, name, value}, true);
    return *this;
}

SimEskolConnectionDesign &SimEskolConnectionDesign::setWorkingData(const QString &path, const QString &value)
{
    putDesignValue(workingData, {QString(), path, value}, false);
    return *this;
}

void SimEskolConnectionDesign::merge(const SimEskolConnectionDesign &other)
{
    // Whole is sticky: once either side is whole, the merged design stays whole.
    whole = whole || other.whole;
    for (const SimEskolDesignValue &value : other.dimensions)
        putDesignValue(dimensions, value, false);
    for (const SimEskolDesignValue &value : other.tables)
        putDesignValue(tables, value, true);
    for (const SimEskolDesignValue &value : other.workingData)
        putDesignValue(workingData, value, false);
}

SimEskolConnectionDesign designedConnection(const QString &type, const SimEskolConnectionDesign &overrides)
{
    // Example: whole overrides start from an empty design, so the result holds the overrides only;
    // otherwise a type outside the table also starts empty, and a listed type's design has the
    // overrides layered over it.
    SimEskolConnectionDesign design = overrides.whole ? SimEskolConnectionDesign() : connectionDesign(type);
    design.merge(overrides);
    return design;
}
