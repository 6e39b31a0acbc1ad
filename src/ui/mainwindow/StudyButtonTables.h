#pragma once

// The study buttons of the window's seven study slots, one table per slot.

#include "ui/mainwindow/StudyButtonSection.h"

namespace StudyButtonTables {

const StudyButtonSection &simpleElements();
const StudyButtonSection &trusses();
const StudyButtonSection &bracings();
const StudyButtonSection &tecto2D();
const StudyButtonSection &tecto3D();
const StudyButtonSection &steelConnections();
const StudyButtonSection &woodConnections();

} // namespace StudyButtonTables
