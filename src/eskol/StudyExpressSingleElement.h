#pragma once

// What the single-element express studies share: the user picks the element (and a second one
// that gives the width of the loading zone), confirms the proposed supports, and the study
// writes each of its tables and its own construction followed by the supports and spans.

#include "eskol/EskolBoxStudyExpress.h"

class StudyExpressSingleElement : public EskolBoxStudyExpress
{
public:
    using EskolBoxStudyExpress::EskolBoxStudyExpress;

    bool computeSpans() override;
    bool writePropTables(XmlDocument &document, XmlElement &parent) override;
    // Nothing written, true.
    bool writePropMapSet(XmlDocument &document, XmlNode &parent) override;

protected:
    // The element prompt with the loading-zone note (one or two elements); the first becomes
    // the study's element, the second (0 when none) gives the loading width. False when the
    // user cancelled.
    bool selectElementAndLoadWidth(const QString &prompt, bool *cancelled, SyElementId *second);
    // The whole road of a beam whose slope is its own: the element prompt, the slope of the
    // element, the supports.
    bool updateSlopedElement(const QString &prompt, bool *cancelled);
    // Makes the element the study's: its id, UId and label.
    void takeElement(SyElementId element);
    // The support prompt over the proposed supports, the support nodes and spans, and the
    // support-count check (two to eight, else a message box): true when the study can go on,
    // the element then among the study's elements.
    bool confirmSupports(bool *cancelled);
    // A new Construction element appended to the study element.
    static XmlElement appendConstruction(XmlDocument &document, XmlElement &study);
};
