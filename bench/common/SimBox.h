#pragma once

// A box element of the given kind between two axis points, added to the simulated host: the
// generated scenes of the benchmarks are made of these.

#include "simhost/SimHost.h"

#include <QString>

SyElementId addSimBox(SimHost &host, const QString &kind, const HostXYZ &from, const HostXYZ &to, double width,
                      double height, const QString &name = QString());
