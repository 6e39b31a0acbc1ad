// A catalogue section the simulated host knows by name (createSectionElement).
#pragma once

struct SimSection
{
    double width = 0.0;
    double height = 0.0;
};
