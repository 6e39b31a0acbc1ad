#pragma once

#include "model/SupportTable.h"

#include <QString>

// Which of the six degrees of freedom a support fixes, in the local axes of
// its nodal frame.
class Restrain : public SupportTable
{
public:
    enum Kind { Pinned = 0, Fixed = 1, Roller = 2, Other = 3, None = 4 };

    Restrain(ISyAPI3DControllerFactory *hostFactory, int studyType, const QString &layoutId);
    ~Restrain() override;

    bool writeXml(XmlDocument &document, XmlElement &parent) override;
    bool writeReference(XmlDocument &document, XmlElement &parent) override;
    // Same kind and same six flags.
    SupportTable *findEqual(QVector<SupportTable *> tables) override;
    // The kind from the support element's name.
    void readFromHost(SyElementId element) override;
    // Pinned.
    void setDefault() override;

    // Pinned, fixed and roller supports hold their node.
    bool isFixedKind() const;
    int kind() const { return m_kind; }
    void setKind(int kind);

    bool isU() const { return m_isU; }
    bool isV() const { return m_isV; }
    bool isW() const { return m_isW; }
    bool isTx() const { return m_isTx; }
    bool isTy() const { return m_isTy; }
    bool isTz() const { return m_isTz; }

    // The support kind of a support element of that name.
    static int kindForName(const QString &name);

private:
    void applyKind();

    int m_studyType;
    QString m_layoutId;
    bool m_isU = false;
    bool m_isV = false;
    bool m_isW = false;
    bool m_isTx = false;
    bool m_isTy = false;
    bool m_isTz = false;
    int m_kind = None;
};
