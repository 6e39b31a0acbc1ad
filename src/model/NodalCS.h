#pragma once

#include "model/SupportTable.h"

#include <QString>

// The local axes in which a support's restraint acts.
class NodalCS : public SupportTable
{
public:
    NodalCS(ISyAPI3DControllerFactory *hostFactory, int studyType, const QString &layoutId,
            const HostXYZ &xAxis, const HostXYZ &yAxis, const HostXYZ &zAxis);
    ~NodalCS() override;

    // Nothing for the standard frame (x along x, y along y).
    bool writeXml(XmlDocument &document, XmlElement &parent) override;
    bool writeReference(XmlDocument &document, XmlElement &parent) override;
    // Same x and y axes within the single-precision 1e-5; z takes no part.
    SupportTable *findEqual(QVector<SupportTable *> tables) override;
    void readFromHost(SyElementId element) override;
    void setDefault() override;

    bool isStandardFrame() const;
    HostXYZ xAxis() const { return m_xAxis; }
    HostXYZ yAxis() const { return m_yAxis; }
    HostXYZ zAxis() const { return m_zAxis; }

private:
    void adaptToPlaneStudy();

    int m_studyType;
    QString m_layoutId;
    HostXYZ m_xAxis;
    HostXYZ m_yAxis;
    HostXYZ m_zAxis;
};
