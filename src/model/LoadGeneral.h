#pragma once

// The general properties of the loads of one load case: category, combination
// factors and load-duration class, from the built-in table or from a user's
// load-case file.

#include "model/LoadTable.h"

struct LoadCaseDefinition;

class LoadGeneral : public LoadTable
{
public:
    // Factors and duration from the built-in table; eurocode false takes the
    // Swiss values, the snow factors then following the altitude (metres).
    LoadGeneral(int nature, int category, bool eurocode, double altitude);
    // Copied from the record; its psi2 also serves as psiE.
    explicit LoadGeneral(const LoadCaseDefinition &definition);
    ~LoadGeneral() override;

    bool writeXml(XmlDocument &document, XmlElement &parent) override;

    int getCategory() const { return m_category; }
    int getNature() const { return m_nature; }
    int duration() const { return m_duration; }
    double psi0() const { return m_psi0; }
    double psi1() const { return m_psi1; }
    double psi2() const { return m_psi2; }
    double psiE() const { return m_psiE; }
    double partLongTerm() const { return m_partLongTerm; }
    bool isEurocode() const { return m_eurocode; }
    double altitude() const { return m_altitude; }

    // which: 0 psi0, 1 psi1, 2 psi2 (any other value psi0).
    bool isPsiZero(int which) const;
    // The factor a term of this load takes: the factor itself for a permanent
    // load or which -1, else the factor times the chosen psi.
    double termFactor(double factor, int which) const;
    bool isTermZero(double factor, int which) const;
    // Appends <Pair CaseSetId="caseId"> with termFactor(factor, which).
    void writePair(XmlDocument &document, XmlElement &parent, int caseId, double factor,
                   int which) const;

    // The Swiss snow factor for a reference altitude (60, 250 or 1000 m): the
    // 1 - limit / altitude truncated to two decimals, never below 0;
    // 0 at an altitude of 0 or below.
    static double swissSnowFactor(double altitude, double limit);

private:
    void fillFromTable();
    void setFactors(double psi0, double psi1, double psi2, double psiE, int duration);
    double psi(int which) const;
    QString categoryText() const;
    QString durationText() const;

    double m_psi0 = 0.0;
    double m_psi1 = 0.0;
    double m_psi2 = 0.0;
    double m_psiE = 0.0;
    double m_partLongTerm = 1.0;
    bool m_eurocode = true;
    double m_altitude = 0.0;
    int m_duration = 0;
    int m_nature = 0;
    int m_category = 0;
};
