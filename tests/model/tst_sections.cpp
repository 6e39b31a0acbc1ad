// Sections and variable sections: names and types read from the host, sharing tolerance,
// library profiles, XML, and the merging of segments at exported nodes.

#include "catalogue/EskolSteelSection.h"
#include "catalogue/SteelSectionIndex.h"
#include "model/Edge.h"
#include "model/Section.h"
#include "model/StudyScope.h"
#include "model/VariableSection.h"
#include "model/Vertex.h"
#include "support/SceneBuilder.h"
#include "support/TableText.h"

#include <QTest>

#include <memory>

namespace {


// An empty value gives a self-closing element; the "other kind" row depends on this for its empty
// UserName.
QString sProp(const QString &name, const QString &value)
{
    if (value.isEmpty())
        return QStringLiteral("<sProp Name=\"%1\"/>").arg(name);
    return QStringLiteral("<sProp Name=\"%1\">%2</sProp>").arg(name, value);
}

QString iProp(const QString &name, int value)
{
    return QStringLiteral("<iProp Name=\"%1\">%2</iProp>").arg(name).arg(value);
}

// The value is passed as text so each expected metre figure can be written exactly as the number
// formatter prints it.
QString dProp(const QString &name, const QString &value)
{
    return QStringLiteral("<dProp Name=\"%1\">%2</dProp>").arg(name, value);
}

// Builds the expected Section table: the id, VersionTable 2, UserName and DefinitionType, then the
// body that depends on the section type.
QString sectionXml(int id, const QString &name, const QString &definition, const QString &body)
{
    return QStringLiteral("<PropTable Id=\"%1\" Type=\"Section\">").arg(id) + iProp("VersionTable", 2)
        + sProp("UserName", name) + sProp("DefinitionType", definition) + body
        + QStringLiteral("</PropTable>");
}

// A section of the given kind read from a new element.
std::unique_ptr<Section> readSection(SceneElementBuilder element, int kind)
{
    // readFromHost needs both the host factory and this element's id. The kind given to the
    // constructor changes which type is chosen, as the namesAndTypes rows show.
    const SyElementId id = element.addId();
    auto section = std::make_unique<Section>(kind);
    section->readFromHost(element.add().factory(), id);
    return section;
}

} // namespace

class TestSections : public QObject
{
    Q_OBJECT

private slots:
    // The steel catalogue and its index are built once for all tests; resolveLibraryProfile looks
    // names up in the index.
    void initTestCase()
    {
        QVERIFY(loadSteelSectionMap());
        QVERIFY(loadSteelSections(m_catalogue));
        m_index = SteelSectionIndex(m_catalogue);
    }
    void init() { StudyScope::resetCounters(); }

    // Host sizes are in millimetres, names in centimetres and XML values in metres. For example,
    // 100x220 mm becomes R10x22, written as b 0.1 and h 0.22, and 62.5 mm becomes 6.25 in the
    // name. Under kind 1 a square post is type 1 with only b, while under kind 0 it is type 3 with
    // b and h.
    void namesAndTypes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<int>("studyKind");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("dimensions");
        const QString b14 = dProp("b", "0.14");
        QTest::newRow("rectangle") << "beam" << 100.0 << 220.0 << 0 << 3 << "R10x22"
                                   << dProp("b", "0.1") + dProp("h", "0.22");
        QTest::newRow("decimal centimetres") << "beam" << 62.5 << 200.0 << 0 << 3 << "R6.25x20"
                                             << dProp("b", "0.0625") + dProp("h", "0.2");
        QTest::newRow("square, express") << "post" << 140.0 << 140.0 << 1 << 1 << "R14x14" << b14;
        QTest::newRow("square, frame") << "post" << 140.0 << 140.0 << 0 << 3 << "R14x14"
                                       << b14 + dProp("h", "0.14");
        QTest::newRow("round") << "round" << 160.0 << 160.0 << 0 << 2 << "Cx16" << dProp("d", "0.16");
        QTest::newRow("profile, express: a rectangle")
            << "profile" << 200.0 << 190.0 << 1 << 3 << "R20x19" << dProp("b", "0.2") + dProp("h", "0.19");
        QTest::newRow("other kind: type 0") << "wall" << 200.0 << 2500.0 << 0 << 0 << ""
                                            << dProp("b", "0.2") + dProp("h", "2.5");
    }
    void namesAndTypes()
    {
        QFETCH(QString, kind);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(int, studyKind);
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QString, dimensions);
        SceneBuilder s = scene();
        // Every row carries the profile name HEA 200, yet only the kind and size decide the
        // result, so a profile under kind 1 is named as a rectangle.
        auto section = readSection(s.element(kind).from(0, 0, 0).to(3000, 0, 0).section(width, height)
                                       .profileName(QStringLiteral("HEA 200")),
                                   studyKind);
        QCOMPARE(section->sectionType(), type);
        QCOMPARE(section->name(), name);
        // isRound must be true exactly when the type is 2 (round).
        QCOMPARE(section->isRound(), type == 2);
        // All of these rows are written as Manual sections with explicit dimensions.
        QCOMPARE(tableText(*section),
                 sectionXml(0, name, "Manual", iProp("SectionType", type) + dimensions));
    }

    void librarySections()
    {
        SceneBuilder s = scene();
        auto known = readSection(s.profile(QStringLiteral("HEA 200")).from(0, 0, 0).to(3000, 0, 0)
                                     .section(200, 190), 0);
        // A profile name sets the library type at once, but the table is still written as the
        // measured rectangle until the catalogue is consulted.
        QCOMPARE(known->sectionType(), int(Section::LibraryProfile));
        QCOMPARE(known->name(), QStringLiteral("HEA 200"));
        // Before the catalogue look-up the profile is written as the rectangle measured.
        QCOMPARE(tableText(*known), sectionXml(0, "HEA 200", "Manual",
                                              iProp("SectionType", 3) + dProp("b", "0.2") + dProp("h", "0.19")));
        // After resolution the definition becomes Library, and the table writes material, library,
        // table and unique id from the catalogue. The catalogue's id for HEA 200 is HE 200 A.
        QVERIFY(known->resolveLibraryProfile(m_index));
        QVERIFY(known->libraryProfile());
        QVERIFY(!known->isManual());
        QCOMPARE(tableText(*known),
                 sectionXml(0, "HEA 200", "Library",
                            sProp("SectionMaterial", "Steel") + sProp("LibraryName", "EN")
                                + sProp("LibraryTable", "HEA") + sProp("UniqueId", "HE 200 A")));

        // Hollow families the catalogue lacks keep their dimensions, round or rectangular.
        auto hollowRound = readSection(s.profile(QStringLiteral("RS 168.3x8")).from(0, 1000, 0)
                                           .to(3000, 1000, 0).section(168.3, 168.3), 0);
        // Resolution returns true for a hollow round section but keeps it Manual and Circular,
        // with d = 168.3 mm = 0.1683 m. Its id is 1 because it is the second section read in this
        // test.
        QVERIFY(hollowRound->resolveLibraryProfile(m_index));
        QCOMPARE(hollowRound->sectionType(), int(Section::Circular));
        QVERIFY(hollowRound->isManual());
        QCOMPARE(tableText(*hollowRound), sectionXml(1, "RS 168.3x8", "Manual",
                                                    iProp("SectionType", 2) + dProp("d", "0.1683")));
        auto hollowBox = readSection(s.profile(QStringLiteral("VKS 100x100x5")).from(0, 2000, 0)
                                         .to(3000, 2000, 0).section(100, 100), 0);
        QVERIFY(hollowBox->resolveLibraryProfile(m_index));
        // The rectangular hollow family likewise becomes a plain rectangle.
        QCOMPARE(hollowBox->sectionType(), int(Section::Rectangular));

        // Any other unknown name: false, and the section stays as it was.
        auto unknown = readSection(s.profile(QStringLiteral("XYZ 10")).from(0, 3000, 0)
                                       .to(3000, 3000, 0).section(50, 60), 0);
        const QString before = tableText(*unknown);
        // For an unknown name the call returns false; the type stays LibraryProfile with no
        // profile attached, and the written text is unchanged.
        QVERIFY(!unknown->resolveLibraryProfile(m_index));
        QCOMPARE(unknown->sectionType(), int(Section::LibraryProfile));
        QVERIFY(!unknown->libraryProfile());
        QCOMPARE(tableText(*unknown), before);
    }

    void readOnlyOnce()
    {
        SceneBuilder s = scene();
        const SyElementId first = s.beam().from(0, 0, 0).to(3000, 0, 0).section(100, 200).addId();
        const SyElementId second = s.round().from(0, 500, 0).to(3000, 500, 0).section(120, 120).addId();
        Section section(0);
        section.readFromHost(s.factory(), first);
        // The second read has no effect; the section keeps the first element's name and width.
        section.readFromHost(s.factory(), second);
        QCOMPARE(section.name(), QStringLiteral("R10x20"));
        QCOMPARE(section.getWidth(), 100.0);
    }

    // Sizes in millimetres: differences of 0.05 and 0.08 still share a table, while 0.2 in width
    // or 0.15 in height do not. Each dimension is checked on its own.
    void equalityTolerance_data()
    {
        QTest::addColumn<double>("b1");
        QTest::addColumn<double>("h1");
        QTest::addColumn<double>("b2");
        QTest::addColumn<double>("h2");
        QTest::addColumn<bool>("shared");
        QTest::newRow("within 0.1 both ways") << 100.05 << 220.0 << 100.0 << 220.08 << true;
        QTest::newRow("width 0.2 apart") << 100.2 << 220.0 << 100.0 << 220.0 << false;
        QTest::newRow("height 0.15 apart") << 100.0 << 220.15 << 100.0 << 220.0 << false;
    }
    void equalityTolerance()
    {
        QFETCH(double, b1);
        QFETCH(double, h1);
        QFETCH(double, b2);
        QFETCH(double, h2);
        QFETCH(bool, shared);
        SceneBuilder s = scene();
        auto kept = readSection(s.beam().from(0, 0, 0).to(3000, 0, 0).section(b1, h1), 0);
        auto candidate = readSection(s.beam().from(0, 900, 0).to(3000, 900, 0).section(b2, h2), 0);
        // Sharing means findEqual returns exactly kept; any other result, nullptr included, counts
        // as not shared.
        QCOMPARE(candidate->findEqual({kept.get()}) == kept.get(), shared);
    }

    void equalityByTypeAndName()
    {
        SceneBuilder s = scene();
        auto hea = readSection(s.profile(QStringLiteral("HEA 200")).from(0, 0, 0).to(3000, 0, 0)
                                   .section(200, 190), 0);
        auto heb = readSection(s.profile(QStringLiteral("HEB 200")).from(0, 500, 0).to(3000, 500, 0)
                                   .section(200, 190), 0);
        // Two library profiles of the same measured size but different names are different tables.
        QVERIFY(!heb->findEqual({hea.get()}));

        // Rectangles of one size share a table whatever their names.
        auto rectangle = readSection(s.beam().from(0, 1000, 0).to(3000, 1000, 0).section(100, 200), 0);
        // The copy constructor takes a type and a thickness; this copy keeps the rectangle type
        // and size.
        Section renamed(*rectangle, Section::Rectangular, 0.0);
        // hea is passed over because its type differs, and the same-sized rectangle is returned.
        QCOMPARE(renamed.findEqual({hea.get(), rectangle.get()}), rectangle.get());
        // The same dimensions with another type or definition are another table.
        Section round(*rectangle, Section::Circular, 0.0);
        // Same dimensions but Circular type: no match.
        QVERIFY(!round.findEqual({rectangle.get()}));
        // A manual rectangle does not match library profiles of the same measured size.
        QVERIFY(!rectangle->findEqual({hea.get(), heb.get()}));
    }

    void wallThicknessSection()
    {
        SceneBuilder s = scene();
        auto source = readSection(s.beam().from(0, 0, 0).to(3000, 0, 0).section(60, 200), 0);
        // A WallThickness copy takes the given 80 mm thickness and keeps the source's name.
        Section fused(*source, Section::WallThickness, 80.0);
        QCOMPARE(fused.getThickness(), 80.0);
        QCOMPARE(fused.name(), source->name());
        // Id 1 because source took 0. Type 301 adds an e value, 80 mm written as 0.08.
        QCOMPARE(tableText(fused), sectionXml(1, "R6x20", "Manual",
                                             iProp("SectionType", 301) + dProp("b", "0.06")
                                                 + dProp("h", "0.2") + dProp("e", "0.08")));
        // Another type keeps the source's thickness (0 here).
        Section plain(*source, Section::Rectangular, 80.0);
        QCOMPARE(plain.getThickness(), 0.0);
        Section wider(*source, Section::WallThickness, 95.0);
        // A thickness of 95 against 80 is another table, while 80.05 falls within tolerance and
        // returns fused.
        QVERIFY(!wider.findEqual({&fused}));
        QCOMPARE(Section(*source, Section::WallThickness, 80.05).findEqual({&fused}),
                 static_cast<PropTable *>(&fused));
    }

    void positionsOrder()
    {
        Section a(0), b(0), c(0);
        a.setPosition({1000.0, 0.0, 0.0});
        // x differs from a by only 0.005, so y decides: -5 sorts before 0, and b comes before a.
        b.setPosition({1000.005, -5.0, 0.0}); // x within the dead band: y decides
        c.setPosition({2000.0, -100.0, 0.0});
        QVERIFY(sectionPositionLess(&b, &a));
        QVERIFY(!sectionPositionLess(&a, &b));
        // a and c differ clearly in x, so x alone decides and a comes first.
        QVERIFY(sectionPositionLess(&a, &c));
        QVector<Section *> samples{&c, &a, &b};
        // With this comparator, stable_sort gives b, a, c whatever the starting order.
        std::stable_sort(samples.begin(), samples.end(), sectionPositionLess);
        QCOMPARE(samples, (QVector<Section *>{&b, &a, &c}));
    }

    void variableSectionMerge()
    {
        // Four nodes along x; the segments end at unexported, unexported and exported nodes.
        Vertex n0(0, 0, 0), n1(1000, 0, 0), n2(2500, 0, 0), n3(4000, 0, 0);
        // n0 and n3 are left at their default, while n1 and n2 are marked unexported, so the merge
        // must run across both.
        n1.setExported(false);
        n2.setExported(false);
        // e1 runs from n2 to n1 and is paired with false below, unlike the other two edges.
        Edge e0(0, &n0, &n1), e1(0, &n2, &n1), e2(0, &n2, &n3);
        const QVector<EdgeRef> edges{{&e0, true}, {&e1, false}, {&e2, true}};
        VariableSection variable;
        // An empty variable section reports 0 for both values.
        QCOMPARE(variable.firstWidth(), 0.0);
        QCOMPARE(variable.meanHeight(), 0.0);
        variable.addSegment(segment(&n0, &n1, 100, 300, 280));
        variable.addSegment(segment(&n1, &n2, 100, 280, 250));
        variable.addSegment(segment(&n2, &n3, 100, 250, 200));
        // Each segment's mean of start and end height is averaged: (300+280)/2 = 290, (280+250)/2
        // = 265, (250+200)/2 = 225.
        QCOMPARE(variable.meanHeight(), (290.0 + 265.0 + 225.0) / 3.0);
        QCOMPARE(variable.firstWidth(), 100.0);

        // The first segment takes over the run up to exported n3, with end n3, end height 200 from
        // the last segment and length 4000. The two segments it absorbed become inactive.
        variable.mergeSegmentsAtExportedVertices(edges);
        const QVector<Segment> &segments = variable.segments();
        QVERIFY(segments.at(0).isActive());
        QVERIFY(!segments.at(1).isActive());
        QVERIFY(!segments.at(2).isActive());
        QCOMPARE(segments.at(0).end(), &n3);
        QCOMPARE(segments.at(0).height(1), 200.0);
        QCOMPARE(segments.at(0).length(), 4000.0);
        // Only the active segment is written: length 4 (4000 mm in metres), with a start section
        // of b 0.1, h 0.3 and an end section of h 0.2.
        QCOMPARE(tableText(variable),
                 QStringLiteral("<PropTable Id=\"0\" Type=\"VariableSection\"><GeneralProperties>")
                     + iProp("VersionTable", 2) + sProp("UserName", "Section variable")
                     + sProp("SectionMaterial", "Wood") + QStringLiteral("</GeneralProperties>")
                     + QStringLiteral("<Segment LengthType=\"1\" Length=\"4\"><StandardProperties>")
                     + iProp("SectionType", 3) + sProp("DefinitionType", "Manual")
                     + QStringLiteral("</StandardProperties><Section>") + dProp("b", "0.1")
                     + dProp("h", "0.3") + QStringLiteral("</Section><Section>") + dProp("b", "0.1")
                     + dProp("h", "0.2") + QStringLiteral("</Section></Segment></PropTable>"));
        // Unlike Activity in activityXml, a VariableSection's findEqual does not return itself.
        QVERIFY(!variable.findEqual({&variable}));
    }

    void mergeRunsAndTail()
    {
        // Exported, unexported, exported, unexported: two runs, the tail stays inactive.
        Vertex n0(0, 0, 0), n1(1000, 0, 0), n2(2000, 0, 0), n3(3000, 0, 0), n4(4500, 0, 0);
        n2.setExported(false);
        n4.setExported(false);
        Edge e0(0, &n0, &n1), e1(0, &n1, &n2), e2(0, &n2, &n3), e3(0, &n3, &n4);
        VariableSection variable;
        // An end height of 0 leaves the segment with only its start dimensions, as the segment
        // helper shows.
        variable.addSegment(segment(&n0, &n1, 80, 200, 0));
        variable.addSegment(segment(&n1, &n2, 80, 200, 240));
        variable.addSegment(segment(&n2, &n3, 80, 240, 260));
        variable.addSegment(segment(&n3, &n4, 80, 260, 300));
        variable.mergeSegmentsAtExportedVertices({{&e0, true}, {&e1, true}, {&e2, true}, {&e3, true}});
        const QVector<Segment> &s = variable.segments();
        // n1 is exported, so the first segment ends there unmerged, with length 1000.
        QCOMPARE(s.at(0).isActive(), true);
        QCOMPARE(s.at(0).length(), 1000.0);
        QCOMPARE(s.at(0).end(), &n1);
        // The second segment absorbs the third through unexported n2, ending at n3 with height 260
        // and length 2000 (1000 to 3000).
        QCOMPARE(s.at(1).isActive(), true);
        QCOMPARE(s.at(1).end(), &n3);
        QCOMPARE(s.at(1).height(1), 260.0);
        QCOMPARE(s.at(1).length(), 2000.0);
        // The third segment was absorbed; the fourth ends at unexported n4 and reaches no exported
        // vertex after it.
        QCOMPARE(s.at(2).isActive(), false);
        QCOMPARE(s.at(3).isActive(), false);
    }

    void sameVariableSections()
    {
        // a2 differs from a by 1e-6 in z, yet the two sections still compare as the same.
        Vertex a(0, 0, 0), b(1000, 0, 0), a2(0, 0, 0.000001), b2(1000, 0, 0);
        VariableSection one, two;
        one.addSegment(segment(&a, &b, 100, 300, 200));
        two.addSegment(segment(&a2, &b2, 140, 300, 200)); // widths take no part
        QVERIFY(one.isSameAs(two));
        // Thickness is part of the comparison; it is put back to 0 before the next checks.
        two.setThickness(1.0);
        QVERIFY(!one.isSameAs(two));
        two.setThickness(0.0);
        VariableSection three;
        three.addSegment(segment(&a, &b, 100, 300, 201));
        // An end height of 201 against 200 makes the sections differ.
        QVERIFY(!one.isSameAs(three));
        VariableSection constant;
        constant.addSegment(segment(&a, &b, 100, 300, 0));
        // A segment with one dimension set is not the same as one with start and end dimensions.
        QVERIFY(!one.isSameAs(constant));
    }

private:
    // A segment from a to b; a second dimension set when the end height is not 0.
    static Segment segment(Vertex *a, Vertex *b, double width, double startHeight, double endHeight)
    {
        // Index 0 of the segment holds the start dimensions and index 1 the end dimensions. The
        // width is set through setHeight followed by swapWidthHeight, and the start height is then
        // set again.
        Segment s(a, b);
        Section dims(0);
        dims.setHeight(width);
        dims.swapWidthHeight(); // b = width
        dims.setHeight(startHeight);
        s.setDimensionsFromSection(dims, 0);
        if (endHeight != 0.0) {
            dims.setHeight(endHeight);
            s.setDimensionsFromSection(dims, 1);
        }
        return s;
    }

    // Filled once in initTestCase; m_index is built from it and used by librarySections.
    SteelSectionList m_catalogue;
    SteelSectionIndex m_index;
};

QTEST_GUILESS_MAIN(TestSections)
#include "tst_sections.moc"
