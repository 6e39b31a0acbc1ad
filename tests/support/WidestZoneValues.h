#pragma once

class DataProject;
class QFontMetrics;

// Gives the project record, for each zone value the zoning-export dialog shows, the value whose
// text is the widest in `metrics` of all a zoning reply (or the user's pick in the project data)
// can bring for a French or Swiss project: the ground category, the obstacle type, the regions,
// the seismic texts and the largest numbers with their units.
void takeWidestZoneValues(DataProject &record, const QFontMetrics &metrics);
