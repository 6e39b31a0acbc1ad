#pragma once

// A set of linear combinations of the basic cases for one limit state of the
// Eurocodes (or the Swiss standards): the set's header and, unless the analysis
// program builds them itself, every combination of one permanent case with a
// leading and up to three accompanying variable cases.

#include "model/LoadCase.h"
#include "model/LoadCombinationDefinition.h"

#include <QVector>

class BasicCase;

class LinearCombinationCase : public LoadCase
{
public:
    // cases: every case made so far (only the basic ones are combined; not
    // owned); nbVariable: how many accompanying variable actions a combination
    // may hold; autoUpdate: the analysis program builds the combinations;
    // eurocode false takes the Swiss names and factors; idUFIN: the set of final
    // deformations this one refers to.
    LinearCombinationCase(int combinationType, const QVector<LoadCase *> &cases, int nbVariable,
                          bool autoUpdate, bool eurocode = true, int idUFIN = -1);
    // A set read from a user's file, with its explicit combinations.
    LinearCombinationCase(const LoadCombinationDefinition &definition,
                          const QVector<LoadCase *> &cases, int nbVariable);
    ~LinearCombinationCase() override;

    bool writeXml(XmlDocument &document, XmlElement &parent) override;
    // One combination of the permanent case p, the leading case q and the
    // accompanying cases r, s, t (each may be null); false when nothing is written
    // because a term vanishes.
    virtual bool writeCombination(XmlDocument &document, XmlElement &parent,
                                  double permanentFactor, const BasicCase *p, const BasicCase *q,
                                  const BasicCase *r, const BasicCase *s, const BasicCase *t);
    virtual void writeCombinations(XmlDocument &document, XmlElement &parent,
                                   const QVector<ExplicitCombination> &combinations);
    // Every combination for one factor of the permanent cases.
    virtual void generate(XmlDocument &document, XmlElement &parent, double permanentFactor);

    int combinationType() const { return m_combinationType; }
    bool isEurocode() const { return m_eurocode; }
    int idGPhase1() const { return m_idGPhase1; }
    int idUFIN() const { return m_idUFIN; }
    double gammaG() const { return m_gammaG; }
    double gammaGInf() const { return m_gammaGInf; }
    double gammaQ() const { return m_gammaQ; }
    bool autoFire() const { return m_autoFire; }
    bool autoUpdate() const { return m_autoUpdate; }
    int nbVariable() const { return m_nbVariable; }
    int leadingPsi() const { return m_leadingPsi; }
    int accompanyingPsi() const { return m_accompanyingPsi; }
    const QVector<ExplicitCombination> &combinations() const { return m_combinations; }

    // Texts of the set by type: the combination type and method of the exchange
    // file, and the name (in the interface language) and shortcut of the set.
    static QString combinationTypeText(int combinationType);
    static QString combinationMethod(int combinationType, bool eurocode);
    static QString defaultName(int combinationType, bool eurocode);
    static QString defaultShortcut(int combinationType, bool eurocode);

protected:
    void setPsiChoices(int leadingPsi, int accompanyingPsi);
    // The basic cases among the cases, in their order.
    QVector<const BasicCase *> basicCases() const;
    // Steps after (p, q): every accompanying case r, then s and t in increasing id order.
    void generateAccompanying(XmlDocument &document, XmlElement &parent, double permanentFactor,
                              const QVector<const BasicCase *> &basic, const BasicCase *p,
                              const BasicCase *q);
    // For each permanent case, each case of the nature leads without a
    // compatibility test; no combination of a permanent case alone.
    void generateWithLeadingNature(XmlDocument &document, XmlElement &parent,
                                   double permanentFactor, int leadingNature);

private:
    void setFactorsOfType(int combinationType);
    bool isAccompanyingDropped(const BasicCase *c) const;

    int m_combinationType;
    bool m_eurocode;
    int m_idGPhase1 = -1;
    int m_idUFIN;
    double m_gammaG = 1.0;
    double m_gammaGInf = 1.0;
    double m_gammaQ = 1.0;
    bool m_autoFire = true;
    bool m_autoUpdate;
    int m_nbVariable;
    int m_leadingPsi = -1;
    int m_accompanyingPsi = 0;
    QVector<LoadCase *> m_cases;
    QVector<ExplicitCombination> m_combinations;
};
