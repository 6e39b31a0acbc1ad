// One element of a test scene; add() puts it into the scene's host. See SceneBuilder.h.
#pragma once

#include "support/SceneBuilder.h"

#include <initializer_list>

class SceneElementBuilder
{
public:
    SceneElementBuilder(SceneBuilder scene, const QString &kind);

    SceneElementBuilder &id(SyElementId id);
    SceneElementBuilder &from(double x, double y, double z);
    SceneElementBuilder &from(const HostXYZ &p);
    SceneElementBuilder &to(double x, double y, double z);
    SceneElementBuilder &to(const HostXYZ &p);
    // Width (across y) and height (across z), mm.
    SceneElementBuilder &section(double width, double height);
    // The flange and web thickness of an I section, mm.
    SceneElementBuilder &thicknesses(double flange, double web);
    // The direction the section's height points to (global z by default).
    SceneElementBuilder &heightTowards(const HostXYZ &direction);
    // The side profile in the local x-z plane (a tapered or notched element).
    SceneElementBuilder &sideProfile(const QVector<std::array<double, 2>> &profileXZ);
    // The facets of a solid handed out as they are (global points in order), in place of the
    // prism of its profile.
    SceneElementBuilder &facetOutlines(const QVector<QVector<HostXYZ>> &outlines);
    // The outline of a surface (global points in order).
    SceneElementBuilder &outline(const QVector<HostXYZ> &points);
    SceneElementBuilder &name(const QString &name);
    SceneElementBuilder &material(const QString &material);
    SceneElementBuilder &group(const QString &group);
    SceneElementBuilder &subgroup(const QString &subgroup);
    SceneElementBuilder &profileName(const QString &profileName);
    SceneElementBuilder &color(int color);
    SceneElementBuilder &attribute(int number, const QString &text);
    // Replaces the kind's type tests.
    SceneElementBuilder &typeTests(std::initializer_list<int> positions);
    SceneElementBuilder &wallTest(bool wall);
    SceneElementBuilder &openingTest(bool opening);
    SceneElementBuilder &hidden();
    SceneElementBuilder &active();

    // Adds the element; the scene, to go on with.
    SceneBuilder add();
    // Adds the element; its id.
    SyElementId addId();

private:
    SceneBuilder m_scene;
    SimElement m_element;
    QString m_material;
};
