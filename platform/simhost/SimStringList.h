// A host list of texts.
#pragma once

#include "simhost/SimHostObject.h"
#include "simhost/SimString.h"
#include "syapi3d/SyAPI3D.h"

#include <QStringList>

#include <memory>
#include <vector>

// Owns one SimString per text, and each holds its own copy, so the strings stay readable after the
// QStringList they came from is gone.
class SimStringList : public ISyAPI3DStringList, public SimHostObject
{
public:
    explicit SimStringList(const QStringList &texts)
    {
        for (const QString &text : texts)
            m_texts.push_back(std::make_unique<SimString>(text));
    }

    int count() const override { return static_cast<int>(m_texts.size()); }
    ISyAPI3DString *at(int index) const override
    {
        // An index outside 0 to count() minus one answers null.
        return index >= 0 && index < count() ? m_texts[static_cast<size_t>(index)].get() : nullptr;
    }

private:
    std::vector<std::unique_ptr<SimString>> m_texts;
};
