// Builds simulated-host scenes for tests:
//
//   SceneBuilder s = scene().beam().from(0, 0, 0).to(4000, 0, 0).section(80, 200)
//                        .name("Chevron").material("GL24h").add()
//                        .post().from(0, 0, -2500).to(0, 0, -100).section(100, 100).add();
//   ISyAPI3DControllerFactory *factory = s.factory();
//
// Copies of a SceneBuilder share one host; the host lives while a copy does.
#pragma once

#include "simhost/SimHost.h"

#include <QVector>

#include <memory>

class SceneElementBuilder;

class SceneBuilder
{
public:
    SceneBuilder();
    explicit SceneBuilder(std::shared_ptr<SimHost> host);

    // An element of a kind (see platform/simhost/README.md), added by its builder's add().
    SceneElementBuilder element(const QString &kind) const;
    SceneElementBuilder beam() const;
    SceneElementBuilder rafter() const;
    SceneElementBuilder purlin() const;
    SceneElementBuilder post() const;
    SceneElementBuilder column() const;
    // A support, named "Appui Articulé" and made of "Appuis" unless told otherwise.
    SceneElementBuilder support() const;
    SceneElementBuilder round() const;
    // A library profile of that name ("HEA 200").
    SceneElementBuilder profile(const QString &profileName) const;
    SceneElementBuilder wall() const;
    SceneElementBuilder opening() const;
    SceneElementBuilder plate() const;
    SceneElementBuilder line() const;
    SceneElementBuilder surface(const QVector<HostXYZ> &outline) const;

    SceneBuilder &material(const QString &name, const QString &code = QString(),
                           const QString &group = QString());
    SceneBuilder &projectData(const QString &key, const QString &value);
    SceneBuilder &currentFile(const QString &path);
    SceneBuilder &language(const QString &language);

    SimHost &host() const { return *m_host; }
    std::shared_ptr<SimHost> sharedHost() const { return m_host; }
    ISyAPI3DControllerFactory *factory() const { return m_host->factory(); }
    // The ids of the elements added through this builder, in order.
    const QVector<SyElementId> &ids() const { return *m_ids; }
    SyElementId lastId() const { return m_ids->isEmpty() ? 0 : m_ids->last(); }
    // The id of the first element of that name, or 0.
    SyElementId id(const QString &name) const;

private:
    friend class SceneElementBuilder;
    void added(SyElementId id) const { m_ids->append(id); }

    std::shared_ptr<SimHost> m_host;
    std::shared_ptr<QVector<SyElementId>> m_ids;
};

// A new scene on a new host.
SceneBuilder scene();
// A scene that adds to an existing host (which must outlive it).
SceneBuilder scene(SimHost &host);

#include "support/SceneElementBuilder.h"
