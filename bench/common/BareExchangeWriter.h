// The elements of a study's exchange file (nodes, edges, members, tables' maps) written straight
// to a file with a bare QXmlStreamWriter: what the benchmarks measure the exchange file against.
// The few load elements are left out, which only favours it.
#pragma once

#include <QString>

class EskolBoxStudy;

// False when the file could not be written.
bool writeBareExchangeFile(const EskolBoxStudy &study, const QString &path);
