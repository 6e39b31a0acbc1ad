/*
 * Builds a simulated-host scene fluently: each kind method hands out a SceneElementBuilder that
 * holds a copy of this builder, so that element's add() writes into the same host and appends the
 * new id to the same id list. Copies share both the host and the id list through shared pointers,
 * so an id recorded through any copy shows in ids() of every other copy. Scene-level settings
 * (materials, project data, current file, language) go straight to the host or its project and
 * return this builder for chaining.
 */
#include "support/SceneBuilder.h"

#include "simhost/SimElementKinds.h"

SceneBuilder::SceneBuilder() : SceneBuilder(std::make_shared<SimHost>()) {}

// The id list is a shared vector rather than a plain member, so the copy held by an element
// builder appends to the very list this builder reads.
SceneBuilder::SceneBuilder(std::shared_ptr<SimHost> host)
    : m_host(std::move(host)), m_ids(std::make_shared<QVector<SyElementId>>())
{
}

SceneElementBuilder SceneBuilder::element(const QString &kind) const { return SceneElementBuilder(*this, kind); }
SceneElementBuilder SceneBuilder::beam() const { return element(QStringLiteral("beam")); }
SceneElementBuilder SceneBuilder::rafter() const { return element(QStringLiteral("rafter")); }
SceneElementBuilder SceneBuilder::purlin() const { return element(QStringLiteral("purlin")); }
SceneElementBuilder SceneBuilder::post() const { return element(QStringLiteral("post")); }
SceneElementBuilder SceneBuilder::column() const { return element(QStringLiteral("column")); }
SceneElementBuilder SceneBuilder::support() const { return element(QStringLiteral("support")); }
SceneElementBuilder SceneBuilder::round() const { return element(QStringLiteral("round")); }
SceneElementBuilder SceneBuilder::wall() const { return element(QStringLiteral("wall")); }
SceneElementBuilder SceneBuilder::opening() const { return element(QStringLiteral("opening")); }
SceneElementBuilder SceneBuilder::plate() const { return element(QStringLiteral("plate")); }
SceneElementBuilder SceneBuilder::line() const { return element(QStringLiteral("line")); }

// The profile kind also needs the library profile's name, set here before the builder is handed
// out; the caller can still change it on the returned builder.
SceneElementBuilder SceneBuilder::profile(const QString &profileName) const
{
    SceneElementBuilder builder = element(QStringLiteral("profile"));
    builder.profileName(profileName);
    return builder;
}

SceneElementBuilder SceneBuilder::surface(const QVector<HostXYZ> &outline) const
{
    SceneElementBuilder builder = element(QStringLiteral("surface"));
    builder.outline(outline);
    return builder;
}

SceneBuilder &SceneBuilder::material(const QString &name, const QString &code, const QString &group)
{
    m_host->addMaterial(name, code, group);
    return *this;
}

SceneBuilder &SceneBuilder::projectData(const QString &key, const QString &value)
{
    m_host->project().data[key] = value;
    return *this;
}

SceneBuilder &SceneBuilder::currentFile(const QString &path)
{
    m_host->project().currentFilePath = path;
    return *this;
}

SceneBuilder &SceneBuilder::language(const QString &language)
{
    m_host->project().language = language;
    return *this;
}

// Scans the host's elements rather than ids(), so an element added to the host by other means is
// found too; entry.first is the id and entry.second the element. The first match in the host's
// iteration order wins, and 0 comes back when no element carries the name.
SyElementId SceneBuilder::id(const QString &name) const
{
    for (const auto &entry : m_host->elements()) {
        if (entry.second.name == name)
            return entry.first;
    }
    return 0;
}

SceneBuilder scene() { return SceneBuilder(); }

// The shared pointer gets a deleter that does nothing, so the last copy of the builder leaves the
// caller's host in place; the caller keeps ownership and must keep the host alive longer than
// every copy.
SceneBuilder scene(SimHost &host)
{
    return SceneBuilder(std::shared_ptr<SimHost>(&host, [](SimHost *) {}));
}
